/*
 * Maps colours between a spreadsheet file's notations and a fixed palette of 56 entries. Palette
 * numbers convert by plain arithmetic, while RGB text and theme colours both end in one
 * nearest-colour search. A theme colour takes two calls: the theme part is first read into a list,
 * and that list is then passed back with an index and a tint. Nothing is kept between calls, and
 * input that cannot be resolved gives nullopt or an empty list instead of an exception.
 */
#include "platform/excel/color_palette.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace xl {
namespace {

// ColorIndex 1 is written as 8 and ColorIndex 56 as 63, so the two numberings differ by 7.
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

// The distance is the sum of the squared channel differences. The comparison is strict, so on a
// tie the lower index wins: 0x000080 stands at 11 and again at 25, and the result is 11.
int NearestColorIndex(std::uint32_t rgb)
{
    int nearest = 1;
    long best = -1;
    for (std::size_t k = 0; k < kPalette.size(); ++k) {
        long distance = 0;
        for (const int shift : {16, 8, 0}) {
            const long d = Channel(rgb, shift) - Channel(kPalette[k], shift);
            distance += d * d;
        }
        if (best < 0 || distance < best) {
            best = distance;
            nearest = static_cast<int>(k) + 1;
        }
    }
    return nearest;
}

// A tint moves the colour's lightness towards white (above 0) or black, keeping hue and
// saturation.
std::uint32_t Tinted(std::uint32_t rgb, double tint)
{
    const double r = Channel(rgb, 16) / 255.0;
    const double g = Channel(rgb, 8) / 255.0;
    const double b = Channel(rgb, 0) / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    double lightness = (high + low) / 2;
    const double delta = high - low;
    double hue = 0;
    double saturation = 0;
    // A grey has no spread between its channels, so hue and saturation stay 0 and the divisions by
    // delta are skipped.
    if (delta > 0) {
        saturation = lightness > 0.5 ? delta / (2 - high - low) : delta / (high + low);
        // The hue is counted in sixths of the colour circle. Adding 6 before the remainder keeps
        // the red case from going negative when blue exceeds green.
        hue = high == r ? std::fmod((g - b) / delta + 6, 6) : high == g ? (b - r) / delta + 2 : (r - g) / delta + 4;
    }
    // With lightness 0.4, a tint of 0.5 gives 0.4 * 0.5 + 0.5 = 0.7, and a tint of -0.5 gives 0.4
    // * 0.5 = 0.2.
    lightness = tint < 0 ? lightness * (1 + tint) : lightness * (1 - tint) + tint;
    const double chroma = (1 - std::fabs(2 * lightness - 1)) * saturation;
    const double x = chroma * (1 - std::fabs(std::fmod(hue, 2) - 1));
    const double m = lightness - chroma / 2;
    const int sector = static_cast<int>(hue) % 6;
    const double parts[6][3] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x},
                                {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
    std::uint32_t out = 0;
    // Red comes first, and each step moves the earlier channels up by eight bits. The clamp
    // absorbs rounding errors just outside 0 to 1.
    for (const double part : parts[sector])
        out = out * 256 + static_cast<std::uint32_t>(std::lround(std::clamp(part + m, 0.0, 1.0) * 255));
    return out;
}

}  // namespace

int FileColorIndex(int colorIndex)
{
    return colorIndex + kFirstPaletteFileIndex - 1;
}

std::optional<int> ColorIndexOfFileIndex(int fileIndex)
{
    // File values 0 and 8 both give ColorIndex 1. Value 64 would give 57, which the range check
    // below refuses.
    if (fileIndex >= 0 && fileIndex < kLegacyColors)
        return fileIndex + 1;
    const int colorIndex = fileIndex - kFirstPaletteFileIndex + 1;
    if (colorIndex < 1 || colorIndex > static_cast<int>(kPalette.size()))
        return std::nullopt;
    return colorIndex;
}

std::optional<int> ColorIndexOfRgb(std::string_view rgb)
{
    // Of eight digits the first two are dropped unread, so "FFC0C0C0" is searched as C0C0C0 and
    // gives 15.
    if (rgb.size() == 8)
        rgb.remove_prefix(2);
    if (rgb.size() != 6)
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(rgb.data(), rgb.data() + rgb.size(), value, 16);
    // Parsing stops at the first character that is no hex digit, so the end must be compared too;
    // otherwise "12345G" would pass as 12345.
    if (error != std::errc() || end != rgb.data() + rgb.size())
        return std::nullopt;
    return NearestColorIndex(value);
}

std::vector<std::uint32_t> ReadThemeColors(std::string_view themeXml)
{
    pugi::xml_document document;
    if (themeXml.empty() || !document.load_buffer(themeXml.data(), themeXml.size()))
        return {};
    const pugi::xml_node scheme = document.child("a:theme").child("a:themeElements").child("a:clrScheme");
    std::vector<std::uint32_t> colors;
    // The position in this list is the index that ColorIndexOfTheme takes, so the order must stay.
    // One unreadable entry empties the whole result, because leaving it out would shift the
    // colours after it.
    for (const char* name : {"a:lt1", "a:dk1", "a:lt2", "a:dk2", "a:accent1", "a:accent2", "a:accent3", "a:accent4",
                             "a:accent5", "a:accent6", "a:hlink", "a:folHlink"}) {
        const pugi::xml_node entry = scheme.child(name);
        const pugi::xml_attribute value = entry.child("a:srgbClr").attribute("val")
                                              ? entry.child("a:srgbClr").attribute("val")
                                              : entry.child("a:sysClr").attribute("lastClr");
        std::uint32_t rgb = 0;
        const std::string_view text = value.value();
        if (!value || std::from_chars(text.data(), text.data() + text.size(), rgb, 16).ec != std::errc())
            return {};
        colors.push_back(rgb);
    }
    return colors;
}

std::optional<int> ColorIndexOfTheme(const std::vector<std::uint32_t>& theme, int index, double tint)
{
    if (index < 0 || index >= static_cast<int>(theme.size()))
        return std::nullopt;
    // Tinted needs a tint from -1 to 1 to keep the lightness within 0 to 1.
    return NearestColorIndex(Tinted(theme[static_cast<std::size_t>(index)], std::clamp(tint, -1.0, 1.0)));
}

}  // namespace xl
