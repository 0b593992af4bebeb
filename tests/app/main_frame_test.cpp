/*
 * Drives the main window offscreen of any user: tests trigger actions, call the frame's methods or
 * emit the round box's signal, then read back windows, action states and texts. Each starts from a
 * new tournament made by the fixture's constructor. Round tests write the tournament globals
 * directly, so they call FillRoundCombo afterwards to bring the box into line with them. Where a
 * test changes the active view or the document's state, it calls RefreshCommandStates before it
 * looks at the actions.
 */
#include "app/frame/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/core/commands/command_ids.h"
#include "app/core/commands/command_table.h"
#include "main_frame_fixture.h"
#include "app/views/print_settings.h"
#include "support/fixture_files.h"

namespace {

class MainFrameTest : public MainFrameFixture {
protected:
    // OnFileNew also leaves the overview window open, which tests below use without opening it
    // first.
    MainFrameTest()
    {
        frame->resize(1000, 700);
        frame->show();
        frame->Document().OnFileNew();
    }

    // The entries as one list, so a single comparison covers their number, order and wording.
    QStringList RoundBoxTexts() const
    {
        QStringList texts;
        for (int i = 0; i < frame->RoundCombo()->count(); ++i)
            texts << frame->RoundCombo()->itemText(i);
        return texts;
    }
};

// Every view command opens its window once; the second time it only raises it.
TEST_F(MainFrameTest, EachViewCommandTwiceGivesOneWindow)
{
    // The slot number is both the index into ViewSlotTable and the key of SlotWindow, so the table
    // has to stay in slot order.
    for (int slot = 0; slot < VIEW_SLOT_COUNT; ++slot) {
        const int command = ViewSlotTable()[slot].commandId;
        // The pairing log has no enabled command; the pairing opens it.
        QAction* action = frame->Action(command == ID_VIEW_RESULTS ? ID_VIEW_PAIRINGS_RESULTS : command);
        // Triggering a disabled action does nothing in Qt, so a view whose command is disabled in
        // an empty tournament is opened through ShowView instead.
        if (action->isEnabled())
            action->trigger();
        else
            frame->ShowView(command);
        QMdiSubWindow* first = frame->SlotWindow(slot);
        ASSERT_NE(first, nullptr) << slot;
        // The second request goes through RunCommand with the slot's own command. The same pointer
        // as before proves that the window was reused, not closed and replaced.
        frame->RunCommand(command);
        EXPECT_EQ(frame->SlotWindow(slot), first) << slot;
        EXPECT_EQ(frame->MdiArea()->activeSubWindow(), first) << slot;
    }
    // The total would also show a window that was opened beside the slots.
    EXPECT_EQ(frame->MdiArea()->subWindowList().size(), VIEW_SLOT_COUNT);

    frame->SlotWindow(SLOT_RANKING)->close();
    // The closed window is destroyed by a deferred delete, and no event loop runs here to deliver
    // it. Without this flush the slot would still hold the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->SlotWindow(SLOT_RANKING), nullptr);
    EXPECT_FALSE(frame->Action(ID_REPORT_RANKING)->isChecked());
}

// Print, copy and export are offered only while the active view carries them out.
TEST_F(MainFrameTest, ViewCommandsFollowTheActiveView)
{
    frame->ShowView(ID_REPORT_RANKING);
    // Focus goes into the view itself, so that the refresh finds it as the one to carry out the
    // commands.
    frame->SlotWindow(SLOT_RANKING)->widget()->setFocus();
    frame->RefreshCommandStates();
    for (const int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EDIT_COPY, ID_EXPORT})
        EXPECT_TRUE(frame->Action(id)->isEnabled()) << id;
    // Excel export goes the other way round: off over the ranking, on over the tournament view.
    EXPECT_FALSE(frame->Action(ID_EXPORT_EXCEL)->isEnabled());
    frame->ShowView(ID_VIEW_TOURNAMENT);
    frame->SlotWindow(SLOT_TOURNAMENT)->widget()->setFocus();
    frame->RefreshCommandStates();
    for (const int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EDIT_COPY, ID_EXPORT})
        EXPECT_FALSE(frame->Action(id)->isEnabled()) << id;
    EXPECT_TRUE(frame->Action(ID_EXPORT_EXCEL)->isEnabled());
}

