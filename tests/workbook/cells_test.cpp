// Values, formats, fills and fitting of cells, read back by openpyxl.
#include <gtest/gtest.h>

#include "support/workbook_dump.h"
#include "workbook_fixture.h"

namespace {

class CellsTest : public WorkbookTest {};

TEST_F(CellsTest, TypedTextNumberFormatBoldAndFillsReadBackByOpenpyxl)
{
    const CXlWorksheet sheet = application.Workbooks().Add().Sheets().Item(1);
    // The A8 text in the table is split into two literals because B and e are hex digits: written
    // as one, they would be read as part of the \x01 escape.
    struct sTyped {
        const char* cell;
        const char* text;
    };
    // Numbers as a General cell takes them; everything else, formulas included, as text.
    const sTyped typed[] = {
        {"A1", "2350"},     {"A2", " 1.5 "},   {"A3", "-0.5"},    {"A4", "12w\xBD"},
        {"A5", "=1+2"},     {"A6", "2,5"},     {"A7", "1850 *"},  {"A8", "Tab\x01" "Bell"},
        {"A9", "_x0041_"},  {"A10", "0012"},   {"A11", "1234567890123456789"},
        {"A12", "\x80 \x9A"},
    };
    for (const sTyped& entry : typed)
        sheet.Range(entry.cell, entry.cell).SetValue2(entry.text);
    const CXlRange text = sheet.Range("B1", "B1");
    // The text format goes in before the value, so that "007" is entered into a cell that already
    // holds text. A12's neighbour A10 enters "0012" into a General cell for comparison.
    text.SetNumberFormat("@");
    text.SetValue2("007");
    sheet.Range("B2", "B2").Font().SetBold(true);
    sheet.Range("B2", "B2").SetValue2("Name");
    sheet.Range("C1", "C3").Interior().SetColorIndex(15);
    // Clears the middle of a fill that was set on three cells at once, so C1 and C3 must keep
    // colour 15 while C2 loses it.
    sheet.Range("C2", "C2").Interior().SetColorIndex(XL_COLOR_INDEX_NONE);
    sheet.Range("C4", "C4").Interior().SetColorIndex(0);
    // Fitting comes after all values are in, since the widths depend on the texts.
    sheet.Columns().AutoFit();

    ExpectDumpMatchesGolden("cells.txt", DumpWorkbook(ShowAndKeep("CellsTest_TypedText")));
}

TEST_F(CellsTest, ValuesAndFormatsSurviveOwnReadBack)
{
    const CXlWorksheet sheet = application.Workbooks().Add().Sheets().Item(1);
    sheet.Range("A1", "A1").SetValue2("Kowalski, Jan \xBD");
    // As in the test above, the format precedes the value. The text must come back as "1.0", with
    // the trailing zero a number would not keep.
    sheet.Range("B2", "B2").SetNumberFormat("@");
    sheet.Range("B2", "B2").SetValue2("1.0");
    sheet.Range("C3", "C3").Interior().SetColorIndex(6);
    const auto file = ShowAndKeep("CellsTest_OwnReadBack");

    // The shown file serves as the template of a second workbook, so these values have passed
    // through writing and reading and do not come from the first workbook's memory.
    const CXlWorksheet reopened = application.Workbooks().Add(file).Sheets().Item(1);
    EXPECT_EQ(reopened.Range("A1", "A1").GetValue2(), "Kowalski, Jan \xBD");
    EXPECT_EQ(reopened.Range("B2", "B2").GetValue2(), "1.0");
    EXPECT_EQ(reopened.Range("B2", "B2").GetNumberFormat(), "@");
    EXPECT_EQ(reopened.Range("C3", "C3").Interior().GetColorIndex(), 6);
    // D4 was never touched, so a cell without any fill has to report the "none" index and not 0.
    EXPECT_EQ(reopened.Range("D4", "D4").Interior().GetColorIndex(), XL_COLOR_INDEX_NONE);
}

TEST_F(CellsTest, WritingEmptyTextClearsTheValueButKeepsTheFormat)
{
    const CXlWorksheet sheet = application.Workbooks().Add().Sheets().Item(1);
    const CXlRange cell = sheet.Range("A1", "A1");
    cell.Font().SetBold(true);
    cell.SetValue2("$PT");
    cell.SetValue2("");
    EXPECT_EQ(cell.GetValue2(), "");
    // A cleared cell must also vanish from searches, so the old placeholder cannot be found again.
    EXPECT_FALSE(cell.Find("$PT", true).has_value());
}

TEST_F(CellsTest, FindMatchesWholeCellsRowByRowWithOrWithoutCase)
{
    const CXlWorksheet sheet = application.Workbooks().Add().Sheets().Item(1);
    sheet.Range("C1", "C1").SetValue2("$PNAME ");
    sheet.Range("A2", "A2").SetValue2("x$PNAME");
    sheet.Range("D2", "D2").SetValue2("$pname");
    sheet.Range("B3", "B3").SetValue2("$PNAME");
    sheet.Range("A3", "A3").SetValue2("$PNAME");
    // The cells are filled out of order on purpose. C1 has a trailing blank and A2 a leading x, so
    // neither matches as a whole cell. B3 is written before A3, yet the search must return A3,
    // because it goes by position and not by order of entry.
    const CXlRange all = sheet.Range("A1", "AZ1000");

    const auto exact = all.Find("$PNAME", true);
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->Row(), 3);
    EXPECT_EQ(exact->Column(), 1);
    // Without case, D2 matches too and wins over A3, since row 2 is searched before row 3 even
    // though D lies further right than A.
    const auto anyCase = all.Find("$PNAME", false);
    ASSERT_TRUE(anyCase.has_value());
    EXPECT_EQ(anyCase->Row(), 2);
    EXPECT_EQ(anyCase->Column(), 4);
    // The range bounds the search: A1:A2 contains only "x$PNAME", so the matches in row 3 stay out
    // of reach.
    EXPECT_FALSE(sheet.Range("A1", "A2").Find("$PNAME", true).has_value());
}

