#pragma once
// A zip package as its parts, by name, read whole into memory.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace xl {

using PartMap = std::map<std::string, std::string>;

// nullopt when the bytes are no zip archive, or it unpacks beyond a sane size.
std::optional<PartMap> ReadPackage(std::string_view bytes);
// The archive of the parts; nullopt when it cannot be built.
std::optional<std::string> PackageBytes(const PartMap& parts);

}  // namespace xl
