// The round commands in the real windows: the tournament sheet, the pairing sheet with
// its pages and the results dialog, driven by keys and clicks.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

#include "app/core/command_ids.h"
#include "app/core/results_entry.h"
#include "app/main_frame.h"
#include "app/pairing_sheet.h"
#include "app/qt_settings_store.h"
#include "app/results_dlg.h"
#include "app/results_view.h"
#include "app/tournament_sheet.h"
#include "app_fixture.h"
#include "support/fixture_files.h"
#include "support/pairing_road.h"

namespace {

using platform::MessageAnswer;

template <class T>
T& Child(QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return *child;
}

// Runs the actions on the modal window of type T as soon as it is shown.
template <class T>
void WhenShown(std::function<void(T&)> actions)
{
    QTimer::singleShot(0, [actions] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            ADD_FAILURE() << "the expected window is not open";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        actions(*window);
    });
}

// A click on a check box or radio button lands on its label, where the button takes it.
void ClickButton(QAbstractButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
}

void TypeInto(QWidget& box, const QString& text)
{
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, text);
}

void SetDate(QWidget& parent, const char* name, const CDate& date)
{
    Child<QDateEdit>(parent, name).setDate(QDate(date.GetYear(), date.GetMonth(), date.GetDay()));
}

class RoundWindowsTest : public AppFixture {
protected:
    RoundWindowsTest() : session(VEXIL_RESOURCE_DIR, folder.Path() / "documents")
    {
        platform::SetDateOverride(pairing_road::TODAY);
        frame = std::make_unique<CMainFrame>(session, ui, settings);
        frame->resize(1100, 760);
        frame->show();
        frame->Document().OnFileNew();
    }

    void Trigger(int id) { frame->Action(id)->trigger(); }

    // Every page of a sheet in turn, photographed.
    void ShootPages(QTabWidget& tabs, const std::string& prefix)
    {
        for (int page = 0; page < tabs.count(); ++page) {
            tabs.setCurrentIndex(page);
            Screenshot(*tabs.window(), prefix + "_" + std::to_string(page + 1));
        }
        tabs.setCurrentIndex(0);
    }

    void EnterTournamentInfo()
    {
        WhenShown<CTournamentSheet>([this](CTournamentSheet& sheet) {
            sheet.resize(sheet.sizeHint());
            TypeInto(Child<QLineEdit>(sheet, "ctl_1001"), QStringLiteral("Spring Rapid"));
            TypeInto(Child<QLineEdit>(sheet, "ctl_1074"), QStringLiteral("Lindau"));
            SetDate(sheet, "ctl_1261", CDate(2026, 3, 1));
            SetDate(sheet, "ctl_1073", CDate(2026, 3, 5));
            TypeInto(Child<QSpinBox>(sheet, "ctl_1002"), QString::number(pairing_road::PLAYERS));
            TypeInto(Child<QSpinBox>(sheet, "ctl_1003"), QString::number(pairing_road::ROUNDS));
            sheet.Tabs().setCurrentIndex(1);
            ClickButton(Child<QCheckBox>(sheet, "ctl_1278"));
            ClickButton(Child<QRadioButton>(sheet, "ctl_1267"));
            ClickButton(Child<QRadioButton>(sheet, "ctl_1270"));
            EXPECT_TRUE(Child<QRadioButton>(sheet, "ctl_1267").isChecked());
            ShootPages(sheet.Tabs(), "tournament_sheet");
            sheet.accept();
        });
        Trigger(ID_TOURNAMENT_INFO);
    }

