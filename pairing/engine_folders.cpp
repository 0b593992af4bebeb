/*
 * Tries every name in one folder before moving to the next, so a later name in the program's
 * folder wins over the first name in the current folder.
 */
#include "pairing/engine_folders.h"

#include "platform/paths.h"

std::optional<std::filesystem::path> FindInEngineFolders(std::initializer_list<std::string_view> names)
{
    const std::filesystem::path documents = platform::DocumentsFolder();
    const std::filesystem::path folders[] = {
        platform::ProgramFolder(),
        platform::CurrentFolder(),
        documents.empty() ? documents : documents / "Vantrel",
    };
    for (const std::filesystem::path& folder : folders) {
        // An unknown documents folder stays empty and is skipped here.
        if (folder.empty())
            continue;
        for (const std::string_view name : names) {
            std::filesystem::path candidate = folder / name;
            if (platform::FileExists(candidate))
                return candidate;
        }
    }
    return std::nullopt;
}
