#include "platform/excel/color_palette.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace xl {
namespace {

constexpr int kFirstPaletteFileIndex = 8;
constexpr int kLegacyColors = 8;

// The standard palette, ColorIndex 1 to 56.
constexpr std::array<std::uint32_t, 56> kPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

int Channel(std::uint32_t rgb, int shift)
{
    return static_cast<int>((rgb >> shift) & 0xFF);
}

}  // namespace

int FileColorIndex(int colorIndex)
{
    return colorIndex + kFirstPaletteFileIndex - 1;
}

std::optional<int> ColorIndexOfFileIndex(int fileIndex)
{
    if (fileIndex >= 0 && fileIndex < kLegacyColors)
        return fileIndex + 1;
    const int colorIndex = fileIndex - kFirstPaletteFileIndex + 1;
    if (colorIndex < 1 || colorIndex > static_cast<int>(kPalette.size()))
        return std::nullopt;
    return colorIndex;
}

std::optional<int> ColorIndexOfRgb(std::string_view rgb)
{
    if (rgb.size() == 8)
        rgb.remove_prefix(2);
    if (rgb.size() != 6)
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(rgb.data(), rgb.data() + rgb.size(), value, 16);
    if (error != std::errc() || end != rgb.data() + rgb.size())
        return std::nullopt;
    int nearest = 1;
    long best = -1;
    for (std::size_t k = 0; k < kPalette.size(); ++k) {
        long distance = 0;
        for (const int shift : {16, 8, 0}) {
            const long d = Channel(value, shift) - Channel(kPalette[k], shift);
            distance += d * d;
        }
        if (best < 0 || distance < best) {
            best = distance;
            nearest = static_cast<int>(k) + 1;
        }
    }
    return nearest;
}

}  // namespace xl
