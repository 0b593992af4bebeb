/*
 * Keeps the styles part as an XML tree in which a cell format is known by its place in cellXfs. A
 * change to a cell's look does not edit the format it has: the With methods go through Derived,
 * which has a Make method append an altered copy and remembers its index. Indexes handed out
 * earlier therefore keep their meaning until Load replaces the tree and empties that memory. The
 * reading methods follow the same index to the font, fill or number format it names.
 */
#include "platform/excel/style_table.h"

#include <pugixml.hpp>

#include <optional>
#include <string>

#include "platform/excel/color_palette.h"
#include "platform/excel/xml_text.h"

namespace xl {
namespace {

// The two fills come first because spreadsheet programs reserve these places for none and gray125;
// the first fill added to this default thus gets index 2.
constexpr const char* kDefaultStyles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles></styleSheet>)";

constexpr int kTextFormatId = 49;
// Lower ids are reserved for built-in formats, so a new code must not take one.
constexpr int kFirstCustomFormatId = 164;

struct sBuiltinFormat {
    int id;
    const char* code;
};
// A file may use these ids without spelling out their codes, so the table serves both to find the
// id of a code and the code of an id.
constexpr sBuiltinFormat kBuiltinFormats[] = {
    {0, "General"}, {1, "0"},        {2, "0.00"},     {3, "#,##0"},     {4, "#,##0.00"},
    {9, "0%"},      {10, "0.00%"},   {11, "0.00E+00"}, {14, "mm-dd-yy"}, {49, "@"},
};

pugi::xml_node Child(pugi::xml_node parent, const char* name)
{
    pugi::xml_node node = parent.child(name);
    return node ? node : parent.append_child(name);
}

// Counts just the elements of the given name, from 0. A negative index or one past the end gives
// an empty node, whose attributes read as empty or 0.
pugi::xml_node Nth(pugi::xml_node list, const char* name, int index)
{
    int k = 0;
    for (pugi::xml_node node = list.child(name); node; node = node.next_sibling(name), ++k)
        if (k == index)
            return node;
    return {};
}

int CountOf(pugi::xml_node list, const char* name)
{
    int count = 0;
    for (pugi::xml_node node = list.child(name); node; node = node.next_sibling(name))
        ++count;
    return count;
}

// Appends a copy of the element and returns its index in the list, keeping the count attribute.
int AppendCopy(pugi::xml_node list, const char* name, pugi::xml_node original)
{
    // The original may belong to another document, since the list gets its own copy.
    list.append_copy(original);
    // The elements are counted anew because a file's count attribute may be absent or wrong. With
    // two entries before the call, count is 3 and the result is 2.
    const int count = CountOf(list, name);
    list.remove_attribute("count");
    list.prepend_attribute("count") = count;
    return count - 1;
}

}  // namespace

CStyleTable::CStyleTable() : m_Document(std::make_unique<pugi::xml_document>())
{
    m_Document->load_string(kDefaultStyles);
}

// Defined here because the header only declares pugi::xml_document, and unique_ptr needs the full
// type to delete it.
CStyleTable::~CStyleTable() = default;
CStyleTable::CStyleTable(CStyleTable&&) noexcept = default;
CStyleTable& CStyleTable::operator=(CStyleTable&&) noexcept = default;

bool CStyleTable::Load(std::string_view xml)
{
    // Remembered indexes point into the old tree and could name other formats in the new one.
    m_Derived.clear();
    if (xml.empty())
        return m_Document->load_string(kDefaultStyles);
    // Parsing goes into a separate document, so a part that is refused leaves the current styles
    // in place.
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("styleSheet"))
        return false;
    pugi::xml_node sheet = document.child("styleSheet");
    // Every part a derived format needs must exist, with one entry at least.
    if (!Nth(Child(sheet, "cellXfs"), "xf", 0))
        return m_Document->load_string(kDefaultStyles);
    // MakeBold falls back to the first font when a format names one that does not exist, so there
    // must be one.
    if (!Nth(Child(sheet, "fonts"), "font", 0))
        Child(sheet, "fonts").append_child("font");
    m_Document->reset(document);
    return true;
}

std::string CStyleTable::Save() const
{
    return PartXml(*m_Document);
}

// With three cell formats, 0 to 2 come back unchanged, while -1 and 3 become 0.
int CStyleTable::Checked(int style) const
{
    const pugi::xml_node xfs = m_Document->child("styleSheet").child("cellXfs");
    return style >= 0 && style < CountOf(xfs, "xf") ? style : 0;
}

