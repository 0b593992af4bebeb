// Formulas keep pointing at the cells they meant after rows and columns are copied in,
// as a spreadsheet program moves them; read back by openpyxl.
#include <gtest/gtest.h>

#include "platform/excel/reference_shift.h"
#include "platform/process.h"
#include "support/workbook_dump.h"
#include "workbook_fixture.h"

namespace {

TEST(ReferenceShift, InsertingMovesWhatLiesAtOrPastThePlace)
{
    // An insert moves a reference whether or not it has dollar signs. A range end moves on its
    // own: C4:C6 grows for an insert at 5, moves whole at 4 and stays at 7, just below it. Quoted
    // text, function names such as LOG10, error values, other sheets and other workbooks stay as
    // they are. XFD is the last column, so pushing it right leaves #REF!.
    const struct {
        const char* formula;
        xl::InsertAxis axis;
        int at;
        const char* shifted;
    } cases[] = {
        {"C5*2", xl::InsertAxis::Rows, 5, "C6*2"},
        {"C4*2", xl::InsertAxis::Rows, 5, "C4*2"},
        {"$C$5+C$5+$C5", xl::InsertAxis::Rows, 5, "$C$6+C$6+$C6"},
        {"SUM(C4:C6)", xl::InsertAxis::Rows, 5, "SUM(C4:C7)"},
        {"SUM(C4:C6)", xl::InsertAxis::Rows, 4, "SUM(C5:C7)"},
        {"SUM(C4:C6)", xl::InsertAxis::Rows, 7, "SUM(C4:C6)"},
        {"SUM(B:B)+SUM(4:6)", xl::InsertAxis::Rows, 5, "SUM(B:B)+SUM(4:7)"},
        {"SUM(B:D)+SUM(4:6)", xl::InsertAxis::Columns, 3, "SUM(B:E)+SUM(4:6)"},
        {"Report!C5+'Report'!C5+Other!C5", xl::InsertAxis::Rows, 5, "Report!C6+'Report'!C6+Other!C5"},
        {"\"C5\"&C5&LOG10(C5)", xl::InsertAxis::Rows, 5, "\"C5\"&C6&LOG10(C6)"},
        {"IF(C5>0,#N/A,C5)", xl::InsertAxis::Rows, 5, "IF(C6>0,#N/A,C6)"},
        {"[1]Report!C5+C5", xl::InsertAxis::Rows, 5, "[1]Report!C5+C6"},
        {"XFD1", xl::InsertAxis::Columns, 2, "#REF!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xl::ShiftReferences(c.formula, "Report", "Report", c.axis, c.at, 1), c.shifted) << c.formula;
    // The second argument is the sheet that holds the formula, the third the one that receives the
    // rows. On "Other" a bare C5 means Other!C5 and stays, while Report!C5 moves by two.
    EXPECT_EQ(xl::ShiftReferences("C5+Report!C5", "Other", "Report", xl::InsertAxis::Rows, 5, 2), "C5+Report!C7");
    // An empty sheet name stands for a formula that belongs to no sheet, so the qualified
    // references decide. Rows 5 to 6 move whole to 8 to 9, but A1:H20 only grows to row 23.
    EXPECT_EQ(xl::ShiftReferences("'Players'!$A$1:$H$20,Players!$5:$6", "", "Players", xl::InsertAxis::Rows, 5, 3),
              "'Players'!$A$1:$H$23,Players!$8:$9");
}

TEST(ReferenceShift, CopyingMovesOnlyTheRelativeParts)
{
    // Here dollar signs do matter: two rows down and one column right, C$5 becomes D$5 and $C5
    // becomes $C7. References to other sheets move too, unlike on an insert. A1 copied one row up
    // would be row 0, hence #REF!. Total2020 has too many letters for a column and stays a name.
    const struct {
        const char* formula;
        int rows;
        int columns;
        const char* copied;
    } cases[] = {
        {"C5*2", 1, 0, "C6*2"},
        {"$C$5+C$5+$C5", 2, 1, "$C$5+D$5+$C7"},
        {"SUM(C4:C6)/Other!B2", 0, 2, "SUM(E4:E6)/Other!D2"},
        {"SUM(B:B)", 3, 0, "SUM(B:B)"},
        {"C5-A1", -1, 0, "C4-#REF!"},
        {"TRUE+Total2020", 1, 1, "TRUE+Total2020"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xl::OffsetReferences(c.formula, c.rows, c.columns), c.copied) << c.formula;
}

class FormulasTest : public WorkbookTest {};

TEST_F(FormulasTest, CopiedRowsAndColumnsCarryTheirFormulasAlong)
{
    // Row 5 is the template row, D5 doubles its score, C7 totals the scores; a shared
    // formula in E5:E6 counts on a second sheet's cell, and that sheet sums the report.
    const auto path = WriteTemplate(
        "formulas.xltx",
        R"(<sheetData>)"
        R"(<row r="4"><c r="C4" t="inlineStr"><is><t>Pts</t></is></c></row>)"
        R"(<row r="5"><c r="A5" t="inlineStr"><is><t>$PP</t></is></c><c r="B5" t="inlineStr"><is><t>$PNAME</t></is></c>)"
        R"(<c r="C5" t="inlineStr"><is><t>$PS</t></is></c><c r="D5"><f>C5*2</f></c>)"
        R"(<c r="E5"><f t="shared" ref="E5:E6" si="0">C5+$C$7</f><v>0</v></c></row>)"
        R"(<row r="6"><c r="E6"><f t="shared" si="0"/><v>0</v></c></row>)"
        R"(<row r="7"><c r="C7"><f>SUM(C4:C6)</f></c><c r="F7"><f>$D$5+Colours!A1</f></c></row>)"
        R"(</sheetData>)",
        R"(<definedNames><definedName name="Total">Report!$C$7</definedName></definedNames>)");
    CXlWorkbook book = application.Workbooks().Add(path);
    const CXlWorksheet sheet = book.Sheets().Item(1);
    book.Sheets().Item(2).Range("B1", "B1").SetValue2("x");
    const CXlRange row = sheet.Range("A1", "AZ1000").Find("$PP", true)->EntireRow();
    // A single Copy serves all five inserts. Rows 5 to 10 end up alike, and the total moves from
    // row 7 to row 12.
    row.Copy();
    for (int k = 0; k < 5; ++k)
        row.Insert(XL_SHIFT_DOWN);
    // Copying column B in beside itself pushes C to F one column right, so the scores end in D,
    // the doubled scores in E and the shared formula in F.
    const CXlRange column = sheet.Range("A1", "AZ1000").Find("$PNAME", true)->EntireColumn();
    column.Copy();
    column.Insert(XL_RIGHT);
    application.SetCutCopyMode(0);

    const std::string dump = DumpWorkbook(ShowAndKeep("FormulasTest_formula_rows_and_columns"));
    // SUM(C4:C6) gains five rows, then one column, and becomes SUM(D4:D11). $D$5 follows the
    // template row to row 10 and its column to E, giving $E$10, while Colours!A1 stays. F11 comes
    // from E6, whose shared formula has no text of its own and must be worked out from E5's.
    for (const char* cell : {
             "E5 f '=D5*2'", "E9 f '=D9*2'", "E10 f '=D10*2'",           // the copies and the template row
             "D12 f '=SUM(D4:D11)'",                                      // the total grew with the rows
             "F5 f '=D5+$D$12'", "F10 f '=D10+$D$12'", "F11 f '=D11+$D$12'",  // shared formula, moved
             "G12 f '=$E$10+Colours!A1'",                                 // absolute part follows the insert
         })
        EXPECT_NE(dump.find(cell), std::string::npos) << cell << "\n" << dump;
}

TEST_F(FormulasTest, ColumnFormatsAtTheLastColumnDoNotBlockAnInsert)
{
    // The column format reaches 16384, the last column, and XFD1 is a cell without a value. An
    // insert may push both off the sheet, since no data is lost.
    const auto path = WriteTemplate(
        "styled.xltx",
        R"(<cols><col min="1" max="1" width="12" customWidth="1"/><col min="3" max="16384" width="9"/></cols>)"
        R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>Name</t></is></c>)"
        R"(<c r="B1" t="inlineStr"><is><t>$RND</t></is></c><c r="XFD1"/></row></sheetData>)");
    const CXlWorksheet sheet = application.Workbooks().Add(path).Sheets().Item(1);
    const CXlRange column = sheet.Range("B1", "B1").EntireColumn();
    for (int k = 0; k < 3; ++k) {
        column.Copy();
        column.Insert(XL_RIGHT);
    }
    // Three inserts leave the text in B1 to E1, so E1 shows that each of them took effect.
    EXPECT_EQ(sheet.Range("E1", "E1").GetValue2(), "$RND");
    // A value in the last column would be lost by a shift, so the insert must now throw. The
    // workbook must still save afterwards.
    sheet.Range("XFD2", "XFD2").SetValue2("data");
    column.Copy();
    EXPECT_THROW(column.Insert(XL_RIGHT), COleDispatchException);
    EXPECT_FALSE(DumpWorkbook(ShowAndKeep("FormulasTest_StyledColumns")).empty());
}

// The results a spreadsheet program would show without computing: whether the workbook asks
// for a calculation on opening, then openpyxl's cached values of the given cells, one
// "cell=value" line each.
std::string CachedResults(const std::filesystem::path& workbook, const std::string& cells)
{
    // The folder must outlive the return expression, which reads the output file from it.
    const CScratchFolder scratch;
    const std::filesystem::path out = scratch.Path() / "cached.txt";
    // With data_only openpyxl returns the stored results instead of the formulas, and None where a
    // cell has none.
    const char* const script = "import sys, openpyxl\n"
                               "book = openpyxl.load_workbook(sys.argv[1], data_only=True)\n"
                               "sheet = book.worksheets[0]\n"
                               "open(sys.argv[2], 'w').write('fullCalcOnLoad=%r\\n' % book.calculation.fullCalcOnLoad + "
                               "''.join('%s=%r\\n' % (c, sheet[c].value) for c in sys.argv[3].split()))\n";
    // Arguments after the script arrive as sys.argv[1] onwards, each as one item, so the cell list
    // is split inside the script.
    const platform::sProcessResult result =
        platform::RunProcess({"/usr/bin/python3", "-c", script, workbook.string(), out.string(), cells});
    // The failure text equals no expected listing, so a failed run shows up as a mismatch in the
    // caller.
    return result.started && result.exitStatus == 0 ? ReadFileBytes(out) : std::string("openpyxl failed");
}

TEST_F(FormulasTest, SavedFormulasKeepNoResultThatTheExportMadeStale)
{
    // As a spreadsheet program saves it: every formula with its last result.
    const auto path = WriteTemplate(
        "cached.xltx",
        R"(<sheetData><row r="5"><c r="A5"><v>4</v></c><c r="B5"><f>A5*2</f><v>8</v></c>)"
        R"(<c r="C5" t="str"><f>IF(A5&gt;3,"high","low")</f><v>high</v></c></row>)"
        R"(<row r="6"><c r="B6"><f>SUM(B4:B5)</f><v>8</v></c></row></sheetData>)");
    const CXlWorksheet sheet = application.Workbooks().Add(path).Sheets().Item(1);
    const CXlRange row = sheet.Range("A5", "A5").EntireRow();
    row.Copy();
    row.Insert(XL_SHIFT_DOWN);
    application.SetCutCopyMode(0);
    // With A5 at 1 the stored 8 and "high" no longer hold: the formulas now give 2 and "low". The
    // copied row must not keep them either.
    sheet.Range("A5", "A6").SetValue2("1");

    const std::filesystem::path saved = ShowAndKeep("FormulasTest_cached_results");
    EXPECT_NE(DumpWorkbook(saved).find("B7 f '=SUM(B4:B6)'"), std::string::npos);
    // Each formula has lost its stored result, and the flag makes the program that opens the file
    // compute them anew.
    EXPECT_EQ(CachedResults(saved, "B5 C5 B6 C6 B7"), "fullCalcOnLoad=True\nB5=None\nC5=None\nB6=None\nC6=None\nB7=None\n");
}

}  // namespace