    void MakeRound(int round)
    {
        if (round == 0)
            ui.ExpectMessage("Did you assign pairing numbers to the players?", MessageAnswer::Ok);
        WhenShown<CPairingSheet>([this, round](CPairingSheet& sheet) {
            sheet.resize(sheet.sizeHint().expandedTo(QSize(820, 480)));
            SetDate(sheet, "ctl_1071", CDate(2026, 3, 1 + round));
            if (round == 0)
                ShootPages(sheet.Tabs(), "pairing_sheet");
            QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        Trigger(ID_MAKE_NEW_PAIRING);
        ASSERT_EQ(g_RoundsPaired, round + 1);
    }

    void EnterResults(int round)
    {
        WhenShown<CResultsDlg>([this, round](CResultsDlg& dialog) {
            auto& boards = Child<QTreeWidget>(dialog, "ctl_1018");
            for (int board = 0; board < boards.topLevelItemCount(); ++board) {
                const int line = pairing_road::ResultLine(round, board);
                QTest::keyClick(&boards, static_cast<char>('0' + line));
            }
            if (round == 0)
                Screenshot(dialog, "results_dialog");
            QTest::mouseClick(&Child<QPushButton>(dialog, "ctl_8"), Qt::LeftButton);
        });
        Trigger(ID_EDIT_RESULTS);
        ASSERT_EQ(session.m_Tournament.CountMissingResults(round), 0);
    }

    CQtSettingsStore settings;
    CScriptedUi ui;
    CVexilSession session;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(RoundWindowsTest, FiveRoundsThroughTheRealWindowsEndInTheScriptedRoadsFile)
{
    EnterTournamentInfo();
    ASSERT_EQ(g_PlayerCount, pairing_road::PLAYERS);
    pairing_road::EnterPlayers();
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
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::filesystem::path pdf = folder.Path() / "results.pdf";
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    view->PrintPages(printer);
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    KeepArtifact("RoundWindowsTest", pdf);
    Trigger(ID_LAST_ROUND);
    const std::filesystem::path path = folder.Path() / "road.qvt";
    ASSERT_TRUE(frame->Document().SaveToFile(path));
    KeepArtifact("RoundWindowsTest", path);
    pairing_road::ExpectRoadFile(ReadFileBytes(path));
}

// For an event ahead in the calendar the sheet proposes its start date, so that OK pairs
// without a date complaint; a date typed after a click into the box takes.
TEST_F(RoundWindowsTest, AnEventAheadProposesItsStartAndTypedDatesTake)
{
    EnterTournamentInfo();
    pairing_road::EnterPlayers();
    platform::SetDateOverride(platform::sLocalDate{2026, 1, 20});
    ui.ExpectMessage("Did you assign pairing numbers to the players?", MessageAnswer::Ok);
    WhenShown<CPairingSheet>([](CPairingSheet& sheet) {
        auto& date = Child<QDateEdit>(sheet, "ctl_1071");
        EXPECT_EQ(date.date(), QDate(2026, 3, 1));
        QTest::mouseClick(&date, Qt::LeftButton, {}, QPoint(6, date.height() / 2));
        QTest::keyClicks(&date, "03");
        EXPECT_EQ(date.date(), QDate(2026, 3, 3));
        QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    Trigger(ID_MAKE_NEW_PAIRING);
    EXPECT_EQ(g_RoundsPaired, 1);
    EXPECT_EQ(session.m_Tournament.GetRoundDate(0).FormatDashed(DATEFMT_YYYY_MM_DD), "2026-03-03");
}

void ClickRow(QTreeWidget& list, int row)
{
    QTreeWidgetItem* item = list.topLevelItem(row);
    ASSERT_NE(item, nullptr) << row;
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

// The pages act on the tournament at once; Cancel takes back only the pairs, and the
// document stays modified for what the pages kept.
TEST_F(RoundWindowsTest, PagesOfTheMakePairingSheetAndCancel)
{
    EnterTournamentInfo();
    pairing_road::EnterPlayers();
    frame->Document().SetModifiedFlag(false);
    ui.ExpectMessage("Did you assign pairing numbers to the players?", MessageAnswer::Ok);
    WhenShown<CPairingSheet>([](CPairingSheet& sheet) {
        sheet.resize(820, 520);
        QWidget& forcePage = *sheet.Tabs().widget(0);
        TypeInto(Child<QLineEdit>(forcePage, "ctl_1105"), QStringLiteral("1"));
        auto& black = Child<QLineEdit>(forcePage, "ctl_1106");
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
        EXPECT_EQ(byeCandidates.topLevelItemCount(), 18);
        ClickRow(byeCandidates, 17);
        QTest::mouseClick(&Child<QPushButton>(byes, "ctl_1046"), Qt::LeftButton);
        EXPECT_EQ(Child<QTreeWidget>(byes, "ctl_1045").topLevelItemCount(), 1);

        sheet.Tabs().setCurrentIndex(2);
        QWidget& forbidden = *sheet.Tabs().widget(2);
        auto& players = Child<QTreeWidget>(forbidden, "ctl_1018");
        ClickRow(players, 0);
        ClickRow(players, 1);
        EXPECT_EQ(Child<QLineEdit>(forbidden, "ctl_1105").text(), QStringLiteral("2"));
        QTest::mouseClick(&Child<QPushButton>(forbidden, "ctl_1050"), Qt::LeftButton);
        EXPECT_EQ(Child<QTreeWidget>(forbidden, "ctl_1115").topLevelItemCount(), 1);
        QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    Trigger(ID_MAKE_NEW_PAIRING);
    EXPECT_EQ(g_RoundsPaired, 0);
    EXPECT_EQ(g_ForcedPairCount, 0);
    EXPECT_EQ(g_Players[1]->GetOpponent(0), nullptr);
    EXPECT_EQ(g_ForbiddenPairCount, 1);
    EXPECT_EQ(g_Players[20]->GetGameType(0), GAME_BYE);
    EXPECT_TRUE(frame->Document().IsModified());

    MakeRound(0);
    WhenShown<CPairingSheet>([this](CPairingSheet& sheet) {
        sheet.resize(820, 520);
        EXPECT_EQ(sheet.Tabs().tabText(2), QStringLiteral("Table Numbers"));
        ShootPages(sheet.Tabs(), "edit_pairings");
        QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    Trigger(ID_EDIT_PAIRINGS);
    EXPECT_EQ(g_Players[20]->GetOpponent(0), nullptr);
}

// The results dialog's keys: digits apply at once in an individual tournament (not 4 and 5
// in strict mode); in a team tournament they choose a line that Enter applies.
TEST_F(RoundWindowsTest, ResultsDialogKeysIndividualStrictAndTeam)
{
    CTournament& tournament = session.m_Tournament;
    for (int i = 0; i < 4; ++i) {
        g_Players[i + 1]->Init(i);
        ++g_PlayerCount;
    }
    g_RoundCount = 5;
    tournament.m_StrictFide = 1;
    g_Players[1]->PairBoth(0, COLOR_WHITE, *g_Players[2]);
    g_Players[3]->PairBoth(0, COLOR_WHITE, *g_Players[4]);
    for (int slot = 1; slot <= 4; ++slot)
        g_Players[slot]->SetTable(0, (slot + 1) / 2);
    g_RoundsPaired = 1;
    frame->RefreshCommandStates();

    WhenShown<CResultsDlg>([](CResultsDlg& dialog) {
        auto& boards = Child<QTreeWidget>(dialog, "ctl_1018");
        QTest::keyClick(&boards, '4');
        EXPECT_EQ(g_Players[1]->GetGameType(0), GAME_NONE);
        QTest::keyClick(&boards, '3');
        EXPECT_EQ(g_Players[1]->GetResultCode(0), RESULT_DRAW);
        EXPECT_EQ(g_Players[2]->GetResultCode(0), RESULT_DRAW);
        auto& lines = Child<QListWidget>(dialog, "ctl_1224");
        lines.setCurrentRow(10);
        EXPECT_TRUE(Child<QComboBox>(dialog, "ctl_1006").isEnabled());
        boards.setFocus();
        QTest::keyClick(&boards, Qt::Key_Space);
        EXPECT_EQ(g_Players[3]->GetGameType(0), GAME_NONE);
        QTest::mouseClick(&Child<QPushButton>(dialog, "ctl_8"), Qt::LeftButton);
    });
    Trigger(ID_EDIT_RESULTS);

    g_TeamTournament = 1;
    WhenShown<CResultsDlg>([this](CResultsDlg& dialog) {
        Screenshot(dialog, "team_results");
        auto& boards = Child<QTreeWidget>(dialog, "ctl_1018");
        auto& lines = Child<QListWidget>(dialog, "ctl_1224");
        EXPECT_EQ(lines.count(), 14);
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
