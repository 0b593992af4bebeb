// Starting and ending an export: templates that fail to open, automation errors, the version.
#include <gtest/gtest.h>

#include "excel_test_fixture.h"
#include "support/message_recorder.h"

namespace {

// Run hands the settings to the export through State(), and the tests afterwards read from
// settings what the export changed in the template list, the last choice and the default. The host
// scripts the file chooser and records the progress window; shown records the finished workbooks.
class ExcelSessionTest : public ::testing::Test {
protected:
    // The default fill writes nothing, for tests that are about opening a template. The result is
    // true when the export went through and false when it was cancelled or failed.
    bool Run(ExcelExportKind kind, const std::function<void(sExcelSession&)>& fill = [](sExcelSession&) {})
    {
        sExcelTemplateState state = settings.State();
        return RunExcelExport(kind, state, TestEnvironment(scratch), host, fill);
    }
    static std::string Shipped(const char* name) { return std::string(VEXIL_TEMPLATES_DIR) + "/" + name; }

    CScratchFolder scratch;
    CMessageRecorder messages;
    CShownWorkbooks shown;
    CScriptedExcelHost host;
    sTemplateSettings settings;
};

TEST_F(ExcelSessionTest, TheShippedDefaultOpensByNameAndIsShownUnderTheKindsName)
{
    // A bare file name, without a folder, is looked up in the template folder that TestEnvironment
    // passes.
    settings.defaultTemplate = "Tournament.xltx";
    std::string firstCell;
    EXPECT_TRUE(Run(EXCEL_TOURNAMENT_REPORT, [&](sExcelSession& session) {
        firstCell = session.worksheet.Range("A1", "A1").GetValue2();
        // Checked inside the fill because the progress window is open just while the export runs;
        // after Run it must be closed again.
        EXPECT_TRUE(host.progressOpen);
    }));
    EXPECT_EQ(firstCell, "$EVENT");
    EXPECT_EQ(shown.files, std::vector<std::filesystem::path>{scratch.Path() / "Vantrel/tournament-report.xlsx"});
    EXPECT_FALSE(host.progressOpen);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ExcelSessionTest, AMissingDefaultTemplateAsksForAReplacementAndStoresIt)
{
    const std::string missing = (scratch.Path() / "gone/Tournament.xltx").string();
    // A full path to a file that does not exist, so the lookup by name cannot rescue it.
    settings.defaultTemplate = missing;
    host.chooserAnswers = {Shipped("Tournament.xltx")};
    EXPECT_TRUE(Run(EXCEL_TOURNAMENT_REPORT));

    const std::vector<sShownMessage> expected = {
        {"Error 000003ec: Could not load [" + missing +
             "]\n\nYou will now be asked to choose a filename as the default.\nIf you wish to change the default "
             "afterwards, choose Tools - Options from the menu.",
         platform::MessageIcon::None}};
    EXPECT_EQ(messages.Messages(), expected);
    // The chooser is offered the path that failed, as a starting point for the user.
    EXPECT_EQ(host.offeredPaths, std::vector<std::string>{missing});
    ASSERT_EQ(host.storedDefaults.size(), 1u);
    // The replacement is handed to the host for storing under its kind and is also put into the
    // settings, so the next export would find it.
    EXPECT_EQ(host.storedDefaults[0], std::make_pair(EXCEL_TOURNAMENT_REPORT, Shipped("Tournament.xltx")));
    EXPECT_EQ(settings.defaultTemplate, Shipped("Tournament.xltx"));
    EXPECT_EQ(shown.files.size(), 1u);
}

TEST_F(ExcelSessionTest, AFailingUserTemplateLeavesTheListAndItsReplacementIsNotAdded)
{
    const std::string broken = scratch.Write("broken.xltx", "no zip at all").string();
    // The file exists but is no zip archive, so it fails on reading rather than on being found.
    settings.templates.push_back(broken);
    // The list starts with two fixed entries, so the template just added has index 2.
    settings.lastTemplate = 2;
    host.chooserAnswers = {Shipped("CrossTable.xltx")};
    EXPECT_TRUE(Run(EXCEL_CROSS_TABLE));

    ASSERT_EQ(messages.Messages().size(), 1u);
    // The advice about choosing a new default is absent here, since the failing template was a
    // user's own.
    EXPECT_EQ(messages.Messages()[0].text, "Error 000003ec: Could not load [" + broken + "]\n\n");
    EXPECT_EQ(settings.templates, (std::vector<std::string>{"--- no template ---", "- default template -"}));
    // With the broken entry gone, index 2 would point past the list; the choice moves to 1, the
    // default template.
    EXPECT_EQ(settings.lastTemplate, 1);
    EXPECT_TRUE(host.storedDefaults.empty());
    EXPECT_EQ(shown.files.size(), 1u);
}

TEST_F(ExcelSessionTest, CancelInTheFileDialogEndsWithoutAnythingMore)
{
    settings.defaultTemplate = (scratch.Path() / "missing.xltx").string();
    host.chooserAnswers = {std::nullopt};
    EXPECT_FALSE(Run(EXCEL_NORM_LIST));
    EXPECT_EQ(messages.Messages().size(), 1u);
    // The progress window waits for a template that opens, so a cancelled choice leaves the count
    // at 0.
    EXPECT_EQ(host.progressOpened, 0);
    EXPECT_TRUE(shown.files.empty());
    EXPECT_TRUE(host.storedDefaults.empty());
}

TEST_F(ExcelSessionTest, AnAutomationErrorIsShownAndEndsTheExportWithoutAWorkbook)
{
    settings.defaultTemplate = "CrossTable.xltx";
    EXPECT_FALSE(Run(EXCEL_CROSS_TABLE, [](sExcelSession& session) {
        // The error is raised inside the fill, after the template has opened. RunExcelExport turns
        // it into a message and a false result, and the workbook is neither shown nor saved.
        session.worksheet.Range("A1", "A1").Interior().SetColorIndex(99);
    }));
    const std::vector<sShownMessage> expected = {
        {"COleDispatchException. SCODE: 800a03ec, Description: \"Unable to set the ColorIndex property of the "
         "Interior class: 99 is no colour index\".",
         platform::MessageIcon::None}};
    EXPECT_EQ(messages.Messages(), expected);
    EXPECT_TRUE(shown.files.empty());
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "Vantrel/cross-table.xlsx"));
    // Opened once and closed again, even though the fill did not come to its end.
    EXPECT_EQ(host.progressOpened, 1);
    EXPECT_FALSE(host.progressOpen);
}

