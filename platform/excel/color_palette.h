#pragma once
// Interior.ColorIndex against what the styles part stores. A file numbers the palette from 8
// on (0 to 7 repeat its first eight colours), while ColorIndex counts it from 1; a fill given
// as an RGB value or a theme colour reads as the palette colour nearest to it, as in a
// spreadsheet program.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace xl {

// The file's "indexed" value of palette colour 1 to 56.
int FileColorIndex(int colorIndex);
// The palette colour of a file's "indexed" value; nullopt outside the palette.
std::optional<int> ColorIndexOfFileIndex(int fileIndex);
// The palette colour nearest to an "rgb" value ("FFC0C0C0" or "C0C0C0"); nullopt when the
// text is no such value.
std::optional<int> ColorIndexOfRgb(std::string_view rgb);

// The colours of a theme part in the numbering fills use (light 1, dark 1, light 2, dark 2,
// the six accents, the two link colours); empty when the part holds none.
std::vector<std::uint32_t> ReadThemeColors(std::string_view themeXml);
// The palette colour nearest to a theme colour lightened (tint above 0) or darkened.
std::optional<int> ColorIndexOfTheme(const std::vector<std::uint32_t>& theme, int index, double tint);

}  // namespace xl
