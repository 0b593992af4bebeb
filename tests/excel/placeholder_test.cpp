// The placeholder search, the single replacement, the column fills and the copied rows.
#include <gtest/gtest.h>

#include "excel_test_fixture.h"
#include "reports/excel/placeholder_sheet.h"

namespace {

// Gives each test an empty workbook of its own. The sheet under test is built from the session
// before the constructor body fills it and still sees the later values, so session must be
// declared ahead of sheet.
class PlaceholderTest : public ::testing::Test {
protected:
    PlaceholderTest()
    {
        session.application = CXlApplication::Create({scratch.Path(), "placeholders"});
        session.workbook = session.application.Workbooks().Add();
        session.sheets = session.workbook.Sheets();
        session.worksheet = session.sheets.Item(1);
        // The default for tests that set no version of their own; at 16 the search tells upper
        // from lower case.
        session.majorVersion = 16;
    }
    void Put(const char* cell, const char* text) const { session.worksheet.Range(cell, cell).SetValue2(text); }
    std::string At(const char* cell) const { return session.worksheet.Range(cell, cell).GetValue2(); }

    // Declared first and therefore destroyed last, so the folder outlives the session that works
    // in it.
    CScratchFolder scratch;
    CScriptedExcelHost host;
    sExcelSession session;
    CPlaceholderSheet sheet{session, host};
};

TEST_F(PlaceholderTest, SearchMatchesWholeCellsWithCaseByVersionWithinItsLimits)
{
    // The trailing space here and the leading word in C2 are enough to prevent a match, since a
    // code must fill its whole cell.
    Put("B2", "$PNAME ");
    Put("C2", "Name $PNAME");
    Put("D3", "$event");
    // The limits are tested on both sides: AZ is column 52 and is searched, BA is column 53 and is
    // not. Likewise row 1000 is searched and row 1001 is not.
    Put("BA1", "$FAR");
    Put("AZ1000", "$CORNER");
    Put("A1001", "$LOW");
    // Versions 8 and 9 find the code in any case, while 10 and 16 need the exact case. Version 15
    // is asked with the exact spelling.
    struct sCase {
        int majorVersion;
        const char* code;
        const char* foundAt;  // empty: not found
    } const cases[] = {
        {16, "$PNAME", ""},   {16, "$EVENT", ""},     {15, "$event", "D3"}, {9, "$EVENT", "D3"},
        {8, "$Event", "D3"},  {10, "$EVENT", ""},     {16, "$FAR", ""},     {16, "$CORNER", "AZ1000"},
        {16, "$LOW", ""},
    };
    for (const sCase& c : cases) {
        // Takes effect without a new sheet object, because the sheet reads the version from the
        // shared session at each search.
        session.majorVersion = c.majorVersion;
        const auto found = sheet.FindPlaceholder(c.code);
        ASSERT_EQ(found.has_value(), *c.foundAt != '\0') << c.code << " on version " << c.majorVersion;
        if (found) {
            EXPECT_EQ(xl::CellName({found->Row(), found->Column()}), c.foundAt) << c.code;
        }
    }
}

TEST_F(PlaceholderTest, TheSearchGrowsWithTheRowsAndColumnsTheExportInserted)
{
    Put("A5", "$RND");
    Put("AZ5", "$PS");
    Put("A1000", "$FOOT");
    // Three inserted columns move $PS from AZ, column 52, to BC, column 55. Two inserted rows move
    // $FOOT from row 1000 to row 1002. Both then lie outside the fixed limits of the test above
    // and are found only if the search area grows by the same amounts.
    ASSERT_TRUE(sheet.CopyTemplateColumn("$RND", 3));
    ASSERT_TRUE(sheet.CopyTemplateRow("$RND", 2));
    EXPECT_EQ(At("BC5"), "$PS");
    EXPECT_TRUE(sheet.ReplacePlaceholder("$PS", "2.5", EXCEL_VALUE_PLAIN));
    EXPECT_EQ(At("BC5"), "2.5");
    EXPECT_TRUE(sheet.ReplacePlaceholder("$FOOT", "end", EXCEL_VALUE_PLAIN));
    EXPECT_EQ(At("A1002"), "end");
}

TEST_F(PlaceholderTest, ReplacementWritesTextModeAsTextAndReportsAMissingCode)
{
    Put("A1", "$DATE");
    Put("A2", "$CRND");
    EXPECT_TRUE(sheet.ReplacePlaceholder("$DATE", "05-04-2026", EXCEL_VALUE_TEXT));
    EXPECT_TRUE(sheet.ReplacePlaceholder("$CRND", "3", EXCEL_VALUE_PLAIN));
    EXPECT_FALSE(sheet.ReplacePlaceholder("$NONE", "x", EXCEL_VALUE_PLAIN));
    // The format @ marks a cell as text in Excel, which keeps the date string from being
    // converted. Plain mode leaves the format at General.
    EXPECT_EQ(session.worksheet.Range("A1", "A1").GetNumberFormat(), "@");
    EXPECT_EQ(session.worksheet.Range("A2", "A2").GetNumberFormat(), "General");
}

TEST_F(PlaceholderTest, ColumnFillsOnSmallTemplates)
{
    struct sCase {
        const char* name;
        bool copyRows;
        std::vector<std::string> values;
        std::vector<std::string> expected;  // A1 to A4 afterwards
    } const cases[] = {
        // Without copied rows an empty value leaves the cell below alone.
        {"gap", false, {"A", "", "B"}, {"A", "keep", "B", "foot"}},
        {"first empty", false, {"", "B"}, {"", "B", "", "foot"}},
        {"no rows", false, {}, {"", "keep", "", "foot"}},
        // In a copied block an empty value clears the copied code.
        {"copied gap", true, {"A", "", "B"}, {"A", "", "B", "keep"}},
        {"copied last empty", true, {"A", "B", ""}, {"A", "B", "", "keep"}},
    };
    for (const sCase& c : cases) {
        // Each case needs its own workbook, since a fill uses up the code and overwrites the cells
        // below it.
        sExcelSession fresh;
        fresh.application = CXlApplication::Create({scratch.Path(), "fills"});
        fresh.workbook = fresh.application.Workbooks().Add();
        fresh.worksheet = fresh.workbook.Sheets().Item(1);
        fresh.majorVersion = 16;
        CPlaceholderSheet fill(fresh, host);
        const auto put = [&](const char* cell, const char* text) { fresh.worksheet.Range(cell, cell).SetValue2(text); };
        put("A1", "$PT");
        put("A2", "keep");
        put("A4", "foot");
        // Two rows inserted below the anchor push keep from A2 to A4, where the copied cases
        // expect it, and foot to A6, which is not read.
        if (c.copyRows)
            fill.CopyTemplateRow("$PT", 2);
        fill.FillColumn("$PT", c.values);
        std::vector<std::string> actual;
        for (const char* cell : {"A1", "A2", "A3", "A4"})
            actual.push_back(fresh.worksheet.Range(cell, cell).GetValue2());
        EXPECT_EQ(actual, c.expected) << c.name;
    }
}

TEST_F(PlaceholderTest, DownwardWritesFillEveryRowAndClearTheCodeWithoutRows)
{
    // All three cells hold the code, so the empty second value must clear B2 and not leave $RND
    // standing.
    Put("B1", "$RND");
    Put("B2", "$RND");
    Put("B3", "$RND");
    Put("C1", "$OCR");
    EXPECT_TRUE(sheet.WriteDownwards("$RND", {"1w1", "", "3b0"}));
    // With no values the code itself is still cleared, and the result is true because the code was
    // found.
    EXPECT_TRUE(sheet.WriteDownwards("$OCR", {}));
    EXPECT_FALSE(sheet.WriteDownwards("$NONE", {"x"}));
    EXPECT_EQ(At("B1"), "1w1");
    EXPECT_EQ(At("B2"), "");
    EXPECT_EQ(At("B3"), "3b0");
    EXPECT_EQ(At("C1"), "");
}

TEST_F(PlaceholderTest, AMissingAnchorCopiesNothing)
{
    Put("A1", "$PP");
    // The anchor decides which row or column is copied. Without it the call returns false, and the
    // empty A2 shows that nothing was duplicated.
    EXPECT_FALSE(sheet.CopyTemplateRow("$BRD", 6));
    EXPECT_FALSE(sheet.CopyTemplateColumn("$RND", 6));
    EXPECT_EQ(At("A1"), "$PP");
    EXPECT_EQ(At("A2"), "");
}

}  // namespace
