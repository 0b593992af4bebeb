// The Excel commands of the document, with the template dialog and the file dialog scripted.
#include <gtest/gtest.h>

#include "app/core/commands/command_ids.h"
#include "app/core/commands/command_table.h"
#include "platform/excel/xl_drivers.h"
#include "support/artifacts.h"
#include "support/document_fixture.h"
#include "support/fixture_files.h"
#include "support/path_letters.h"
#include "support/shown_workbooks.h"

namespace {

class ExcelCommands : public DocumentFixture {
protected:
    ExcelCommands() : DocumentFixture("program")
    {
        session.m_OpenMode = OPEN_FILE;
        document.OpenDocumentFile(folder.Write("small.qvt", ReadFixture("qvt/small.qvt")));
        session.m_ExcelTemplates = {NO_TEMPLATE_ENTRY, DEFAULT_TEMPLATE_ENTRY};
        session.m_LastTemplate = 1;
        session.m_DefPaths[DEFPATH_USER_DATA].value = (folder.Path() / "Vantrel").string();
        session.m_DefPaths[DEFPATH_EXCEL_TEMPLATES].value = VEXIL_TEMPLATES_DIR;
        // The position in this list is the export kind, since the loop below uses one index for
        // both m_DefTemplates and names. Position 0 is the tournament report and position 2 the
        // ranking list. A new kind needs its name at the matching place, or the reports get each
        // other's templates.
        const char* const names[] = {"Tournament.xltx", "PairingList.xltx", "RankingList.xltx",
                                     "NormDetails.xltx", "NormList.xltx",   "CrossTable.xltx"};
        for (int kind = 0; kind < DEF_TEMPLATE_COUNT; ++kind)
            session.m_DefTemplates[kind].value = std::string(VEXIL_TEMPLATES_DIR) + "/" + names[kind];
    }

    // Builds the answer of a user who presses OK. It runs later, when the command opens the
    // dialog, so the flag is captured by value. It picks the first template offered for the kind,
    // passes the order flag back through the reference and returns true.
    static CScriptedUi::ExcelDialogAnswer Accept(bool orderedByRanking = false)
    {
        return [orderedByRanking](ExcelExportKind kind, sExcelTemplateState& templates, bool& ordered) {
            ApplyTemplateChoice(templates, kind, 0, OfferedTemplates(templates.templates, kind).front());
            ordered = orderedByRanking;
            return true;
        };
    }