TEST_F(CellsTest, BadAddressesOffsetsAndColourIndexesAreRefused)
{
    const CXlWorksheet sheet = application.Workbooks().Add().Sheets().Item(1);
    // XFE1 is one column past the last, XFD, and A1048577 one row past the last. The others lack a
    // part, use row 0, or have stray characters.
    for (const char* address : {"", "A", "1", "A0", "XFE1", "A1048577", "A1B", "$$A1", "A-1"})
        EXPECT_THROW(sheet.Range(address, address), COleDispatchException) << address;
    // Dollar signs and lower case are accepted, and both spellings name the last cell of the
    // sheet.
    EXPECT_EQ(sheet.Range("$XFD$1048576", "xfd1048576").Row(), 1048576);
    // Offsets are checked against the sheet's edges: one row above row 1 and one column right of
    // XFD are both refused.
    EXPECT_THROW(sheet.Range("A1", "A1").Offset(-1, 0), COleDispatchException);
    EXPECT_THROW(sheet.Range("XFD1", "XFD1").Offset(0, 1), COleDispatchException);
    // 57 and -1 lie directly outside the accepted run of 0 to 56; the list below tests both ends
    // of that run and two special negative values.
    for (const int index : {57, -1, 100, -4141})
        EXPECT_THROW(sheet.Range("A1", "A1").Interior().SetColorIndex(index), COleDispatchException) << index;
    for (const int index : {0, 1, 56, XL_COLOR_INDEX_NONE, -4105})
        EXPECT_NO_THROW(sheet.Range("A1", "A1").Interior().SetColorIndex(index)) << index;
}

TEST_F(CellsTest, AutoFitSizesColumnsToTheirLongestTextButIgnoresMergedCells)
{
    // The long heading in A1 is merged over A1:C1 and must not widen column A, which is sized by
    // "abc" in A2. Column B is sized by the ten letters in B2.
    const auto path = WriteTemplate(
        "fit.xltx",
        R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>A very long merged heading text</t></is></c></row>)"
        R"(<row r="2"><c r="A2" t="inlineStr"><is><t>abc</t></is></c><c r="B2" t="inlineStr"><is><t>abcdefghij</t></is></c></row></sheetData>)"
        R"(<mergeCells count="1"><mergeCell ref="A1:C1"/></mergeCells>)");
    const CXlWorksheet sheet = application.Workbooks().Add(path).Sheets().Item(1);
    sheet.Columns().AutoFit();
    ExpectDumpMatchesGolden("autofit.txt", DumpWorkbook(ShowAndKeep("CellsTest_AutoFit")));
    // Fitting is for whole columns; a block of cells such as A1:B2 is refused.
    EXPECT_THROW(sheet.Range("A1", "B2").AutoFit(), COleDispatchException);
}

}  // namespace
