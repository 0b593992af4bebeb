#pragma once
// Interior.ColorIndex against what the styles part stores. A file numbers the palette from 8
// on (0 to 7 repeat its first eight colours), while ColorIndex counts it from 1; a fill given
// as an RGB value reads as the palette colour nearest to it, as in a spreadsheet program.
#include <optional>
#include <string_view>

namespace xl {

// The file's "indexed" value of palette colour 1 to 56.
int FileColorIndex(int colorIndex);
// The palette colour of a file's "indexed" value; nullopt outside the palette.
std::optional<int> ColorIndexOfFileIndex(int fileIndex);
// The palette colour nearest to an "rgb" value ("FFC0C0C0" or "C0C0C0"); nullopt when the
// text is no such value.
std::optional<int> ColorIndexOfRgb(std::string_view rgb);

}  // namespace xl
