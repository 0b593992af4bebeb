/*
 * Turns the calls of card drawing code into plain text that a test can compare or count. Font,
 * pen, text, line, square and scissors calls go through Record, which appends one line to a single
 * growing string; the query methods leave no trace. Sizes follow the height of the font selected
 * last, so a caller has to select a font before it measures, or widths and heights come out as 0.
 */
#pragma once
// A card canvas that writes down every drawing operation as a line of text, with
// fixed metrics: a character is half the font height wide, a line one font height.
#include <string>
#include <string_view>

#include "platform/format.h"
#include "platform/text.h"
#include "reports/card_canvas.h"

class CRecordingCanvas : public ICardCanvas {
public:
    explicit CRecordingCanvas(int dpi = 96) : m_Dpi(dpi) {}

    int DotsPerInch() const override { return m_Dpi; }
    void SelectFont(CardFont font, int height) override
    {
        m_Height = height;
        Record(platform::FormatText("font %s %d", FontName(font), height));
    }
    // Integer division rounds odd heights down: a height of 25 gives characters 12 wide, and four
    // of them measure 48 in TextWidth.
    sCardMetrics Metrics() const override { return {m_Height / 2, m_Height}; }
    // Counts bytes, which equals characters for the Cp1252 text that Text converts to UTF-8 for
    // the record.
    int TextWidth(std::string_view text) const override { return static_cast<int>(text.size()) * (m_Height / 2); }
    void SelectPen(CardPen pen) override { Record(pen == CardPen::Solid ? "pen solid" : "pen dashed"); }
    void Text(const sCardRect& cell, int align, std::string_view text) override
    {
        Record(platform::FormatText("text %d,%d-%d,%d %s \"%s\"", cell.left, cell.top, cell.right, cell.bottom,
                                    AlignName(align).c_str(), platform::Cp1252ToUtf8(text).c_str()));
    }
    void Line(int x1, int y1, int x2, int y2) override
    {
        Record(platform::FormatText("line %d,%d-%d,%d", x1, y1, x2, y2));
    }
    void Square(int left, int bottom, int side) override
    {
        Record(platform::FormatText("square %d,%d side %d", left, bottom, side));
    }
    void Scissors(int x, int y) override { Record(platform::FormatText("scissors %d,%d", x, y)); }
    bool IsVisible(const sCardRect&) const override { return true; }

    const std::string& Operations() const { return m_Operations; }
    // The recorded lines that start with prefix.
    int Count(std::string_view prefix) const
    {
        int count = 0;
        for (std::size_t start = 0; start < m_Operations.size();) {
            // Record ends its lines with a newline, so this search finds one for each start, and
            // end + 1 is either the next line or the end of the string.
            const std::size_t end = m_Operations.find('\n', start);
            if (std::string_view(m_Operations).substr(start, prefix.size()) == prefix)
                ++count;
            start = end + 1;
        }
        return count;
    }

private:
    static const char* FontName(CardFont font)
    {
        switch (font) {
        case CardFont::Normal:
            return "normal";
        case CardFont::Small:
            return "small";
        case CardFont::Bold:
            return "bold";
        case CardFont::Mono:
            return "mono";
        }
        return "?";
    }
    static std::string AlignName(int align)
    {
        // Center wins over right, and left is what remains when neither bit is set; vertically,
        // middle wins over bottom and top is the default.
        std::string name = (align & ALIGN_CENTER) ? "center" : (align & ALIGN_RIGHT) ? "right" : "left";
        name += (align & ALIGN_VCENTER) ? "/middle" : (align & ALIGN_BOTTOM) ? "/bottom" : "/top";
        return name;
    }
    void Record(const std::string& operation) { m_Operations += operation + "\n"; }

    const int m_Dpi;
    int m_Height = 0;
    std::string m_Operations;
};