bool CStyleTable::IsKnownColorIndex(int colorIndex)
{
    return (colorIndex >= 0 && colorIndex <= XL_PALETTE_SIZE) || colorIndex == XL_COLOR_NONE ||
           colorIndex == XL_COLOR_AUTOMATIC;
}

int CStyleTable::Derived(int style, const std::string& change, int (CStyleTable::*make)(int, std::string_view),
                         std::string_view argument)
{
    // Correcting the index before building the key lets invalid styles share the entries of style
    // 0. Bold on style 3 has the key 3|bold|1. The argument comes last, so a bar inside a number
    // format code cannot make two keys alike.
    style = Checked(style);
    const std::string key = std::to_string(style) + '|' + change + '|' + std::string(argument);
    if (const auto found = m_Derived.find(key); found != m_Derived.end())
        return found->second;
    const int made = (this->*make)(style, argument);
    m_Derived.emplace(key, made);
    return made;
}

int CStyleTable::WithNumberFormat(int style, std::string_view code)
{
    return Derived(style, "numFmt", &CStyleTable::MakeNumberFormat, code);
}

int CStyleTable::WithBold(int style, bool bold)
{
    return Derived(style, "bold", &CStyleTable::MakeBold, bold ? "1" : "0");
}

int CStyleTable::WithFill(int style, int colorIndex)
{
    // Reducing 0, 57, none and automatic alike to 0 lets them share one derived format per style.
    const int fill = colorIndex >= 1 && colorIndex <= XL_PALETTE_SIZE ? colorIndex : 0;
    return Derived(style, "fill", &CStyleTable::MakeFill, std::to_string(fill));
}

int CStyleTable::MakeNumberFormat(int style, std::string_view code)
{
    pugi::xml_node sheet = m_Document->child("styleSheet");
    int id = -1;
    for (const sBuiltinFormat& builtin : kBuiltinFormats)
        if (code == builtin.code)
            id = builtin.id;
    // Empty when the file has no custom formats, and the loop then does not run. A built-in match
    // skips it too, since id is no longer negative.
    pugi::xml_node formats = sheet.child("numFmts");
    for (pugi::xml_node format = formats.child("numFmt"); format && id < 0; format = format.next_sibling("numFmt"))
        if (code == format.attribute("formatCode").value())
            id = format.attribute("numFmtId").as_int();
    if (id < 0) {
        // The schema wants numFmts ahead of the fonts and the other lists.
        if (!formats)
            formats = sheet.prepend_child("numFmts");
        // One above the highest id in use, but at least 164: with 164 and 170 present the new id
        // is 171, with an empty list 164.
        id = kFirstCustomFormatId;
        for (pugi::xml_node format = formats.child("numFmt"); format; format = format.next_sibling("numFmt"))
            id = std::max(id, format.attribute("numFmtId").as_int() + 1);
        pugi::xml_node format = formats.append_child("numFmt");
        format.append_attribute("numFmtId") = id;
        format.append_attribute("formatCode") = std::string(code).c_str();
        formats.remove_attribute("count");
        formats.prepend_attribute("count") = CountOf(formats, "numFmt");
    }
    // The copy carries over font, fill, border and alignment; just the number format is replaced.
    pugi::xml_node xfs = sheet.child("cellXfs");
    const int made = AppendCopy(xfs, "xf", Nth(xfs, "xf", style));
    pugi::xml_node xf = Nth(xfs, "xf", made);
    xf.remove_attribute("numFmtId");
    xf.prepend_attribute("numFmtId") = id;
    xf.remove_attribute("applyNumberFormat");
    xf.append_attribute("applyNumberFormat") = 1;
    return made;
}

int CStyleTable::MakeBold(int style, std::string_view bold)
{
    pugi::xml_node sheet = m_Document->child("styleSheet");
    pugi::xml_node xfs = sheet.child("cellXfs");
    pugi::xml_node fonts = sheet.child("fonts");
    const int made = AppendCopy(xfs, "xf", Nth(xfs, "xf", style));
    pugi::xml_node xf = Nth(xfs, "xf", made);
    pugi::xml_node oldFont = Nth(fonts, "font", xf.attribute("fontId").as_int());
    // Other cell formats may use the same font, so the change goes into a copy of it.
    const int fontId = AppendCopy(fonts, "font", oldFont ? oldFont : Nth(fonts, "font", 0));
    pugi::xml_node font = Nth(fonts, "font", fontId);
    // An existing b may carry val 0, meaning not bold, so it is dropped before a bare b, which
    // means bold, is put in.
    font.remove_child("b");
    if (bold == "1")
        font.prepend_child("b");
    xf.remove_attribute("fontId");
    xf.append_attribute("fontId") = fontId;
    xf.remove_attribute("applyFont");
    xf.append_attribute("applyFont") = 1;
    return made;
}