// With one window maximized only its slot counts as shown; with none, every open slot.
TEST_F(MainFrameTest, MaximizedWindowHidesTheOthers)
{
    frame->SlotWindow(SLOT_OVERVIEW)->showNormal();
    frame->ShowView(ID_REPORT_RANKING);
    // Restored explicitly, so that the first two checks do not depend on the state in which the
    // view opened.
    frame->SlotWindow(SLOT_RANKING)->showNormal();
    EXPECT_TRUE(frame->IsViewShown(SLOT_OVERVIEW));
    EXPECT_TRUE(frame->IsViewShown(SLOT_RANKING));
    frame->SlotWindow(SLOT_RANKING)->showMaximized();
    EXPECT_FALSE(frame->IsViewShown(SLOT_OVERVIEW));
    EXPECT_TRUE(frame->IsViewShown(SLOT_RANKING));
    // A slot that has no window counts as not shown, whatever the state of the others.
    EXPECT_FALSE(frame->IsViewShown(SLOT_CROSS_TABLE));
}

TEST_F(MainFrameTest, EveryCommandHasItsActionInTheMenus)
{
    for (const sCommandInfo& command : CommandTable()) {
        // Actions are found by object name, "cmd_" followed by the command id; a renamed action
        // would fail here.
        QAction* action = frame->findChild<QAction*>(QString("cmd_%1").arg(command.id));
        ASSERT_NE(action, nullptr) << command.id;
        EXPECT_FALSE(action->associatedObjects().isEmpty()) << command.id << " is in no menu";
    }
    EXPECT_FALSE(frame->Action(ID_SHOW_LOG)->isEnabled());
    // A new document is unmodified, so there is nothing to save until the flag is set and the
    // states are refreshed.
    EXPECT_FALSE(frame->Action(ID_FILE_SAVE)->isEnabled());
    frame->Document().SetModifiedFlag();
    frame->RefreshCommandStates();
    EXPECT_TRUE(frame->Action(ID_FILE_SAVE)->isEnabled());
}

