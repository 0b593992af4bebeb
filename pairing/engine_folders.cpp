/*
 * Builds the ordered list of folders where an outside engine may lie, searches it for a file, and
 * words it for the message about an engine that was not found. The search and the message both
 * take their folders from EngineFolders, so the text names them in the order in which they are
 * tried.
 */
#include "pairing/engine_folders.h"

#include "platform/format.h"
#include "platform/path_text.h"
#include "platform/paths.h"

namespace {

// "a", "a and b", "a, b and c".
std::string JoinedList(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

}  // namespace

std::vector<std::filesystem::path> EngineFolders()
{
    const std::filesystem::path documents = platform::DocumentsFolder();
    std::vector<std::filesystem::path> folders;
    // An empty documents path is passed on as it is: joined with "Vantrel" it would become a
    // relative path, pass the empty test and be looked up from the current folder.
    for (const std::filesystem::path& folder : {platform::ProgramFolder(), platform::CurrentFolder(),
                                                documents.empty() ? documents : documents / "Vantrel"})
        if (!folder.empty())
            folders.push_back(folder);
    return folders;
}

std::optional<std::filesystem::path> FindInEngineFolders(std::initializer_list<std::string_view> names)
{
    for (const std::filesystem::path& folder : EngineFolders()) {
        // The folder outranks the name: for names a and b, a b in the program's folder wins over
        // an a in the current folder.
        for (const std::string_view name : names) {
            std::filesystem::path candidate = folder / name;
            if (platform::FileExists(candidate))
                return candidate;
        }
    }
    return std::nullopt;
}

std::string EngineSearchText(std::initializer_list<std::string_view> names)
{
    std::vector<std::string> quotedFolders;
    for (const std::filesystem::path& folder : EngineFolders())
        quotedFolders.push_back(platform::FormatText("\"%s\"", platform::PathText(folder).c_str()));
    const std::vector<std::string> nameList(names.begin(), names.end());
    return "Looked for " + JoinedList(nameList) + " in " + JoinedList(quotedFolders) + ".";
}
