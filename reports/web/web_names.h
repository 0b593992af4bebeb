#pragma once
// File names that come from the players' data: federation and flag pages, pictures,
// and the file address that the browser is given.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tournament/rating_lists/rating_list_columns.h"

// Letters and digits as they are, every other byte as "_XX" in upper-case hex;
// an empty code is "_", which no other code gives.
std::string SafeFileName(std::string_view code);
// The trimmed rating id as a picture name, when it is not empty and holds no path.
std::optional<std::string> PictureName(std::string_view ratingId);
// Blanks removed at the start; TrimBlanks (both ends) comes with the field cutters.
std::string_view TrimLeadingBlanks(std::string_view text);
// Letters, digits and the kept marks as they are, every other byte as %XX in upper-case hex.
std::string PercentEncoded(std::string_view text, std::string_view keptMarks);
// A file name of the site as the address a browser resolves to it: every byte but the
// unreserved ones as %XX, so that "#", "?" or "%" in a rating id stay part of the name.
// HTML escaping comes after.
std::string SiteAddress(std::string_view fileName);
// "file://" and the absolute path with every byte but the unreserved ones and "/" as %XX.
std::string FileUrl(const std::filesystem::path& absolutePath);
