#pragma once
// Where the outside engines are looked for: the program's folder, the current folder,
// then the "Vantrel" folder in the user's documents.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

// The first existing file of the given names, folder by folder in that order.
std::optional<std::filesystem::path> FindInEngineFolders(std::initializer_list<std::string_view> names);