TEST_F(ExcelSessionTest, NoTemplateGivesAnEmptyWorkbookOnlyWhereTheKindOffersIt)
{
    // Index 0 is the "no template" entry. The pairing list honours it and ignores the default
    // named below; the norm details do not offer it, so they use their default and move the choice
    // to 1.
    settings.lastTemplate = 0;
    settings.defaultTemplate = "PairingList.xltx";
    // A value no cell returns, so that an empty first cell differs from a fill that never ran.
    std::string firstCell = "unset";
    EXPECT_TRUE(Run(EXCEL_PAIRING_LIST,
                    [&](sExcelSession& session) { firstCell = session.worksheet.Range("A1", "A1").GetValue2(); }));
    EXPECT_EQ(firstCell, "");
    settings.defaultTemplate = "NormDetails.xltx";
    EXPECT_TRUE(Run(EXCEL_NORM_DETAILS,
                    [&](sExcelSession& session) { firstCell = session.worksheet.Range("A1", "A1").GetValue2(); }));
    EXPECT_EQ(firstCell, "Title norm report");
    EXPECT_EQ(settings.lastTemplate, 1);
}

TEST(ExcelVersion, TwoNumbersOrVersionEight)
{
    // Two numbers joined by a dot are needed, and text behind them is ignored: "12.5 beta" gives
    // 12 and 5. "16" has no second number and becomes 8.0 like text without digits.
    const struct {
        const char* text;
        int major;
        int minor;
    } cases[] = {{"16.0", 16, 0}, {"9.0", 9, 0}, {"12.5 beta", 12, 5}, {"sixteen", 8, 0}, {"16", 8, 0}, {"", 8, 0}};
    for (const auto& c : cases) {
        // Both start at -1, so a case in which the parser leaves one of them unset fails.
        int major = -1;
        int minor = -1;
        ParseExcelVersion(c.text, major, minor);
        EXPECT_EQ(major, c.major) << c.text;
        EXPECT_EQ(minor, c.minor) << c.text;
    }
}

}  // namespace
