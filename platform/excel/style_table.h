#pragma once
// The cell formats of a workbook's styles part. A change of one property of a cell gives the
// cell format that differs from its old one in just that property, made once and reused.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace xl {

// Interior.ColorIndex of a cell without a fill, and the one meaning automatic.
constexpr int XL_COLOR_NONE = -4142;
constexpr int XL_COLOR_AUTOMATIC = -4105;
constexpr int XL_PALETTE_SIZE = 56;

class CStyleTable {
public:
    CStyleTable();
    ~CStyleTable();
    CStyleTable(CStyleTable&&) noexcept;
    CStyleTable& operator=(CStyleTable&&) noexcept;

    // An empty part gives the one default format; false when the part is no styles XML.
    bool Load(std::string_view xml);
    // The colours of the workbook's theme, which fills may name instead of a palette colour.
    void SetThemeColors(std::vector<std::uint32_t> colors) { m_ThemeColors = std::move(colors); }
    std::string Save() const;

    int WithNumberFormat(int style, std::string_view code);
    int WithBold(int style, bool bold);
    // Indexes 1 to 56 of the palette give a solid fill; 0, none and automatic remove the fill.
    int WithFill(int style, int colorIndex);

    std::string NumberFormatOf(int style) const;
    bool IsBold(int style) const;
    int ColorIndexOf(int style) const;
    // A style index that names a cell format, else 0.
    int Checked(int style) const;

    static bool IsKnownColorIndex(int colorIndex);

private:
    int Derived(int style, const std::string& change, int (CStyleTable::*make)(int, std::string_view),
                std::string_view argument);
    int MakeNumberFormat(int style, std::string_view code);
    int MakeBold(int style, std::string_view bold);
    int MakeFill(int style, std::string_view colorIndex);

    std::unique_ptr<pugi::xml_document> m_Document;
    std::map<std::string, int> m_Derived;
    std::vector<std::uint32_t> m_ThemeColors;
};

}  // namespace xl
