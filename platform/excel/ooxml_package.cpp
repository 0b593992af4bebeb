/*
 * Converts between zip bytes and a map of parts in memory, using libzip. Owning pointers free the
 * handles on early returns, and ownership is given up by hand wherever libzip takes it over.
 * Reading stops at the first entry it cannot fetch whole, so a caller never gets a partial map.
 */
#include "platform/excel/ooxml_package.h"

#include <zip.h>

#include <memory>

namespace xl {
namespace {

// Larger workbooks than this are no template of ours; the limit keeps a zip bomb out.
constexpr zip_uint64_t kMaxUnpackedBytes = 256u * 1024u * 1024u;

// Discarding closes an archive without writing it, which suits both the one being read and a new
// one abandoned halfway.
struct sArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct sSourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct sFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

std::optional<PartMap> ReadPackage(std::string_view bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The source refers to the caller's bytes without copying them, so they must outlive the
    // archive.
    std::unique_ptr<zip_source_t, sSourceFreer> source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error));
    zip_error_fini(&error);
    if (!source)
        return std::nullopt;
    zip_error_init(&error);
    std::unique_ptr<zip_t, sArchiveCloser> archive(zip_open_from_source(source.get(), ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive)
        return std::nullopt;
    // Without this, the source would be freed twice, here and with the archive.
    source.release();  // the archive owns its source now

    PartMap parts;
    zip_uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
            (stat.valid & (ZIP_STAT_NAME | ZIP_STAT_SIZE)) != (ZIP_STAT_NAME | ZIP_STAT_SIZE))
            return std::nullopt;
        const std::string name = stat.name;
        // Directory entries carry no content and are not parts.
        if (name.empty() || name.back() == '/')
            continue;
        // The limit applies to the running sum, so many moderate parts can reach it together.
        total += stat.size;
        if (total > kMaxUnpackedBytes)
            return std::nullopt;
        std::unique_ptr<zip_file_t, sFileCloser> file(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0));
        if (!file)
            return std::nullopt;
        std::string content(stat.size, '\0');
        // A short read counts as failure, just like an error.
        if (zip_fread(file.get(), content.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
            return std::nullopt;
        parts[name] = std::move(content);
    }
    return parts;
}

std::optional<std::string> PackageBytes(const PartMap& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, sSourceFreer> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!buffer)
        return std::nullopt;
    // The archive drops one reference to the buffer when it closes; this extra one keeps the
    // finished bytes readable afterwards.
    zip_source_keep(buffer.get());
    zip_error_init(&error);
    std::unique_ptr<zip_t, sArchiveCloser> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    zip_error_fini(&error);
    if (!archive)
        return std::nullopt;
    for (const auto& [name, content] : parts) {
        // The content is not copied: libzip reads it during zip_close, so the parts must stay
        // unchanged until then.
        zip_source_t* part = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
        if (part == nullptr)
            return std::nullopt;
        // The archive owns the part once it is added; after a failed add it is still ours to free.
        if (zip_file_add(archive.get(), name.c_str(), part, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(part);
            return std::nullopt;
        }
    }
    if (zip_close(archive.get()) != 0)
        return std::nullopt;
    // A successful close has already freed the archive, so the deleter must not discard it again.
    // After a failed close it still has to.
    archive.release();

    if (zip_source_open(buffer.get()) != 0)
        return std::nullopt;
    std::string bytes;
    char chunk[65536];
    for (zip_int64_t read; (read = zip_source_read(buffer.get(), chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, static_cast<std::size_t>(read));
    zip_source_close(buffer.get());
    return bytes;
}

}  // namespace xl
