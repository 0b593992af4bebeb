// A list exported without a template, read back by openpyxl.
#include <gtest/gtest.h>

#include "excel_test_fixture.h"
#include "reports/excel/list_export.h"
#include "support/artifacts.h"
#include "support/workbook_dump.h"

namespace {

// Text cells go through the same export call as the numbers, and only reading the saved workbook
// back shows which kind each cell became.
TEST(ListExport, HeadingsInBoldAndTextThatIsNoPlainNumberKeptAsText)
{
    const CScratchFolder scratch;
    const CShownWorkbooks shown;
    CScriptedExcelHost host;
    const CXlApplication application = CXlApplication::Create({scratch.Path(), "players-ranking"});
    const CXlWorksheet sheet = application.Workbooks().Add().Sheets().Item(1);
    // These cells hold text that Excel may change on plain entry: 0012 would lose its zeros, 1/2
    // can turn into a date and a leading = starts a formula.
    const sListTable list{{"Rank", "Name", "Score", "Col.Bal.", "Results", "Id"},
                          {{"1", "Kowalski, Jan", "2.5", "-3", "12w1", "0012"},
                           {"2", "Lindqvist, Sara", "2,5", "0", "1/2", ""},
                           {"3", "=cmd|' /C calc'!A0", "1.0", "1", "\xBD-\xBD", "123"}}};
    ExportListToExcel(list, sheet, host);
    application.SetVisible(true);

    EXPECT_EQ(host.progressRange, 7);
    // SetProgressRange resets the step count, so this counts the steps since the range was last
    // set.
    EXPECT_EQ(host.progressSteps, 6);
    ASSERT_EQ(shown.files.size(), 1u);
    KeepArtifact("ListExport", shown.files[0]);
    ExpectDumpMatchesGolden("list_export.txt", DumpWorkbook(shown.files[0]));
}

}  // namespace