int CStyleTable::MakeFill(int style, std::string_view colorIndex)
{
    pugi::xml_node sheet = m_Document->child("styleSheet");
    pugi::xml_node xfs = sheet.child("cellXfs");
    // Fill 0 is the empty one in the default styles, so removing a fill points the format there
    // and adds no entry.
    int fillId = 0;
    if (colorIndex != "0") {
        pugi::xml_node fills = Child(sheet, "fills");
        // A scratch document in which the fill is assembled; AppendCopy takes the finished element
        // into the list.
        pugi::xml_document fill;
        pugi::xml_node pattern = fill.append_child("fill").append_child("patternFill");
        pattern.append_attribute("patternType") = "solid";
        pattern.append_child("fgColor").append_attribute("indexed") = FileColorIndex(std::stoi(std::string(colorIndex)));
        pattern.append_child("bgColor").append_attribute("indexed") = 64;
        fillId = AppendCopy(fills, "fill", fill.first_child());
    }
    const int made = AppendCopy(xfs, "xf", Nth(xfs, "xf", style));
    pugi::xml_node xf = Nth(xfs, "xf", made);
    xf.remove_attribute("fillId");
    xf.append_attribute("fillId") = fillId;
    xf.remove_attribute("applyFill");
    xf.append_attribute("applyFill") = 1;
    return made;
}

std::string CStyleTable::NumberFormatOf(int style) const
{
    pugi::xml_node sheet = m_Document->child("styleSheet");
    const int id = Nth(sheet.child("cellXfs"), "xf", Checked(style)).attribute("numFmtId").as_int();
    // The file's own codes are searched first, so one that redefines a built-in id wins over the
    // table. An id found in neither reads as General.
    for (pugi::xml_node format = sheet.child("numFmts").child("numFmt"); format; format = format.next_sibling("numFmt"))
        if (format.attribute("numFmtId").as_int() == id)
            return format.attribute("formatCode").value();
    for (const sBuiltinFormat& builtin : kBuiltinFormats)
        if (builtin.id == id)
            return builtin.code;
    return "General";
}

bool CStyleTable::IsBold(int style) const
{
    pugi::xml_node sheet = m_Document->child("styleSheet");
    const int fontId = Nth(sheet.child("cellXfs"), "xf", Checked(style)).attribute("fontId").as_int();
    pugi::xml_node bold = Nth(sheet.child("fonts"), "font", fontId).child("b");
    // A b without val means bold; val 0 or false means not bold.
    return bold && bold.attribute("val").as_bool(true);
}

int CStyleTable::ColorIndexOf(int style) const
{
    pugi::xml_node sheet = m_Document->child("styleSheet");
    const int fillId = Nth(sheet.child("cellXfs"), "xf", Checked(style)).attribute("fillId").as_int();
    pugi::xml_node pattern = Nth(sheet.child("fills"), "fill", fillId).child("patternFill");
    // A missing fill or pattern ends here too, since its type reads as an empty text.
    if (std::string_view(pattern.attribute("patternType").value()) != "solid")
        return XL_COLOR_NONE;
    const pugi::xml_node color = pattern.child("fgColor");
    std::optional<int> index;
    // The first attribute present decides, in this order; the later ones are not tried even if its
    // colour yields no index. Such a colour is reported as no fill.
    if (const pugi::xml_attribute indexed = color.attribute("indexed"))
        index = ColorIndexOfFileIndex(indexed.as_int());
    else if (const pugi::xml_attribute rgb = color.attribute("rgb"))
        index = ColorIndexOfRgb(rgb.value());
    else if (const pugi::xml_attribute theme = color.attribute("theme"))
        index = ColorIndexOfTheme(m_ThemeColors, theme.as_int(-1), color.attribute("tint").as_double());
    return index.value_or(XL_COLOR_NONE);
}

}  // namespace xl