TEST_F(MainFrameTest, RoundBoxAndRoundPane)
{
    // With no round paired the box holds one entry, the round to be paired first. g_CurrentRound
    // counts from 0, the texts from 1.
    EXPECT_EQ(RoundBoxTexts(), QStringList{"1"});
    auto* pane = frame->findChild<QLabel*>("ctl_101");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->text(), "round 1 of 9");

    g_RoundsPaired = 3;
    g_CurrentRound = 2;
    // Three paired rounds give 3 + 1 = 4 entries. g_CurrentRound 2 selects index 2, which reads
    // "3".
    frame->FillRoundCombo(3);
    EXPECT_EQ(RoundBoxTexts(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(frame->RoundCombo()->currentIndex(), 2);

    // The entry after the last paired round is the round about to be paired.
    frame->RoundCombo()->activated(3);
    // Emitting the signal stands in for the user's choice: index 3 becomes g_CurrentRound 3, shown
    // as "round 4 of 9". The pane follows without a refresh from the test.
    EXPECT_EQ(g_CurrentRound, 3);
    EXPECT_EQ(pane->text(), "round 4 of 9");

    // Now all 3 rounds are paired, so the extra entry stands for no further round and reads
    // "final", in the box and in the pane.
    g_RoundCount = 3;
    g_CurrentRound = 3;
    frame->FillRoundCombo(3);
    EXPECT_EQ(RoundBoxTexts(), (QStringList{"1", "2", "3", "final"}));
    frame->RefreshCommandStates();
    EXPECT_EQ(pane->text(), "final");
}

// Selections past the paired rounds are ignored, even with all 64 rounds paired.
TEST_F(MainFrameTest, RoundBoxWithEveryRoundPaired)
{
    g_RoundCount = MAX_ROUNDS;
    g_RoundsPaired = MAX_ROUNDS;
    g_CurrentRound = MAX_ROUNDS;
    frame->FillRoundCombo(MAX_ROUNDS);
    // 64 rounds and the "final" entry make 65, so the last index equals MAX_ROUNDS.
    EXPECT_EQ(frame->RoundCombo()->count(), MAX_ROUNDS + 1);
    EXPECT_EQ(frame->RoundCombo()->currentText(), "final");
    // The round is already MAX_ROUNDS, so another one is chosen first; otherwise the last check
    // would hold even if the box did nothing. It also shows that g_CurrentRound can be one past
    // the last round's index.
    frame->RoundCombo()->activated(10);
    EXPECT_EQ(g_CurrentRound, 10);
    frame->RoundCombo()->activated(MAX_ROUNDS);
    EXPECT_EQ(g_CurrentRound, MAX_ROUNDS);
}

TEST_F(MainFrameTest, TournamentOpenScreenshot)
{
    const std::filesystem::path path = folder.Write("small.qvt", ReadFixture("qvt/small.qvt"));
    // The open mode is set before the call, as the document is to be read as a tournament file and
    // not imported.
    session.m_OpenMode = OPEN_FILE;
    ASSERT_TRUE(frame->Document().OpenDocumentFile(path));
    frame->RefreshCommandStates();
    EXPECT_TRUE(frame->windowTitle().contains(QString::fromLatin1(session.m_Tournament.GetName())));
    ASSERT_NE(frame->SlotWindow(SLOT_OVERVIEW), nullptr);
    EXPECT_TRUE(frame->SlotWindow(SLOT_OVERVIEW)->isMaximized());
    Screenshot(*frame, "main_window");
}

// A file dropped on the window opens by its extension.
TEST_F(MainFrameTest, DroppedFileOpens)
{
    const std::filesystem::path path = folder.Write("dropped.qvt", ReadFixture("qvt/small.qvt"));
    // A mode that does not fit the file, set on purpose: the drop succeeds only if the extension
    // decides. The web address before it must be refused.
    session.m_OpenMode = OPEN_IMPORT_TRF;
    EXPECT_FALSE(frame->OpenDroppedFile({QUrl("https://example.org/a.qvt")}));
    EXPECT_TRUE(frame->OpenDroppedFile({QUrl::fromLocalFile(QString::fromStdString(path.string()))}));
    EXPECT_EQ(frame->Document().GetPathName(), path);
    EXPECT_FALSE(frame->Document().IsModified());
    EXPECT_GT(g_PlayerCount, 0);
}

// Print Setup works on any printer, a PDF printer too, and its choice holds for the next print.
TEST_F(MainFrameTest, PrintSetupChangesPaperOrientationAndMargins)
{
    // The printer is shared by the whole program, so its layout and format are kept here and put
    // back below.
    QPrinter& printer = ApplicationPrinter();
    const QPageLayout before = printer.pageLayout();
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFormat(QPrinter::PdfFormat);
    bool shown = false;
    // Queued before the command is triggered, because trigger() does not return while the modal
    // dialog is open. The dialog's own event loop runs this function, and accept() at its end lets
    // trigger() return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // An ASSERT in here leaves just this function, so the flag tells the test itself that the
        // dialog appeared.
        shown = true;
        auto* paper = dialog->findChild<QComboBox*>("paper_size");
        ASSERT_NE(paper, nullptr);
        paper->setCurrentIndex(paper->findText(QPageSize::name(QPageSize::Letter)));
        dialog->findChild<QRadioButton*>("landscape")->setChecked(true);
        dialog->findChild<QDoubleSpinBox*>("margin_left")->setValue(25.0);
        dialog->findChild<QDoubleSpinBox*>("margin_top")->setValue(12.5);
        Screenshot(*dialog, "print_setup");
        dialog->accept();
    });
    frame->findChild<QAction*>(QString("cmd_%1").arg(ID_FILE_PRINT_SETUP))->trigger();
    // The result is copied and the printer restored before any ASSERT, which could end the test
    // early and leave later tests with Letter paper in landscape.
    const QPageLayout after = printer.pageLayout();
    printer.setPageLayout(before);
    printer.setOutputFormat(format);
    ASSERT_TRUE(shown);
    EXPECT_EQ(after.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(after.orientation(), QPageLayout::Landscape);
    // Read in millimetres whatever unit the layout uses, to match the 25.0 and 12.5 typed into the
    // dialog.
    EXPECT_DOUBLE_EQ(after.margins(QPageLayout::Millimeter).left(), 25.0);
    EXPECT_DOUBLE_EQ(after.margins(QPageLayout::Millimeter).top(), 12.5);
}

}  // namespace
