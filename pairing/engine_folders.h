#pragma once
// Where the outside engines are looked for: the program's folder, the current folder,
// then the "Vantrel" folder in the user's documents.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The folders searched, in order; a folder that cannot be found is left out.
std::vector<std::filesystem::path> EngineFolders();

// The first existing file of the given names, folder by folder in that order.
std::optional<std::filesystem::path> FindInEngineFolders(std::initializer_list<std::string_view> names);

// "Looked for a and b in "x", "y" and "z".": where a missing engine was looked for, in the
// program's text.
std::string EngineSearchText(std::initializer_list<std::string_view> names);
