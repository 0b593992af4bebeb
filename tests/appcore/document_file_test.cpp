#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "app/core/commands/command_ids.h"
#include "platform/text.h"
#include "support/document_fixture.h"
#include "support/fixture_files.h"

namespace {

using platform::MessageAnswer;

class DocumentFile : public DocumentFixture {
protected:
    // A file of the fixture's bytes under a name of the test's choice.
    std::filesystem::path Copy(const char* fixture, const char* name) const
    {
        return folder.Write(name, ReadFixture(fixture));
    }
};

// The answer of a user who presses OK in the import options dialog.
constexpr sTrfImportChoice ACCEPT_TRF{0, 0, false};

// The extension chooses the reader whatever the command; other extensions go by the
// command that chose the file.
TEST_F(DocumentFile, ReaderByExtensionAndOpenMode)
{
    struct sCase {
        const char* fixture;
        const char* name;
        int openMode;
        bool trf;
    };
    // "a.QVT" is read as a tournament although the mode says TRF import, while "g.dat" in the same
    // mode is read as TRF because its extension decides nothing. The mixed case in "a.QVT" and
    // "d.Trfx" shows that case does not matter.
    const std::vector<sCase> cases = {
        {"qvt/small.qvt", "a.QVT", OPEN_IMPORT_TRF, false}, {"trf/individual.trf", "b.TRF", OPEN_FILE, true},
        {"trf/individual.trf", "c.txt", OPEN_FILE, true},   {"trf/individual.trf", "d.Trfx", OPEN_BY_EXTENSION, true},
        {"qvt/small.qvt", "e.dat", OPEN_FILE, false},       {"qvt/small.qvt", "f.dat", OPEN_BY_EXTENSION, false},
        {"trf/individual.trf", "g.dat", OPEN_IMPORT_TRF, true},
    };
    std::size_t imports = 0;
    for (const sCase& c : cases) {
        session.m_OpenMode = c.openMode;
        // An import leaves the document modified, and the next open would then ask whether to save
        // it.
        document.SetModifiedFlag(false);
        if (c.trf) {
            ui.ExpectTrfImportOptions(ACCEPT_TRF);
            ++imports;
        }
        ASSERT_TRUE(document.OpenDocumentFile(Copy(c.fixture, c.name))) << c.name;
        // The list of offers grows over the whole loop, so a tournament file that wrongly showed
        // the dialog would be noticed. Four of the seven files are TRF, so it ends at 4.
        EXPECT_EQ(ui.TrfOffers().size(), imports) << c.name;
        EXPECT_GT(g_PlayerCount, 0) << c.name;
        EXPECT_EQ(document.GetTitle(), session.m_Tournament.GetName()) << c.name;
        // This title belongs to the TRF fixture, so it proves which reader's data is in the
        // document.
        EXPECT_EQ(document.GetTitle() == "Nordic Spring Open", c.trf) << c.name;
    }
}

// An import is modified and nameless; a TRF file opened by File Open keeps its name,
// but saving it writes a new ".qvt" file and leaves the TRF text alone.
TEST_F(DocumentFile, TrfIsNeverOverwrittenWithTournamentText)
{
    const std::filesystem::path trf = Copy("trf/individual.trf", "open.trf");
    const std::string trfBytes = ReadFileBytes(trf);

    session.m_OpenMode = OPEN_IMPORT_TRF;
    ui.ExpectTrfImportOptions(ACCEPT_TRF);
    ASSERT_TRUE(document.OpenDocumentFile(trf));
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.GetPathName().empty());

    // The import above is unsaved, so opening the next file asks first; No throws the import away.
    ui.ExpectMessage("Save changes to Nordic Spring Open?", MessageAnswer::No);
    session.m_OpenMode = OPEN_FILE;
    ui.ExpectTrfImportOptions(ACCEPT_TRF);
    ASSERT_TRUE(document.OpenDocumentFile(trf));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetPathName(), trf);

    const std::filesystem::path saved = folder.Path() / "open.qvt";
    ui.ExpectSaveFile(saved);
    // Opening left the flag clear, so it is set here to let the last check show that the save
    // clears it.
    document.SetModifiedFlag();
    EXPECT_TRUE(document.OnFileSave());
    // The proposal is the path of the opened file with its extension changed: open.trf becomes
    // open.qvt in the same folder.
    EXPECT_EQ(ui.FileChoices().back().proposedName, saved.string());
    EXPECT_EQ(ReadFileBytes(trf), trfBytes);
    EXPECT_EQ(ReadFileBytes(saved), session.m_Tournament.WriteTournamentFile());
    EXPECT_EQ(document.GetPathName(), saved);
    EXPECT_FALSE(document.IsModified());
}

