// The round commands in the real windows: the tournament sheet, the pairing sheet with
// its pages and the results dialog, driven by keys and clicks.
#include "round_windows_fixture.h"

namespace {

using platform::MessageAnswer;

TEST_F(RoundWindowsTest, FiveRoundsThroughTheRealWindowsEndInTheScriptedRoadsFile)
{
    EnterTournamentInfo();
    // The sheet has already created the players by their number; EnterPlayers relies on these
    // slots.
    ASSERT_EQ(g_PlayerCount, pairing_road::PLAYERS);
    pairing_road::EnterPlayers();
    // Results are entered before the next round is made, since each pairing builds on the scores
    // so far.
    for (int round = 0; round < pairing_road::ROUNDS; ++round) {
        MakeRound(round);
        EnterResults(round);
    }
    Trigger(ID_NEXT_ROUND);
    EXPECT_EQ(g_CurrentRound, pairing_road::ROUNDS);
    Trigger(ID_PREVIOUS_ROUND);
    Trigger(ID_VIEW_PAIRINGS_RESULTS);
    CResultsView* view = frame->findChild<CResultsView*>();
    ASSERT_NE(view, nullptr);
    Screenshot(*view->window(), "results_view");
    // Printing into a PDF file exercises the print code without needing a printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::filesystem::path pdf = folder.Path() / "results.pdf";
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    view->PrintPages(printer);
    // A rough lower limit that catches an empty or broken file; the content is not compared.
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    KeepArtifact("RoundWindowsTest", pdf);
    Trigger(ID_LAST_ROUND);
    const std::filesystem::path path = folder.Path() / "road.qvt";
    ASSERT_TRUE(frame->Document().SaveToFile(path));
    KeepArtifact("RoundWindowsTest", path);
    // The saved bytes are checked against the expected result of the scripted road, so going
    // through the windows must lead to the same tournament data.
    pairing_road::ExpectRoadFile(ReadFileBytes(path));
}

// For an event ahead in the calendar the sheet proposes its start date, so that OK pairs
// without a date complaint; a date typed after a click into the box takes.
TEST_F(RoundWindowsTest, AnEventAheadProposesItsStartAndTypedDatesTake)
{
    EnterTournamentInfo();
    pairing_road::EnterPlayers();
    // Moves today to 20 January, before the start on 1 March. It comes after the setup but before
    // the sheet opens, because the sheet chooses its proposal on opening.
    platform::SetDateOverride(platform::sLocalDate{2026, 1, 20});
    ui.ExpectMessage("Did you assign pairing numbers to the players?", MessageAnswer::Ok);
    WhenShown<CPairingSheet>([](CPairingSheet& sheet) {
        auto& date = Child<QDateEdit>(sheet, "ctl_1071");
        EXPECT_EQ(date.date(), QDate(2026, 3, 1));
        // A click near the left edge puts the cursor into the first part of the date, the day.
        // Typing 03 then turns 1 March into 3 March and leaves month and year alone.
        QTest::mouseClick(&date, Qt::LeftButton, {}, QPoint(6, date.height() / 2));
        QTest::keyClicks(&date, "03");
        EXPECT_EQ(date.date(), QDate(2026, 3, 3));
        QTest::mouseClick(&SheetButton(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    Trigger(ID_MAKE_NEW_PAIRING);
    EXPECT_EQ(g_RoundsPaired, 1);
    EXPECT_EQ(session.m_Tournament.GetRoundDate(0).FormatDashed(DATEFMT_YYYY_MM_DD), "2026-03-03");
}

// The pages act on the tournament at once; Cancel takes back only the pairs, and the
// document stays modified for what the pages kept.
TEST_F(RoundWindowsTest, PagesOfTheMakePairingSheetAndCancel)
{
    EnterTournamentInfo();
    pairing_road::EnterPlayers();
    // The setup has modified the document; clearing the flag lets the check after Cancel show what
    // the pages did.
    frame->Document().SetModifiedFlag(false);
    ui.ExpectMessage("Did you assign pairing numbers to the players?", MessageAnswer::Ok);
    WhenShown<CPairingSheet>([](CPairingSheet& sheet) {
        sheet.resize(820, 520);
        QWidget& forcePage = *sheet.Tabs().widget(0);
        TypeInto(Child<QLineEdit>(forcePage, "ctl_1105"), QStringLiteral("1"));
        auto& black = Child<QLineEdit>(forcePage, "ctl_1106");
        // The first 1 repeats White's number and brings the complaint. The second 1 is added
        // without selecting the text, which makes it 11, a valid opponent.
        TypeInto(black, QStringLiteral("1"));
        EXPECT_EQ(Child<QPlainTextEdit>(forcePage, "ctl_1107").toPlainText(), QStringLiteral("Same number as white"));
        QTest::keyClicks(&black, "1");
        auto& force = Child<QPushButton>(forcePage, "ctl_1049");
        EXPECT_TRUE(force.isEnabled());
        QTest::mouseClick(&force, Qt::LeftButton);
        auto& registered = *sheet.Tabs().widget(0)->findChild<QTreeWidget*>(QStringLiteral("ctl_1045"));
        EXPECT_EQ(registered.topLevelItem(0)->text(1), QStringLiteral("1 - 11"));
        EXPECT_EQ(g_ForcedPairCount, 1);

        sheet.Tabs().setCurrentIndex(1);
        QWidget& byes = *sheet.Tabs().widget(1);
        auto& byeCandidates = Child<QTreeWidget>(byes, "ctl_1124");
        // Of the 20 players, the two in the forced pair are no longer offered for a bye.
        EXPECT_EQ(byeCandidates.topLevelItemCount(), 18);
        // Row 17 is the last of the 18 candidates. With players 1 and 11 gone from the list, this
        // is player 20.
        ClickRow(byeCandidates, 17);
        QTest::mouseClick(&Child<QPushButton>(byes, "ctl_1046"), Qt::LeftButton);
        EXPECT_EQ(Child<QTreeWidget>(byes, "ctl_1045").topLevelItemCount(), 1);

        sheet.Tabs().setCurrentIndex(2);
        QWidget& forbidden = *sheet.Tabs().widget(2);
        auto& players = Child<QTreeWidget>(forbidden, "ctl_1018");
        // Two clicks choose the first two players, and the number field then shows the second one.
        ClickRow(players, 0);
        ClickRow(players, 1);
        EXPECT_EQ(Child<QLineEdit>(forbidden, "ctl_1105").text(), QStringLiteral("2"));
        QTest::mouseClick(&Child<QPushButton>(forbidden, "ctl_1050"), Qt::LeftButton);
        EXPECT_EQ(Child<QTreeWidget>(forbidden, "ctl_1115").topLevelItemCount(), 1);
        QTest::mouseClick(&SheetButton(sheet, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    Trigger(ID_MAKE_NEW_PAIRING);
    // The outcome of Cancel, in two halves: no round and no forced pair are left, but the
    // forbidden pair and the bye remain.
    EXPECT_EQ(g_RoundsPaired, 0);
    EXPECT_EQ(g_ForcedPairCount, 0);
    EXPECT_EQ(g_Players[1]->GetOpponent(0), nullptr);
    EXPECT_EQ(g_ForbiddenPairCount, 1);
    EXPECT_EQ(g_Players[20]->GetGameType(0), GAME_BYE);
    EXPECT_TRUE(frame->Document().IsModified());

    // Round 0 can be made again because the cancelled sheet paired nothing. This also brings the
    // question about the pairing numbers once more.
    MakeRound(0);
    WhenShown<CPairingSheet>([this](CPairingSheet& sheet) {
        sheet.resize(820, 520);
        EXPECT_EQ(sheet.Tabs().tabText(2), QStringLiteral("Table Numbers"));
        ShootPages(sheet.Tabs(), "edit_pairings");
        QTest::mouseClick(&SheetButton(sheet, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    Trigger(ID_EDIT_PAIRINGS);
    // The bye entered before the cancelled attempt still counts, so the pairing gave this player
    // no opponent.
    EXPECT_EQ(g_Players[20]->GetOpponent(0), nullptr);
}

// The results dialog's keys: digits apply at once in an individual tournament (not 4 and 5
// in strict mode); in a team tournament they choose a line that Enter applies.
TEST_F(RoundWindowsTest, ResultsDialogKeysIndividualStrictAndTeam)
{
    CTournament& tournament = session.m_Tournament;
    // Four players are set up directly, without the sheets. Slots count from 1 and the index given
    // to Init from 0.
    for (int i = 0; i < 4; ++i) {
        g_Players[i + 1]->Init(i);
        ++g_PlayerCount;
    }
    g_RoundCount = 5;
    tournament.m_StrictFide = 1;
    g_Players[1]->PairBoth(0, COLOR_WHITE, *g_Players[2]);
    g_Players[3]->PairBoth(0, COLOR_WHITE, *g_Players[4]);
    // Players 1 and 2 get table 1 and players 3 and 4 get table 2: (1 + 1) / 2 is 1, and (4 + 1) /
    // 2 is 2 in whole numbers.
    for (int slot = 1; slot <= 4; ++slot)
        g_Players[slot]->SetTable(0, (slot + 1) / 2);
    g_RoundsPaired = 1;
    // The round was written past the commands, so their states have to be refreshed before the
    // results dialog can be called.
    frame->RefreshCommandStates();

    WhenShown<CResultsDlg>([](CResultsDlg& dialog) {
        auto& boards = Child<QTreeWidget>(dialog, "ctl_1018");
        // The refused key leaves the dialog on the first board, which is why the 3 that follows
        // gives the draw to the same two players.
        QTest::keyClick(&boards, '4');
        EXPECT_EQ(g_Players[1]->GetGameType(0), GAME_NONE);
        QTest::keyClick(&boards, '3');
        EXPECT_EQ(g_Players[1]->GetResultCode(0), RESULT_DRAW);
        EXPECT_EQ(g_Players[2]->GetResultCode(0), RESULT_DRAW);
        auto& lines = Child<QListWidget>(dialog, "ctl_1224");
        // Choosing this line makes the combo box available but gives no result yet.
        lines.setCurrentRow(10);
        EXPECT_TRUE(Child<QComboBox>(dialog, "ctl_1006").isEnabled());
        boards.setFocus();
        // The dialog has moved on to the second board, and the space key must not apply the chosen
        // line to its players.
        QTest::keyClick(&boards, Qt::Key_Space);
        EXPECT_EQ(g_Players[3]->GetGameType(0), GAME_NONE);
        QTest::mouseClick(&Child<QPushButton>(dialog, "ctl_8"), Qt::LeftButton);
    });
    Trigger(ID_EDIT_RESULTS);

    // Changed between two openings of the dialog, so that the second one starts in team mode with
    // its own list of lines.
    g_TeamTournament = 1;
    WhenShown<CResultsDlg>([this](CResultsDlg& dialog) {
        Screenshot(dialog, "team_results");
        auto& boards = Child<QTreeWidget>(dialog, "ctl_1018");
        auto& lines = Child<QListWidget>(dialog, "ctl_1224");
        EXPECT_EQ(lines.count(), 14);
        // The digit 3 only moves the selection to row 5. Both players keep the draw from the first
        // dialog until Enter is pressed in the list, which replaces it with the codes 7 and 1.
        QTest::keyClick(&boards, '3');
        EXPECT_EQ(lines.currentRow(), 5);
        EXPECT_EQ(g_Players[1]->GetGameType(0), GAME_NORMAL);
        QTest::keyClick(&lines, Qt::Key_Return);
        EXPECT_EQ(g_Players[1]->GetResultCode(0), 7);
        EXPECT_EQ(g_Players[2]->GetResultCode(0), 1);
        QTest::mouseClick(&Child<QPushButton>(dialog, "ctl_8"), Qt::LeftButton);
    });
    Trigger(ID_EDIT_RESULTS);
    EXPECT_TRUE(frame->Document().IsModified());
}

}  // namespace
