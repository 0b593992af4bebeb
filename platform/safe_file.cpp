/*
 * Replaces files through a temporary one and reads files up to a size limit, reporting failures as
 * false with a text in error. Writing fills a new file beside the target, flushes it and only then
 * renames it over the target, so until that last step the old contents stay in place.
 */
#include "platform/safe_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

// Closes the descriptor and removes the temporary file unless it was put in place.
class CTemporaryFile {
public:
    explicit CTemporaryFile(std::string path) : m_Path(std::move(path))
    {
        // mkstemp overwrites the X characters in m_Path, so Path() afterwards names the file
        // really created.
        m_Fd = mkstemp(m_Path.data());
        m_Created = m_Fd >= 0;
    }
    ~CTemporaryFile()
    {
        if (m_Fd >= 0)
            close(m_Fd);
        if (m_Created && !m_Kept)
            unlink(m_Path.c_str());
    }
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;

    int Fd() const { return m_Fd; }
    const std::string& Path() const { return m_Path; }
    bool CloseFile()
    {
        const int fd = m_Fd;
        // Cleared before closing, so the destructor does not close the descriptor a second time
        // even if this close fails.
        m_Fd = -1;
        return close(fd) == 0;
    }
    void Keep() { m_Kept = true; }

private:
    std::string m_Path;
    int m_Fd = -1;
    bool m_Created = false;
    bool m_Kept = false;
};

mode_t NewFileMode()
{
    // umask can only be read by setting it, so the old mask is put back at once. A mask of 022
    // gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string Reason(const char* what)
{
    // Reads errno, so it has to be called before another library call can change it.
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

bool WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes, std::string& error)
{
    // Created in the target's own folder, because rename does not work across file systems.
    CTemporaryFile temporary(target.string() + ".XXXXXX");
    if (temporary.Fd() < 0) {
        error = Reason("cannot create a file in the folder");
        return false;
    }
    // A replaced file keeps its permissions; a new one gets the usual ones.
    struct stat existing {};
    const mode_t mode = stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : NewFileMode();
    // mkstemp creates files for the owner only, so the mode has to be set explicitly.
    fchmod(temporary.Fd(), mode);
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(temporary.Fd(), data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = Reason("cannot write the file");
            return false;
        }
        // write may accept only part of the data; the loop goes on with the rest.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The data is flushed to disk before the rename, and errors first reported at closing still
    // leave the target as it was.
    if (fsync(temporary.Fd()) != 0 || !temporary.CloseFile()) {
        error = Reason("cannot write the file");
        return false;
    }
    if (rename(temporary.Path().c_str(), target.c_str()) != 0) {
        error = Reason("cannot replace the file");
        return false;
    }
    // Only after the rename, since the destructor removes the temporary file on each earlier
    // return.
    temporary.Keep();
    return true;
}

bool ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes, std::string& error)
{
    std::error_code code;
    // Tested separately because on Linux opening a folder for reading can succeed.
    if (std::filesystem::is_directory(path, code)) {
        error = "it is a folder";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = Reason("cannot open the file");
        return false;
    }
    const auto size = std::filesystem::file_size(path, code);
    // Refuses a large file before it is read into memory; a file of exactly maxBytes is accepted.
    if (!code && size > maxBytes) {
        error = "the file is too large";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) {
        error = "cannot read the file";
        return false;
    }
    // Checked again on the bytes read, as the size may have been unavailable or the file may have
    // grown meanwhile.
    if (bytes.size() > maxBytes) {
        error = "the file is too large";
        return false;
    }
    return true;
}

}  // namespace platform