    CShownWorkbooks shown;
};

TEST_F(ExcelCommands, EachReportCommandShowsAWorkbookInTheUserDataFolder)
{
    const struct {
        int command;
        const char* file;
    } commands[] = {
        {ID_EXCEL_TOURNAMENT, "tournament-report.xlsx"},
        {ID_EXCEL_PAIRING, "pairing-list.xlsx"},
        {ID_EXCEL_RANKING, "players-ranking.xlsx"},
        {ID_EXCEL_CROSS_TABLE, "cross-table.xlsx"},
    };
    // The answer has to be queued before the command runs, because OnCommand asks for it at once.
    // The cross table is the one report here accepted with the ranking order switched on.
    for (const auto& c : commands) {
        ui.ExpectExcelDialog(Accept(c.command == ID_EXCEL_CROSS_TABLE));
        EXPECT_TRUE(document.OnCommand(c.command));
        // The assertion stops the test on an empty list, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(shown.files.empty()) << c.file;
        EXPECT_EQ(shown.files.back(), folder.Path() / "Vantrel" / c.file);
        KeepArtifact("ExcelCommands", shown.files.back());
    }
    EXPECT_EQ(ui.ExcelDialogsShown(), (std::vector<ExcelExportKind>{EXCEL_TOURNAMENT_REPORT, EXCEL_PAIRING_LIST,
                                                                    EXCEL_PLAYERS_RANKING, EXCEL_CROSS_TABLE}));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ExcelCommands, CancelInTheTemplateDialogShowsNothing)
{
    ui.ExpectExcelDialog([](ExcelExportKind, sExcelTemplateState&, bool&) { return false; });
    document.OnCommand(ID_EXCEL_TOURNAMENT);
    EXPECT_TRUE(shown.files.empty());
    // Cancel must also leave no file behind, which the empty list of shown workbooks alone would
    // not prove.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Vantrel" / "tournament-report.xlsx"));
}

TEST_F(ExcelCommands, AMissingDefaultTemplateIsReplacedAndStoredAtOnce)
{
    // The default template now names a file that was never written. The command is expected to
    // report it, ask for another file, store the answer and still finish the export, which is the
    // single shown workbook at the end.
    session.m_DefTemplates[EXCEL_TOURNAMENT_REPORT].value = (folder.Path() / "gone.xltx").string();
    const std::filesystem::path replacement = std::string(VEXIL_TEMPLATES_DIR) + "/Tournament.xltx";
    ui.ExpectExcelDialog(Accept());
    ui.ExpectMessage("Could not load [" + (folder.Path() / "gone.xltx").string() + "]");
    ui.ExpectOpenFile(replacement);
    document.OnCommand(ID_EXCEL_TOURNAMENT);

    ASSERT_EQ(ui.FileChoices().size(), 1u);
    EXPECT_EQ(ui.FileChoices()[0].title, "Open Vexil Report file (Excel)");
    // The dialog proposes the file name alone, without the folder of the missing template.
    EXPECT_EQ(ui.FileChoices()[0].proposedName, "gone.xltx");
    // Comparing the whole list proves that one setting was written and no other, without any
    // options being accepted.
    EXPECT_EQ(ui.StoredSettings(),
              (std::vector<std::vector<std::string>>{{"Settings", "DefTemplate_Tournament", replacement.string()}}));
    EXPECT_EQ(session.m_DefTemplates[EXCEL_TOURNAMENT_REPORT].value, replacement.string());
    EXPECT_EQ(shown.files.size(), 1u);
}

TEST_F(ExcelCommands, NoTemplateExportsTheShownRankingList)
{
    ui.ExpectExcelDialog([](ExcelExportKind kind, sExcelTemplateState& templates, bool&) {
        ApplyTemplateChoice(templates, kind, 0, NO_TEMPLATE_ENTRY);
        return true;
    });
    document.OnCommand(ID_EXCEL_RANKING);
    ASSERT_EQ(shown.files.size(), 1u);
    // The saved workbook is opened again and read cell by cell, so the check covers the file on
    // disk. Sheets count from 1, as in Excel.
    const CXlApplication reader = CXlApplication::Create({folder.Path(), "reader"});
    const CXlWorksheet sheet = reader.Workbooks().Add(shown.files[0]).Sheets().Item(1);
    EXPECT_EQ(sheet.Range("A1", "A1").GetValue2(), "Rank");
    EXPECT_EQ(sheet.Range("C1", "C1").GetValue2(), "Name");
    EXPECT_EQ(session.m_LastTemplate, TEMPLATE_NONE);
}

// Every message of an export that names a file shows its folder's letters as they are.
TEST_F(ExcelCommands, MessagesNameFoldersWithTheirOwnLetters)
{
    const std::filesystem::path letters = folder.Path() / NON_ASCII_NAME;
    const std::filesystem::path userData = letters / "Vantrel";
    // An ordinary file stands where a folder is needed. A folder below it can't be created
    // whatever rights the test runs with, which makes the third case fail reliably.
    const std::filesystem::path notAFolder = folder.Write(NON_ASCII_NAME + ".txt", "");
    const std::filesystem::path missingTemplate = letters / "gone.xltx";
    const struct {
        const char* what;
        std::filesystem::path userData;
        bool spreadsheetProgram;
        std::filesystem::path defaultTemplate;
        const char* message;
        std::filesystem::path named;
    } cases[] = {
        {"no spreadsheet program", userData, false, {}, "The workbook was saved as",
         userData / "tournament-report.xlsx"},
        {"missing template", userData, true, missingTemplate, "Could not load [", missingTemplate},
        {"unwritable folder", notAFolder / "Vantrel", true, {}, "could not be saved as", notAFolder / "Vantrel"},
    };
    // Kept before the loop because the missing template case overwrites the setting, and the case
    // after it needs the shipped template back.
    const std::string shipped = session.m_DefTemplates[EXCEL_TOURNAMENT_REPORT].value;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session.m_DefPaths[DEFPATH_USER_DATA].value = c.userData.string();
        session.m_DefTemplates[EXCEL_TOURNAMENT_REPORT].value =
            c.defaultTemplate.empty() ? shipped : c.defaultTemplate.string();
        // The opener's result tells the export whether a program took the workbook. With false,
        // the user is told where the file was saved instead.
        xl::SetWorkbookOpener([&c](const std::filesystem::path&) { return c.spreadsheetProgram; });
        ui.ExpectExcelDialog(Accept());
        ui.ExpectMessage(c.message);
        // An empty choice cancels the file dialog, so no replacement is found and the message
        // about the missing template stays the last one.
        if (!c.defaultTemplate.empty())
            ui.ExpectOpenFile(std::nullopt);
        // The message list grows over the cases, so each case compares with its own starting size
        // and allows exactly one new message.
        const std::size_t before = ui.Messages().size();
        document.OnCommand(ID_EXCEL_TOURNAMENT);
        ASSERT_EQ(ui.Messages().size(), before + 1);
        EXPECT_TRUE(NamesPath(ui.Messages().back().text, c.named)) << ui.Messages().back().text;
    }
}

TEST_F(ExcelCommands, TooManyPlayersForACrossTableAskNothing)
{
    // Fills up to 49 players, the first count above the limit. Slots start at 1 but numbers at 0:
    // with 10 players the next one goes to slot 11 and gets number 10. The count is raised last
    // because the calls before it use the old value.
    while (g_PlayerCount <= 48) {
        CPlayer* player = g_Players[g_PlayerCount + 1];
        player->Init(g_PlayerCount);
        player->SetName("Extra " + std::to_string(g_PlayerCount));
        player->SetPairingNumber(g_PlayerCount);
        player->SetListPosition(g_PlayerCount);
        ++g_PlayerCount;
    }
    ui.ExpectMessage("more than 48 players");
    document.OnCommand(ID_EXCEL_CROSS_TABLE);
    // No dialog answer is queued here, as the refusal has to come before the template question.
    EXPECT_TRUE(ui.ExcelDialogsShown().empty());
    EXPECT_TRUE(shown.files.empty());
}

TEST(ExcelCommandTexts, TheListExportsSayWhatTheyExport)
{
    EXPECT_EQ(FindCommand(ID_EXCEL_PAIRING)->statusText, "Export the current pairing list to Excel.");
    EXPECT_EQ(FindCommand(ID_EXCEL_RANKING)->statusText, "Export the players- and ranking list to Excel.");
}

}  // namespace