// Cancel in the options dialog and a refused import both leave nothing of the file:
// every player record is reset, not only the counters, and the empty tournament left
// is nothing to save, whichever command opened the file.
TEST_F(DocumentFile, RefusedImportLeavesNoPlayerBehind)
{
    session.m_OpenMode = OPEN_IMPORT_TRF;
    ui.ExpectTrfImportOptions(std::nullopt);
    ASSERT_TRUE(document.OpenDocumentFile(Copy("trf/individual.trf", "t.trf")));
    EXPECT_EQ(g_PlayerCount, 0);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetTitle(), "");
    EXPECT_TRUE(document.GetPathName().empty());
    for (int slot = 1; slot <= MAX_PLAYERS; ++slot) {
        const CPlayer fresh(slot - 1, &session.m_Tournament);
        ASSERT_STREQ(g_Players[slot]->GetName(), fresh.GetName()) << slot;
        ASSERT_EQ(g_Players[slot]->GetRating(), 0) << slot;
        ASSERT_EQ(g_Players[slot]->GetOpponentIndex(0), fresh.GetOpponentIndex(0)) << slot;
    }

    ui.ExpectMessage("Can't import TRF with no players.");
    ASSERT_TRUE(document.OpenDocumentFile(folder.Write("empty.trf", "012 Nothing\r\n062 0\r\n")));
    EXPECT_EQ(g_PlayerCount, 0);
    EXPECT_FALSE(document.IsModified());
}

// Text that holds no player record is no TRF file: refused before the scoring question.
TEST_F(DocumentFile, TextWithoutPlayerRecordIsRefused)
{
    for (const char* text : {"hello/world\n", "012 Only a name\r\n"}) {
        SCOPED_TRACE(text);
        session.m_OpenMode = OPEN_IMPORT_TRF;
        ui.ExpectMessage("Can't import TRF with no players.\nThe file holds no player record");
        ASSERT_TRUE(document.OpenDocumentFile(folder.Write("notes.txt", text)));
        EXPECT_TRUE(ui.TrfOffers().empty());
        EXPECT_EQ(g_PlayerCount, 0);
        EXPECT_FALSE(document.IsModified());
        EXPECT_EQ(document.GetTitle(), "");
    }
}

TEST_F(DocumentFile, SavingTwiceKeepsTheFirstVersionAsBackup)
{
    session.m_OpenMode = OPEN_FILE;
    const std::filesystem::path path = Copy("qvt/small.qvt", "small.qvt");
    ASSERT_TRUE(document.OpenDocumentFile(path));
    ASSERT_TRUE(document.SaveToFile(path));
    // Taken from the disk after the first save, because this version, and not the fixture's bytes,
    // must turn up as the backup after the second.
    const std::string first = ReadFileBytes(path);
    EXPECT_EQ(ReadFileBytes(path.string() + ".bak"), ReadFixture("qvt/small.qvt"));

    // Changes the tournament text, so the second save differs from the first and the two files can
    // be told apart.
    std::strcpy(session.m_Tournament.m_City, "Elsewhere");
    ASSERT_TRUE(document.SaveToFile(path));
    EXPECT_EQ(ReadFileBytes(path.string() + ".bak"), first);
    EXPECT_NE(ReadFileBytes(path), first);
}

// A save that cannot replace its target says so and keeps the document modified.
TEST_F(DocumentFile, FailedSaveKeepsDocumentModified)
{
    session.m_OpenMode = OPEN_FILE;
    ASSERT_TRUE(document.OpenDocumentFile(Copy("qvt/small.qvt", "small.qvt")));
    document.SetModifiedFlag();
    const std::filesystem::path folderInTheWay = folder.Path() / "taken.qvt";
    // A folder that is not empty cannot be replaced by a file, so the last step of the save fails
    // whatever the user's rights are.
    std::filesystem::create_directories(folderInTheWay / "inside");
    ui.ExpectMessage("Failed to save document.");
    EXPECT_FALSE(document.SaveToFile(folderInTheWay));
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay / "inside"));
    // The two entries are small.qvt and the folder taken.qvt; a leftover temporary file would make
    // it three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2) << "no temporary file left";
}

