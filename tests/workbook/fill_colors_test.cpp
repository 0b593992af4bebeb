// Fill colours as the file stores them against the palette's ColorIndex, and cell formats
// of a template that name no format.
#include <gtest/gtest.h>

#include "platform/excel/color_palette.h"
#include "platform/excel/ooxml_package.h"
#include "platform/excel/workbook_document.h"
#include "support/workbook_dump.h"
#include "workbook_fixture.h"

namespace {

// The twelve colours stand in the file's own order, dark before light. The system colours hold
// their RGB in lastClr, the others in val, so both forms are read. Accent 1 is pure red so that
// its palette match is exact.
constexpr const char* kTheme =
    R"(<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:themeElements><a:clrScheme name="x">)"
    R"(<a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1><a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1>)"
    R"(<a:dk2><a:srgbClr val="1F497D"/></a:dk2><a:lt2><a:srgbClr val="EEECE1"/></a:lt2>)"
    R"(<a:accent1><a:srgbClr val="FF0000"/></a:accent1><a:accent2><a:srgbClr val="C0504D"/></a:accent2>)"
    R"(<a:accent3><a:srgbClr val="9BBB59"/></a:accent3><a:accent4><a:srgbClr val="8064A2"/></a:accent4>)"
    R"(<a:accent5><a:srgbClr val="4BACC6"/></a:accent5><a:accent6><a:srgbClr val="F79646"/></a:accent6>)"
    R"(<a:hlink><a:srgbClr val="0000FF"/></a:hlink><a:folHlink><a:srgbClr val="800080"/></a:folHlink>)"
    R"(</a:clrScheme></a:themeElements></a:theme>)";

TEST(FillColors, FilePaletteRgbAndThemeColoursReadAsColorIndex)
{
    EXPECT_EQ(xl::FileColorIndex(15), 22);
    // File indices 8 to 63 are the palette's 1 to 56 plus 7, so 22 gives 15. Indices 0 to 7 repeat
    // the first eight entries, which is why 0 and 8 both give 1. 64 and -1 lie outside and give
    // nothing.
    const struct {
        int fileIndex;
        std::optional<int> colorIndex;
    } indexed[] = {{22, 15}, {8, 1}, {63, 56}, {0, 1}, {7, 8}, {64, std::nullopt}, {-1, std::nullopt}};
    for (const auto& c : indexed)
        EXPECT_EQ(xl::ColorIndexOfFileIndex(c.fileIndex), c.colorIndex) << c.fileIndex;
    // Eight digits start with alpha, six have none. A colour outside the palette takes a near
    // entry: 7F7F7F reads as grey 16, FFFFFE as white 2. A non-hex digit or a wrong length gives
    // nothing.
    const struct {
        const char* rgb;
        std::optional<int> colorIndex;
    } rgb[] = {{"FFC0C0C0", 15}, {"C0C0C0", 15}, {"FF7F7F7F", 16}, {"FFFFFE", 2}, {"FFZZ0000", std::nullopt},
               {"C0C0", std::nullopt}};
    for (const auto& c : rgb)
        EXPECT_EQ(xl::ColorIndexOfRgb(c.rgb), c.colorIndex) << c.rgb;

    const std::vector<std::uint32_t> theme = xl::ReadThemeColors(kTheme);
    ASSERT_EQ(theme.size(), 12u);
    // Index 0 is the light colour and 1 the dark one, the reverse of their order in kTheme. A
    // negative tint darkens and a positive one lightens: white at -0.25 is about BFBFBF, hence 15,
    // and red at -0.5 is about 800000, hence 9. Index 12 is past the twelve colours.
    const struct {
        int index;
        double tint;
        std::optional<int> colorIndex;
    } themed[] = {{0, 0, 2}, {1, 0.5, 16}, {0, -0.25, 15}, {4, 0, 3}, {4, -0.5, 9}, {12, 0, std::nullopt}};
    for (const auto& c : themed)
        EXPECT_EQ(xl::ColorIndexOfTheme(theme, c.index, c.tint), c.colorIndex) << c.index << " " << c.tint;
    EXPECT_TRUE(xl::ReadThemeColors("<a:theme/>").empty());
}

class TemplateFormatsTest : public WorkbookTest {};

TEST_F(TemplateFormatsTest, FormatsThatNameNoCellFormatAreDropped)
{
    // Style numbers stand at three levels here: column 7, row 5 and cell 9. B1 has no cell in the
    // template, so writing it below creates one where both a styled row and a styled column apply.
    const auto path = WriteTemplate(
        "formats.xltx",
        R"(<cols><col min="1" max="3" width="9" customWidth="1" style="7"/></cols>)"
        R"(<sheetData><row r="1" s="5" customFormat="1"><c r="A1" s="9" t="inlineStr"><is><t>$PP</t></is></c></row></sheetData>)");
    const CXlWorksheet sheet = application.Workbooks().Add(path).Sheets().Item(1);
    sheet.Range("B1", "B1").SetValue2("x");
    const std::string dump = DumpWorkbook(ShowAndKeep("TemplateFormatsTest"));
    EXPECT_NE(dump.find("A1 s '$PP'"), std::string::npos) << dump;
}

TEST_F(TemplateFormatsTest, ThemeThatThePackageLacksAddsNoPartOnSave)
{
    auto parts = xl::ReadPackage(ReadFileBytes(WriteTemplate("theme.xltx", "<sheetData/>")));
    ASSERT_TRUE(parts);
    std::string& relationships = (*parts)["xl/_rels/workbook.xml.rels"];
    // The relationship goes in before the closing tag, and its target is not among the parts.
    // Without that tag rfind returns npos and insert throws.
    relationships.insert(relationships.rfind("</Relationships>"),
                         R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/)"
                         R"(relationships/theme" Target="theme/theme1.xml"/>)");
    const xl::CWorkbookDocument book = xl::CWorkbookDocument::FromBytes(*xl::PackageBytes(*parts), "theme.xltx");
    const auto saved = xl::ReadPackage(book.SaveBytes());
    ASSERT_TRUE(saved);
    // Looking up the absent target while loading or saving must not leave an empty entry under its
    // name.
    EXPECT_EQ(saved->count("xl/theme/theme1.xml"), 0u);
}

}  // namespace
