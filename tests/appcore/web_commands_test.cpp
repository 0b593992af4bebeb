// Publish to Web and Export to PGN through the document, with scripted answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "app/core/commands/command_ids.h"
#include "platform/format.h"
#include "support/document_fixture.h"
#include "support/fixture_files.h"
#include "support/path_letters.h"

namespace {

using platform::MessageAnswer;

// Each test starts from small.qvt, written to a scratch folder and opened, with the web files
// installed and the publish folder set below that same scratch folder. The publish folder itself
// is not made here, so a test can tell from its existence whether a command wrote anything.
class WebCommands : public DocumentFixture {
protected:
    WebCommands() : DocumentFixture("program")
    {
        InstallWebFiles();
        session.m_DefPaths[DEFPATH_PUBLISH].value = (folder.Path() / "Web Publish").string();
        session.m_OpenMode = OPEN_FILE;
        document.OpenDocumentFile(folder.Write("small.qvt", ReadFixture("qvt/small.qvt")));
        // Clears the flag after opening, so that a later IsModified() tells about the command
        // under test and not about the setup.
        document.SetModifiedFlag(false);
        std::snprintf(session.m_FedCodes[3], sizeof session.m_FedCodes[3], "NOR");
        std::snprintf(session.m_FedNames[3], sizeof session.m_FedNames[3], "Norway");
    }

    // Directory iteration has no fixed order, so the relative folder names are sorted before they
    // are returned; a list compared with them must be sorted too. Plain files are skipped.
    std::vector<std::string> FolderTree(const std::filesystem::path& root) const
    {
        std::vector<std::string> folders;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_directory())
                folders.push_back(std::filesystem::relative(entry.path(), root).string());
        std::sort(folders.begin(), folders.end());
        return folders;
    }
};

TEST_F(WebCommands, TheDialogShowsTheSettingsAndCancelChangesNothing)
{
    CTournament& tournament = session.m_Tournament;
    // The tournament holds a path in Windows form, yet the dialog is expected to open on the
    // default publish folder, as the check of shown.folder below shows.
    std::snprintf(tournament.m_WebPath, sizeof tournament.m_WebPath, "C:\\Sites\\Open");
    std::snprintf(tournament.m_WebLanguage, sizeof tournament.m_WebLanguage, "Fran");
    tournament.m_WebCrossTableSize = 0;
    // Taken after the direct edits above, so the comparison at the end sees just what the command
    // changes.
    const std::string before = tournament.WriteTournamentFile();
    // An empty optional is the scripted Cancel.
    ui.ExpectWebDialog([](const sWebDialogValues&) { return std::nullopt; });
    document.OnCommand(ID_PUBLISH_WEB);

    ASSERT_EQ(ui.WebDialogsShown().size(), 1u);
    const sWebDialogValues& shown = ui.WebDialogsShown()[0];
    EXPECT_EQ(shown.folder, (folder.Path() / "Web Publish").string());
    EXPECT_EQ(shown.styleSheet, (folder.Path() / "program" / "vexil.css").string());
    EXPECT_EQ(shown.language, "Fran");
    // The literal is split after \xE7 because a hex escape takes in as many hex digits as follow,
    // and the "a" of "ais" is one. The byte E7 is the c with cedilla in Latin-1. The stored "Fran"
    // is not in this list but is still shown as it stands.
    EXPECT_EQ(shown.languages, (std::vector<std::string>{"Default (English)", "Deutsch", "Fran\xE7" "ais"}));
    // A stored size of 0 is shown as the number of players, capped at 24: 10 players give 10, 30
    // give 24.
    EXPECT_EQ(shown.options.crossTableSize, std::min(g_PlayerCount, 24));
    EXPECT_EQ(shown.roundRobin, tournament.IsRoundRobin());

    EXPECT_EQ(tournament.WriteTournamentFile(), before);
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Web Publish"));
    EXPECT_TRUE(ui.OpenedUrls().empty());
}

