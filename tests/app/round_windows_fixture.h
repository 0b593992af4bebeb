/*
 * Lets a test script a modal window before the command that opens it. The order is fixed: register
 * the expected messages, queue the actions with WhenShown, then call Trigger, which comes back
 * only when the window has closed. The fixture's steps build on one another in the same way:
 * EnterTournamentInfo sets the dates and counts, the players follow, and then MakeRound and
 * EnterResults alternate for each round. Their outcome is kept in the session and in the global
 * tournament data, where the tests check it.
 */
#pragma once
// The main window over scripted answers, with helpers that drive the round commands'
// real windows: controls by name, actions on a modal window once it shows, typing, clicks.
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
#include <stdexcept>
#include <string>

#include "app/core/commands/command_ids.h"
#include "app/core/results/results_entry.h"
#include "app/sheets/pairing/pairing_sheet.h"
#include "app/dialogs/results_dlg.h"
#include "app/views/results_view.h"
#include "app/sheets/tournament/tournament_sheet.h"
#include "main_frame_fixture.h"
#include "support/fixture_files.h"
#include "support/pairing_road.h"

// Finds a control by its object name and throws when there is none, which ends the test with that
// name. Different pages use the same name, such as ctl_1045 for pairs and for byes, so pass the
// page and not the whole sheet where that matters.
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
    // The zero timer waits for the next event loop, which is the one the modal window runs. The
    // actions are copied into it, but what they capture by reference has to live until the command
    // returns.
    QTimer::singleShot(0, [actions] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            ADD_FAILURE() << "the expected window is not open";
            // An unexpected window is closed, since otherwise the command would wait for it and
            // the test would hang.
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        // The actions have to close the window themselves, for the command goes on only after
        // that.
        actions(*window);
    });
}

// A click on a check box or radio button lands on its label, where the button takes it.
inline void ClickButton(QAbstractButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
}

inline void TypeInto(QWidget& box, const QString& text)
{
    // Ctrl+A selects the old content, so the typed text replaces it and is not added to it.
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, text);
}

// A button of the sheet's OK and Cancel row.
inline QPushButton& SheetButton(QDialog& sheet, QDialogButtonBox::StandardButton which)
{
    return *sheet.findChild<QDialogButtonBox*>()->button(which);
}

inline void SetDate(QWidget& parent, const char* name, const CDate& date)
{
    Child<QDateEdit>(parent, name).setDate(QDate(date.GetYear(), date.GetMonth(), date.GetDay()));
}

class RoundWindowsTest : public MainFrameFixture {
protected:
    RoundWindowsTest()
    {
        // A fixed day keeps the dates that the sheets propose independent of the day the tests
        // run.
        platform::SetDateOverride(pairing_road::TODAY);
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
            // Lets the newly chosen page finish its layout before it is measured and photographed.
            QApplication::processEvents();
            // A page squeezed below its minimum lays its controls over one another.
            const QWidget& shown = *tabs.widget(page);
            EXPECT_GE(shown.width(), shown.minimumSizeHint().width()) << prefix << " page " << page + 1;
            Screenshot(*tabs.window(), prefix + "_" + std::to_string(page + 1));
        }
        // Back to the first page, so that the caller continues from a known one.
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
            // Strict compliance is on only where bbpPairings is installed.
            if (QCheckBox& strict = Child<QCheckBox>(sheet, "ctl_1278"); strict.isChecked())
                ClickButton(strict);
            ClickButton(Child<QRadioButton>(sheet, "ctl_1267"));
            ClickButton(Child<QRadioButton>(sheet, "ctl_1270"));
            // Confirms that the simulated click really reached the radio button.
            EXPECT_TRUE(Child<QRadioButton>(sheet, "ctl_1267").isChecked());
            ShootPages(sheet.Tabs(), "tournament_sheet");
            sheet.accept();
        });
        Trigger(ID_TOURNAMENT_INFO);
    }

    void MakeRound(int round)
    {
        // The question comes only with the first round; an expectation for a later round would
        // find no message.
        if (round == 0)
            ui.ExpectMessage("Did you assign pairing numbers to the players?", platform::MessageAnswer::Ok);
        WhenShown<CPairingSheet>([this, round](CPairingSheet& sheet) {
            sheet.resize(sheet.sizeHint().expandedTo(QSize(820, 480)));
            // Round 0 is played on 1 March and round 4 on 5 March, the end date, so five rounds
            // fit into the tournament.
            SetDate(sheet, "ctl_1071", CDate(2026, 3, 1 + round));
            if (round == 0)
                ShootPages(sheet.Tabs(), "pairing_sheet");
            QTest::mouseClick(&SheetButton(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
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
        // Fails if a key was lost or hit the wrong board, because some board would then lack its
        // result.
        ASSERT_EQ(session.m_Tournament.CountMissingResults(round), 0);
    }
};

inline void ClickRow(QTreeWidget& list, int row)
{
    QTreeWidgetItem* item = list.topLevelItem(row);
    ASSERT_NE(item, nullptr) << row;
    // The rectangle is relative to the viewport, so the row has to be scrolled into view for the
    // click to reach it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}
