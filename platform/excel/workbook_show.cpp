/*
 * Saves finished workbook bytes under a name that is still free and passes the file to a
 * replaceable opener. SaveNewWorkbookFile and OpenWorkbookFile are separate steps: the first
 * returns the path that its caller hands to the second. The opener is one process-wide function,
 * xdg-open until SetWorkbookOpener installs another.
 */
#include "platform/excel/workbook_show.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/excel/ole_errors.h"
#include "platform/path_text.h"
#include "platform/process.h"

namespace xl {
namespace {

constexpr int kMaxNumberedNames = 10000;

bool XdgOpen(const std::filesystem::path& file)
{
    // Output is discarded; success needs both a started process and exit status 0, since xdg-open
    // reports a missing program through its status.
    const platform::sProcessResult result =
        platform::RunProcess({"/usr/bin/xdg-open", file.string()}, platform::ChildOutput::Discard);
    return result.started && result.exitStatus == 0;
}

WorkbookOpener& Opener()
{
    // Built on first use and returned by reference, so SetWorkbookOpener can exchange it in place.
    static WorkbookOpener opener = XdgOpen;
    return opener;
}

bool IsSafeBaseName(std::string_view name)
{
    // Without dots or slashes the name stays a single component inside the folder. The cast
    // matters because isalnum is undefined for negative char values.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

[[noreturn]] void RefuseSave(const std::filesystem::path& where, const std::string& why)
{
    throw COleDispatchException("The workbook could not be saved as '" + platform::PathText(where) + "': " + why);
}

}  // namespace

std::filesystem::path SaveNewWorkbookFile(std::string_view bytes, const sShowTarget& target)
{
    if (!IsSafeBaseName(target.baseName) || target.folder.empty())
        RefuseSave(target.folder / target.baseName, "no valid file name");
    std::error_code error;
    // The error is not examined here: if the folder is unusable, the open below fails and reports
    // why.
    std::filesystem::create_directories(target.folder, error);
    for (int number = 1; number <= kMaxNumberedNames; ++number) {
        std::string name = target.baseName;
        if (number > 1)
            name.append("-").append(std::to_string(number));
        name.append(".xlsx");
        const std::filesystem::path path = target.folder / name;
        // O_EXCL makes the existence test and the creation one step, so a file that appears in
        // between is not overwritten. With "a.xlsx" and "a-2.xlsx" present, the third pass creates
        // "a-3.xlsx".
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor == -1) {
            if (errno == EEXIST)
                continue;
            RefuseSave(path, std::strerror(errno));
        }
        std::size_t written = 0;
        // write may accept fewer bytes than asked, so the loop continues from the count already
        // written.
        while (written < bytes.size()) {
            const ssize_t step = write(descriptor, bytes.data() + written, bytes.size() - written);
            if (step <= 0)
                break;
            written += static_cast<std::size_t>(step);
        }
        // Kept before close, which can set errno itself.
        const int writeError = errno;
        const bool closed = close(descriptor) == 0;
        if (written != bytes.size() || !closed) {
            // A partial file is removed so that it neither passes for a workbook nor occupies the
            // name.
            unlink(path.c_str());
            RefuseSave(path, std::strerror(written != bytes.size() ? writeError : errno));
        }
        return path;
    }
    RefuseSave(target.folder / (target.baseName + ".xlsx"), "every numbered name is taken");
}

WorkbookOpener SetWorkbookOpener(WorkbookOpener opener)
{
    WorkbookOpener previous = std::exchange(Opener(), opener ? std::move(opener) : WorkbookOpener(XdgOpen));
    return previous;
}

bool OpenWorkbookFile(const std::filesystem::path& file)
{
    return Opener()(file);
}

}  // namespace xl