TEST_F(DocumentFile, SaveAsProposesTheTitleCutAtTheFirstSeparator)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Open 2024 #1", "Open.qvt"}, {"Club#3", "Club.qvt"}, {"a;b", "a.qvt"},        {"Plain", "Plain.qvt"},
        {"", "Untitled.qvt"},         {"#2", "Untitled.qvt"},  {" Open", "Untitled.qvt"},
        // The title is Windows-1252, the file name UTF-8.
        {"Pr\xFC" "fung 2026", "Pr\xC3\xBC" "fung.qvt"},
    };
    for (const auto& [title, proposed] : cases) {
        document.SetTitle(title);
        EXPECT_EQ(document.ProposedSaveName(), proposed) << title;
    }
    document.SetTitle("Open 2024");
    ui.ExpectSaveFile(std::nullopt);
    EXPECT_FALSE(document.OnFileSaveAs());
    EXPECT_EQ(ui.FileChoices().back().filter, "Vantrel (*.qvt)|*.qvt|All Files (*.*)|*.*||");

    const std::filesystem::path bare = folder.Path() / "bare";
    ui.ExpectSaveFile(bare);
    EXPECT_TRUE(document.OnFileSaveAs());
    EXPECT_EQ(document.GetPathName(), folder.Path() / "bare.qvt");

    // A name of the extension alone would be a hidden ".qvt.qvt" that File Open never lists.
    for (const char* hidden : {".qvt", ".QVT"}) {
        ui.ExpectSaveFile(folder.Path() / hidden);
        ui.ExpectMessage("holds only the extension");
        EXPECT_FALSE(document.OnFileSaveAs()) << hidden;
    }
    EXPECT_EQ(document.GetPathName(), folder.Path() / "bare.qvt");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / ".qvt.qvt"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / ".qvt"));
}

// Paths are UTF-8 and messages Windows-1252: a message names the path as the arbiter wrote it.
TEST_F(DocumentFile, MessagesNamePathsWithTheirOwnLetters)
{
    const std::filesystem::path missing = folder.Path() / "Sch\xC3\xB6ne \xC3\xA9t\xC3\xA9" / "Pr\xC3\xBC" "fung.qvt";
    ui.ExpectMessage("Failed to open document.");
    EXPECT_FALSE(document.OpenDocumentFile(missing));
    ui.ExpectMessage("Failed to save document.");
    EXPECT_FALSE(document.SaveToFile(missing));
    ASSERT_EQ(ui.Messages().size(), 2u);
    for (const platform::sMessage& message : ui.Messages())
        EXPECT_NE(platform::Cp1252ToUtf8(message.text).find(missing.string() + ": "), std::string::npos)
            << message.text;
}

// No to the save question, then Cancel in the file dialog: the document stays, unmodified.
TEST_F(DocumentFile, DeclinedSaveThenCancelledOpenKeepsTheDocument)
{
    session.m_OpenMode = OPEN_FILE;
    ASSERT_TRUE(document.OpenDocumentFile(Copy("qvt/small.qvt", "small.qvt")));
    const std::string name = session.m_Tournament.GetName();
    document.SetModifiedFlag();
    ui.ExpectMessage("Save changes to", MessageAnswer::No);
    ui.ExpectOpenFile(std::nullopt);
    EXPECT_TRUE(document.OnCommand(ID_FILE_OPEN));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(session.m_Tournament.GetName(), name);
    EXPECT_EQ(ui.FileChoices().back().title, "Open Vantrel file");

    document.SetModifiedFlag();
    // Cancel stops the command before any file is asked for, so no file answer is queued.
    // OnCommand still returns true, as the command was handled.
    ui.ExpectMessage("Save changes to", MessageAnswer::Cancel);
    EXPECT_TRUE(document.OnCommand(ID_IMPORT_TRF));
    EXPECT_TRUE(document.IsModified());
}

// A file that cannot be read changes nothing.
TEST_F(DocumentFile, UnreadableFileChangesNothing)
{
    session.m_OpenMode = OPEN_FILE;
    ASSERT_TRUE(document.OpenDocumentFile(Copy("qvt/small.qvt", "small.qvt")));
    const int players = g_PlayerCount;
    ui.ExpectMessage("Failed to open document.");
    // A missing file gives false and leaves the old document in place, unlike a file that opens
    // but whose content is refused, which gives true and an empty document.
    EXPECT_FALSE(document.OpenDocumentFile(folder.Path() / "missing.qvt"));
    EXPECT_EQ(g_PlayerCount, players);
    EXPECT_EQ(document.GetPathName(), folder.Path() / "small.qvt");
}

// A tournament file that its reader refuses leaves an empty, nameless document, so the
// refused file is not overwritten by a later save.
TEST_F(DocumentFile, RefusedTournamentFileIsNotKeptAsThePath)
{
    session.m_OpenMode = OPEN_FILE;
    ui.ExpectMessage("Can't read");
    ASSERT_TRUE(document.OpenDocumentFile(folder.Write("bad.qvt", "not a tournament\r\n")));
    EXPECT_EQ(g_PlayerCount, 0);
    EXPECT_TRUE(document.GetPathName().empty());
}

}  // namespace