TEST_F(WebCommands, PublishingStoresTheChoicesMakesTheTreeAndOpensTheIndex)
{
    // The space in the folder name has to come back as %20 in the opened address, while the folder
    // on disk keeps the space.
    const std::filesystem::path sites = folder.Path() / "my sites";
    ui.ExpectWebDialog([&sites](sWebDialogValues values) {
        // The slash at the end is dropped before the path is stored: m_WebPath is compared with
        // the path without it.
        values.folder = sites.string() + "/";
        values.language = "Deutsch";
        values.options.startPage = 1;
        values.options.pgn = 0;
        return std::optional(values);
    });
    document.OnCommand(ID_PUBLISH_WEB);

    const CTournament& tournament = session.m_Tournament;
    EXPECT_EQ(std::string(tournament.m_WebPath), sites.string());
    EXPECT_STREQ(tournament.m_WebLanguage, "Deutsch");
    // The dialog's style sheet was left as offered, and such an unchanged default is stored as an
    // empty string rather than as a full path.
    EXPECT_STREQ(tournament.m_WebCss, "");
    EXPECT_EQ(tournament.m_WebStartPage, 1);
    EXPECT_EQ(tournament.m_WebPgn, 0);
    EXPECT_TRUE(document.IsModified());

    std::vector<std::string> expected = {"QVTSite", "QVTSite/fed", "QVTSite/flag", "QVTSite/pictures",
                                         "QVTSite/players", "QVTSite/special"};
    // One folder for each paired round and one for the round after, with two digits: three paired
    // rounds give rnd01 to rnd04.
    for (int r = 1; r <= g_RoundsPaired + 1; ++r)
        expected.push_back(std::string("QVTSite/rnd") + (r < 10 ? "0" : "") + std::to_string(r));
    // The round folders were appended behind "special" but sort before it, so the list needs the
    // same sorting as FolderTree gives.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderTree(sites), expected);
    // The folder's path begins with a slash, so the address starts with three slashes after
    // "file:".
    EXPECT_EQ(ui.OpenedUrls(), (std::vector<std::string>{"file://" + folder.Path().string() +
                                                         "/my%20sites/QVTSite/index.html"}));
    EXPECT_TRUE(std::filesystem::is_regular_file(sites / "QVTSite" / "index.html"));
    EXPECT_EQ(ReadFileBytes(sites / "QVTSite" / "vexil.css"), ReadFileBytes(folder.Path() / "program" / "vexil.css"));
    // A German word in the menu shows that the language chosen in the dialog reached the written
    // pages and was not merely stored.
    EXPECT_NE(ReadFileBytes(sites / "QVTSite" / "menu.html").find("Paarungen"), std::string::npos);
}

// Publishes twice. The first run goes back to the default folder and so changes the tournament;
// the second confirms the dialog as it comes up and must leave the modified flag off.
TEST_F(WebCommands, TheDefaultFolderAndUnchangedSettingsStoreNothing)
{
    CTournament& tournament = session.m_Tournament;
    // An older path has to be stored first, or choosing the default folder would change nothing
    // and the modified flag would stay off.
    std::snprintf(tournament.m_WebPath, sizeof tournament.m_WebPath, "%s", (folder.Path() / "old").c_str());
    ui.ExpectWebDialog([this](sWebDialogValues values) {
        values.folder = session.m_DefPaths[DEFPATH_PUBLISH].value;
        return std::optional(values);
    });
    document.OnCommand(ID_PUBLISH_WEB);
    // The default publish folder is stored as an empty path, so the tournament does not hold a
    // copy of the program's setting.
    EXPECT_STREQ(tournament.m_WebPath, "");
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "Web Publish" / "QVTSite" / "index.html"));

    document.SetModifiedFlag(false);
    ui.ExpectWebDialog([](sWebDialogValues values) { return std::optional(values); });
    document.OnCommand(ID_PUBLISH_WEB);
    EXPECT_FALSE(document.IsModified());
    // The list of opened addresses covers both runs: the site is opened again even when no setting
    // changed.
    EXPECT_EQ(ui.OpenedUrls().size(), 2u);
}

TEST_F(WebCommands, AFolderTooLongOrNotAFullPathIsRefusedAndChangesNothing)
{
    const std::string before = session.m_Tournament.WriteTournamentFile();
    // The first choice is a full path of 301 characters, the second is short but relative, so each
    // one meets a single reason for refusal.
    for (const std::string& chosen : {"/" + std::string(300, 'a'), std::string("relative/folder")}) {
        ui.ExpectWebDialog([chosen](sWebDialogValues values) {
            values.folder = chosen;
            // The start page is changed together with the bad folder, so that storing the other
            // choices before the folder is checked would show up in the comparison below.
            values.options.startPage = 1;
            return std::optional(values);
        });
        // The length tells the two cases apart: 301 characters expect the first text, the 15 of
        // "relative/folder" the second.
        ui.ExpectMessage(chosen.size() > 200 ? "too long" : "not a full path");
        document.OnCommand(ID_PUBLISH_WEB);
    }
    EXPECT_EQ(session.m_Tournament.WriteTournamentFile(), before);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(ui.OpenedUrls().empty());
}

