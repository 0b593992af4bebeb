#pragma once
// Handing a finished workbook to the user: saved into a new file of its own, then opened
// with the desktop's spreadsheet program.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace xl {

struct sShowTarget {
    std::filesystem::path folder;
    std::string baseName;  // letters, digits, '-' and '_' only
};

// Writes the bytes into "<base>.xlsx" in the folder, or "<base>-2.xlsx" and on when that
// exists; an existing file is never replaced. Creates the folder. COleDispatchException
// when no file can be written.
std::filesystem::path SaveNewWorkbookFile(std::string_view bytes, const sShowTarget& target);

// Opens a file with the desktop's program; false when that could not be started.
using WorkbookOpener = std::function<bool(const std::filesystem::path& file)>;
// Installs an opener and returns the one it replaces; an empty one restores xdg-open.
WorkbookOpener SetWorkbookOpener(WorkbookOpener opener);
bool OpenWorkbookFile(const std::filesystem::path& file);

}  // namespace xl
