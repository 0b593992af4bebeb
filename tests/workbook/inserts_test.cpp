// Copied rows and columns inserted with everything that refers to them.
#include <gtest/gtest.h>

#include "support/workbook_dump.h"
#include "workbook_fixture.h"

namespace {

// Most tests here start from one template, whose placeholders $PP, $PNAME and $RND serve as search
// targets for the row and column to copy.
class InsertsTest : public WorkbookTest {
protected:
    // A heading row, a player row 3 with a merge B3:C3, a fill and a custom height, and a
    // footer; printed A1:D4 with row 1 repeated.
    std::filesystem::path PlayerRowTemplate() const
    {
        // Row 2 is left out of the XML and C3 has no cell of its own although the merge covers it,
        // so inserts also have to cope with gaps. Columns B and C share a single width entry,
        // which an insert between them has to split or extend.
        return WriteTemplate(
            "rows.xltx",
            R"(<cols><col min="2" max="3" width="20" customWidth="1"/></cols><sheetData>)"
            R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Heading</t></is></c></row>)"
            R"(<row r="3" ht="24" customHeight="1"><c r="A3" t="inlineStr"><is><t>$PP</t></is></c>)"
            R"(<c r="B3" t="inlineStr"><is><t>$PNAME</t></is></c><c r="D3" t="inlineStr"><is><t>$RND</t></is></c></row>)"
            R"(<row r="4"><c r="A4" t="inlineStr"><is><t>Footer</t></is></c></row></sheetData>)"
            R"(<mergeCells count="1"><mergeCell ref="B3:C3"/></mergeCells>)",
            R"(<definedNames><definedName name="_xlnm.Print_Area" localSheetId="0">Report!$A$1:$D$4</definedName>)"
            R"(<definedName name="_xlnm.Print_Titles" localSheetId="0">'Report'!$1:$1</definedName></definedNames>)");
    }
};

TEST_F(InsertsTest, TenCopiesOfAMergedRowGiveElevenMergesAndAGrownPrintArea)
{
    const CXlWorksheet sheet = application.Workbooks().Add(PlayerRowTemplate()).Sheets().Item(1);
    // The result of Find is dereferenced without a check, which relies on the template containing
    // $PP in A3.
    const CXlRange row = sheet.Range("A1", "AZ1000").Find("$PP", true)->EntireRow();
    row.Copy();
    // One Copy feeds all ten inserts, so an insert must not use up the copied row. The merge of
    // the source row plus ten copies makes eleven, and the print area A1:D4 has ten rows more to
    // cover.
    for (int k = 0; k < 10; ++k)
        row.Insert(XL_SHIFT_DOWN);

    ExpectDumpMatchesGolden("ten_row_copies.txt", DumpWorkbook(ShowAndKeep("InsertsTest_TenRows")));
}

TEST_F(InsertsTest, CopiedColumnsCarryWidthsAndShiftMergesAndPrintArea)
{
    const CXlWorksheet sheet = application.Workbooks().Add(PlayerRowTemplate()).Sheets().Item(1);
    const CXlRange column = sheet.Range("A1", "AZ1000").Find("$PNAME", true)->EntireColumn();
    // Here the copy is renewed before each insert, unlike in the row test. The column found is B,
    // where the merge B3:C3 begins.
    for (int k = 0; k < 2; ++k) {
        column.Copy();
        column.Insert(XL_RIGHT);
    }
    application.SetCutCopyMode(0);

    ExpectDumpMatchesGolden("two_column_copies.txt", DumpWorkbook(ShowAndKeep("InsertsTest_Columns")));
}

TEST_F(InsertsTest, AnInsertThatWouldPushDataOffTheSheetChangesNothing)
{
    const CXlWorksheet sheet = application.Workbooks().Add(PlayerRowTemplate()).Sheets().Item(1);
    // With values in the last row and the last column, an insert of even one row or column would
    // push something off the sheet.
    sheet.Range("A1048576", "A1048576").SetValue2("last row");
    sheet.Range("XFD1", "XFD1").SetValue2("last column");
    const CXlRange row = sheet.Range("A3", "A3").EntireRow();
    row.Copy();
    EXPECT_THROW(row.Insert(XL_SHIFT_DOWN), COleDispatchException);
    // The row copy must end first. A pending row copy is refused on a column anyway, as the next
    // test shows, and the exception would then prove nothing about the last column.
    application.SetCutCopyMode(0);
    EXPECT_THROW(sheet.Range("B1", "B1").EntireColumn().Insert(XL_RIGHT), COleDispatchException);
    // A refused insert must leave no half-done shift: the last row and the template's row 3 are
    // still where they were.
    EXPECT_EQ(sheet.Range("A1048576", "A1048576").GetValue2(), "last row");
    EXPECT_EQ(sheet.Range("A3", "A3").GetValue2(), "$PP");
    EXPECT_EQ(sheet.Range("B3", "B3").GetValue2(), "$PNAME");
}

TEST_F(InsertsTest, RowsCopiedOntoColumnsOrPartsOfRowsAreRefused)
{
    const CXlWorksheet sheet = application.Workbooks().Add(PlayerRowTemplate()).Sheets().Item(1);
    // This copy stays pending for the inserts below, so the first refusal comes from pasting a row
    // onto a column and the second from pasting it onto only two cells.
    sheet.Range("A3", "A3").EntireRow().Copy();
    EXPECT_THROW(sheet.Range("A3", "A3").EntireColumn().Insert(XL_RIGHT), COleDispatchException);
    EXPECT_THROW(sheet.Range("A3", "B3").Insert(XL_SHIFT_DOWN), COleDispatchException);
    EXPECT_THROW(sheet.Range("A3", "B3").Copy(), COleDispatchException);
    // The copied row would fit here, so the refusal is due to the shift value 7 alone.
    EXPECT_THROW(sheet.Range("A3", "A3").EntireRow().Insert(7), COleDispatchException);
}

TEST_F(InsertsTest, APasteIntoPartOfAMergeIsRefused)
{
    // The merge B1:B3 runs through row 2, so inserting the copied row there would land in the
    // middle of the merge.
    const auto path = WriteTemplate(
        "tall.xltx",
        R"(<sheetData><row r="2"><c r="A2" t="inlineStr"><is><t>$PP</t></is></c></row></sheetData>)"
        R"(<mergeCells count="1"><mergeCell ref="B1:B3"/></mergeCells>)");
    const CXlWorksheet sheet = application.Workbooks().Add(path).Sheets().Item(1);
    const CXlRange row = sheet.Range("A2", "A2").EntireRow();
    row.Copy();
    EXPECT_THROW(row.Insert(XL_SHIFT_DOWN), COleDispatchException);
}

}  // namespace