TEST_F(WebCommands, ExportToPgnWritesTheGamesOfTheRoundShown)
{
    ASSERT_GT(g_RoundsPaired, 0);
    // The round shown is counted from 0 while the PGN tag counts from 1, so 0 here gives [Round
    // "1"] below.
    g_CurrentRound = 0;
    const std::filesystem::path target = folder.Path() / "round.pgn";
    ui.ExpectSaveFile(target);
    document.OnCommand(ID_EXPORT_PGN);
    ASSERT_EQ(ui.FileChoices().size(), 1u);
    EXPECT_EQ(ui.FileChoices()[0].defaultExtension, "pgn");
    EXPECT_EQ(ui.FileChoices()[0].filter, "Text file (*.pgn)|*.*||");
    const std::string text = ReadFileBytes(target);
    EXPECT_NE(text.find("[Round \"1\"]\r\n"), std::string::npos);

    // Cancel in the file dialog: no message is scripted for it.
    ui.ExpectSaveFile(std::nullopt);
    document.OnCommand(ID_EXPORT_PGN);

    // The parent folder does not exist, so the file cannot be created; the command reports the
    // path and does not make the folder.
    const std::filesystem::path missing = folder.Path() / "missing" / "round.pgn";
    ui.ExpectSaveFile(missing);
    ui.ExpectMessage("Could not create " + missing.string());
    document.OnCommand(ID_EXPORT_PGN);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(WebCommands, ExportToPgnAtFinalWritesTheLastRoundAndARoundWithoutGamesNoFile)
{
    const int paired = g_RoundsPaired;
    ASSERT_GT(paired, 0);
    // Counted from 0, this index is the first round not yet paired: with three paired rounds it is
    // 3, and the message speaks of round 4. The message comes instead of the file dialog, so no
    // file choice is recorded.
    g_CurrentRound = paired;
    ui.ExpectMessage(platform::FormatText("Round %d has no game to export.", paired + 1));
    document.OnCommand(ID_EXPORT_PGN);
    EXPECT_TRUE(ui.FileChoices().empty());

    // g_CurrentRound is unchanged, but it now equals the round count, and the export falls back to
    // the last paired round: with three rounds the file holds [Round "3"] and no [Round "4"].
    g_RoundCount = paired;  // every round paired: the round box says "final"
    const std::filesystem::path target = folder.Path() / "final.pgn";
    ui.ExpectSaveFile(target);
    document.OnCommand(ID_EXPORT_PGN);
    const std::string text = ReadFileBytes(target);
    EXPECT_NE(text.find(platform::FormatText("[Round \"%d\"]\r\n", paired)), std::string::npos);
    EXPECT_EQ(text.find(platform::FormatText("[Round \"%d\"]", paired + 1)), std::string::npos);
}

// The site and the PGN file name their folders with the folders' own letters.
TEST_F(WebCommands, MessagesNameFoldersWithTheirOwnLetters)
{
    const std::filesystem::path sites = folder.Path() / NON_ASCII_NAME;
    // A folder stands where index.html should be written, which makes the creation of the site
    // fail although its parent folders exist.
    std::filesystem::create_directories(sites / "QVTSite" / "index.html");
    ui.ExpectWebDialog([&sites](sWebDialogValues values) {
        values.folder = sites.string();
        return std::optional(values);
    });
    // The expected text is a part of the message; the path that follows it is checked at the end
    // with NamesPath.
    ui.ExpectMessage("Website has not been created.");
    document.OnCommand(ID_PUBLISH_WEB);

    const std::filesystem::path pgn = sites / "missing" / "round.pgn";
    ui.ExpectSaveFile(pgn);
    ui.ExpectMessage("Could not create ");
    document.OnCommand(ID_EXPORT_PGN);

    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_TRUE(NamesPath(ui.Messages()[0].text, sites / "QVTSite" / "index.html")) << ui.Messages()[0].text;
    EXPECT_TRUE(NamesPath(ui.Messages()[1].text, pgn)) << ui.Messages()[1].text;
}

}  // namespace
