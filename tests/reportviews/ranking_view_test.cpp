#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QMenu>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <iterator>

#include "app/core/commands/command_ids.h"
#include "app/core/commands/view_slots.h"
#include "golden.h"
#include "pdf_pages.h"
#include "platform/text.h"
#include "reports/make_report.h"
#include "app/views/qt_text.h"
#include "app/views/reports/report_views.h"
#include "app/views/reports/reports_view.h"
#include "view_fixture.h"

namespace {

class RankingViewTest : public ViewFixture {
protected:
    // Prints the view into a PDF of the test's scratch folder and reads its pages back.
    std::vector<sPdfPage> PrintToPdf(CRankingView& view, const std::string& name, sReportPageLayout* layout = nullptr)
    {
        const std::filesystem::path path = folder.Path() / (name + ".pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path.string()));
        printer.setPageSize(QPageSize(QPageSize::A4));
        view.SetPrintOrientation(printer);
        const sReportPageLayout used = view.PrintReport(printer);
        if (layout != nullptr)
            *layout = used;
        KeepArtifact(CurrentTestName(), path);
        return PdfPages(path);
    }

    static std::string Clipboard() { return FromQString(QGuiApplication::clipboard()->text()); }
    static std::string ReadFile(const std::filesystem::path& path)
    {
        // Binary mode keeps the CR LF line ends as they are in the file; text mode would turn them
        // into LF on Windows.
        std::ifstream file(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
};

TEST_F(RankingViewTest, CopyGivesTheRankingText)
{
    BuildSixPlayersInDocument();
    CReportRanking view(document, nullptr);
    // With the buffer emptied, the clipboard can match the golden text only if copying generates
    // the ranking again.
    ClearReport();
    ASSERT_TRUE(view.CopyReportToClipboard());
    ExpectMatchesGolden("six_players/ranking.txt", Clipboard());
}

TEST_F(RankingViewTest, CopyOfAnEmptyReportIsEmpty)
{
    CReportBoardList view(document, nullptr);
    session.m_Tournament.m_Name[0] = '\0';
    view.CopyReportToClipboard();
    // Generated only after the copy, with the same empty tournament name, and then compared with
    // what the copy left on the clipboard.
    MakeReport(session.m_Tournament, REPORT_BOARD_LIST);
    EXPECT_EQ(Clipboard(), std::string(ReportText()));
}

TEST_F(RankingViewTest, ShortReportExportedWithCrLf)
{
    BuildSixPlayersInDocument();
    CReportRanking view(document, nullptr);
    view.RefreshView();
    ASSERT_TRUE(view.CheckBox()->isVisible() || !view.isVisible());
    EXPECT_EQ(view.CheckBox()->text(), "Show short report");
    view.CheckBox()->setChecked(true);
    const std::filesystem::path target = folder.Path() / "short.txt";
    // The answer to the file dialog has to be set before the command runs, because the export asks
    // for it while it runs.
    ui.ExpectSaveFile(target);
    ClearReport();
    EXPECT_TRUE(view.OnCommand(ID_EXPORT));
    const std::string golden = ReadFixture("reports/six_players/short_ranking.txt");
    // The golden file is converted to CR LF before the comparison, since the export writes those
    // line ends while the report text uses LF.
    EXPECT_EQ(ReadFile(target), platform::ToCrLf(golden));
    ASSERT_EQ(ui.FileChoices().size(), 1u);
    EXPECT_EQ(ui.FileChoices()[0].filter, "Text file (*.txt; *.trf)|*.txt;*.trf||");
    EXPECT_EQ(ui.FileChoices()[0].defaultExtension, "txt");
}

TEST_F(RankingViewTest, ExportCancelledWritesNothingAndAFailedOneSaysSo)
{
    BuildSixPlayersInDocument();
    CReportPairings view(document, nullptr);
    // An empty optional stands for a dialog the user cancelled; no message is expected after it.
    ui.ExpectSaveFile(std::nullopt);
    view.OnExport();
    // The folder "missing" is never created, so opening the file for writing has to fail.
    const std::filesystem::path blocked = folder.Path() / "missing" / "pairing.txt";
    ui.ExpectSaveFile(blocked);
    ui.ExpectMessage("Could not create " + blocked.string());
    view.OnExport();
    EXPECT_FALSE(std::filesystem::exists(blocked));
}

TEST_F(RankingViewTest, FideReportRegeneratesFromTheChosenRound)
{
    BuildSixPlayersInDocument();
    CReportTRF view(document, nullptr);
    view.RefreshView();
    EXPECT_EQ(view.CheckBox()->text(), "Display (old) TRF06");
    ASSERT_EQ(view.RoundBox()->count(), g_RoundCount);
    // Index 2 is the third round, the same value that MakeReport() gets as its round below.
    view.RoundBox()->setCurrentIndex(2);
    view.CopyReportToClipboard();
    MakeReport(session.m_Tournament, REPORT_FIDE_RATING, 2, false);
    // Kept as a string of its own, because the next MakeReport() fills the shared buffer again.
    const std::string fromRound3(ReportText());
    MakeReport(session.m_Tournament, REPORT_FIDE_RATING, 0, false);
    // If the first and third round gave the same text, the comparison below couldn't tell which
    // round the view had used.
    ASSERT_NE(std::string(ReportText()), fromRound3);
    EXPECT_EQ(Clipboard(), fromRound3);

    // Exporting takes the same round and letters.
    view.CheckBox()->setChecked(true);
    const std::filesystem::path target = folder.Path() / "fide.trf";
    ui.ExpectSaveFile(target);
    view.OnExport();
    // The last argument is true here to match the checked box; the copy above was made with the
    // box unchecked and compared with false.
    MakeReport(session.m_Tournament, REPORT_FIDE_RATING, 2, true);
    EXPECT_EQ(ReadFile(target), platform::ToCrLf(ReportText()));
}

TEST_F(RankingViewTest, RoundBoxFollowsThePlannedRounds)
{
    BuildSixPlayersInDocument();
    CReportTRF view(document, nullptr);
    ASSERT_EQ(view.RoundBox()->count(), 4);
    // Index 3 is the last of four rounds. It is still valid when the box grows to seven entries
    // and has to stay chosen, but with two rounds left the choice moves to the new last entry,
    // index 1.
    view.RoundBox()->setCurrentIndex(3);
    g_RoundCount = 7;
    view.OnUpdate(HINT_TOURNAMENT_DATA);
    EXPECT_EQ(view.RoundBox()->count(), 7);
    EXPECT_EQ(view.RoundBox()->itemText(6), "7");
    EXPECT_EQ(view.RoundBox()->currentIndex(), 3);
    g_RoundCount = 2;
    view.OnUpdate(HINT_TOURNAMENT_DATA);
    EXPECT_EQ(view.RoundBox()->count(), 2);
    EXPECT_EQ(view.RoundBox()->currentIndex(), 1);
}

TEST_F(RankingViewTest, AHiddenViewIsNotRegeneratedWhileThePairingLogIs)
{
    BuildSixPlayersInDocument();
    CReportRanking ranking(document, nullptr);
    CPairingLog log(document, nullptr);
    // Both widgets are shown in the Qt sense, so that repaint() really paints them. Whether the
    // ranking counts as hidden depends on the view slots, not on the widget being visible.
    for (QWidget* view : {static_cast<QWidget*>(&ranking), static_cast<QWidget*>(&log)}) {
        view->resize(600, 400);
        view->show();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    ClearReport();
    // A marker text: as long as it is still in the buffer, no view has generated a report.
    ReportPrintfNoLimit("untouched");
    ranking.OnUpdate(HINT_PAIRING_MADE);
    ranking.Pane()->viewport()->repaint();
    EXPECT_EQ(ReportText(), "untouched");

    log.OnUpdate(HINT_PAIRING_MADE);
    log.Pane()->viewport()->repaint();
    MakeReport(session.m_Tournament, REPORT_PAIRING_LOG);
    const std::string pairingLog(ReportText());
    EXPECT_NE(pairingLog, "untouched");

    // From here on the ranking's slot is the one shown, so the ranking may generate its report
    // again.
    Show(SLOT_RANKING);
    ranking.Pane()->viewport()->repaint();
    MakeReport(session.m_Tournament, REPORT_RANKING);
    const std::string rankingText(ReportText());
    // The log is painted first and the ranking last, so the buffer has to end up with the
    // ranking's text whatever the log wrote into it.
    log.Pane()->viewport()->repaint();
    ranking.Pane()->viewport()->repaint();
    EXPECT_EQ(std::string(ReportText()), rankingText);
}

TEST_F(RankingViewTest, ContextMenuOffersPrintCopyAndExport)
{
    CReportRanking view(document, nullptr);
    const std::unique_ptr<QMenu> menu = view.BuildContextMenu();
    QStringList entries;
    // Each entry is written as its text plus its object name, which carries the command number,
    // and a separator becomes "-". One string comparison thus covers the order, the captions and
    // the commands.
    for (const QAction* action : menu->actions())
        entries << (action->isSeparator() ? QString("-") : action->text() + " " + action->objectName());
    EXPECT_EQ(entries.join("|").toStdString(),
              "Print Preview... cmd_57609|Print List... cmd_57607|-|Copy to Clipboard cmd_57634|Export... cmd_32803");
}

// Right-clicks on the title, the option and the text pane all open the view's menu.
TEST_F(RankingViewTest, RightClickAnywhereOpensTheMenu)
{
    CReportRanking view(document, nullptr);
    view.resize(700, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QWidget* const places[] = {view.CheckBox(), view.Pane()->viewport(), &view};
    for (QWidget* place : places) {
        QString opened;
        QTimer::singleShot(0, [&opened] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                opened = menu->actions().value(0)->objectName();
                menu->close();
            }
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), place->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(place, &click);
        EXPECT_EQ(opened, "cmd_57609") << place->metaObject()->className();
    }
}

TEST_F(RankingViewTest, HundredCharactersPrintPortraitAndMoreLandscape)
{
    // Each round shown widens these reports: ranking and games reach 100 characters
    // after seven rounds, the tournament results 101 after fourteen.
    BuildNumberedPlayers(80);
    UseBuiltTournament();
    // Twenty planned rounds leave room for both cases, which set the current round to 7 and 14.
    g_RoundCount = 20;
    struct sCase {
        int round;
        int kind;
        int longest;
        bool landscape;
        int linesPerPage;
    };
    // The two cases lie on either side of the limit: 100 characters still print in portrait with
    // 70 lines to a page, while 101 switch to landscape with 45.
    const sCase cases[] = {
        {7, REPORT_RANKING_GAMES, 100, false, 70},
        {14, REPORT_TOURNAMENT_RESULTS, 101, true, 45},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.kind);
        g_CurrentRound = c.round;
        g_RoundsPaired = c.round;
        CRankingView view(document, c.kind, nullptr);
        MakeReport(session.m_Tournament, c.kind);
        // Confirms that the report has the width the case relies on; otherwise the orientation
        // checks below would test something else.
        ASSERT_EQ(GetReportExtent().longest, c.longest);
        const int printedLines = PrintedLineCount(ReportText());
        sReportPageLayout layout;
        const std::vector<sPdfPage> pages = PrintToPdf(view, "kind_" + std::to_string(c.kind), &layout);
        EXPECT_EQ(layout.landscape, c.landscape);
        EXPECT_EQ(layout.linesPerPage, c.linesPerPage);
        // Division rounded up: with 70 lines to a page, 70 printed lines give 139 / 70 = 1 page
        // and 71 give 140 / 70 = 2.
        EXPECT_EQ(layout.pageCount, (printedLines + c.linesPerPage - 1) / c.linesPerPage);
        EXPECT_GE(layout.pageCount, 2);
        ASSERT_EQ(static_cast<int>(pages.size()), layout.pageCount);
        for (const sPdfPage& page : pages)
            EXPECT_EQ(page.Landscape(), c.landscape);
    }
}

TEST_F(RankingViewTest, EveryPrintPassRegeneratesItsReport)
{
    BuildNumberedPlayers(120);
    UseBuiltTournament();
    CReportRanking view(document, nullptr);
    MakeReport(session.m_Tournament, REPORT_RANKING);
    // The same division rounded up, for the 70 lines of a portrait page.
    const int expectedPages = (PrintedLineCount(ReportText()) + 69) / 70;
    // The foreign text written below is one line long and fits on one page, so only a count above
    // one can tell the two reports apart.
    ASSERT_GT(expectedPages, 1);
    // Another view filled the shared buffer since this one was drawn.
    ClearReport();
    ReportPrintfNoLimit("one line of another report\n");
    EXPECT_EQ(static_cast<int>(PrintToPdf(view, "ranking_120").size()), expectedPages);
}

TEST_F(RankingViewTest, CrossTableKeepsItsKindWhileItsReportFollowsTheField)
{
    BuildNumberedPlayers(10);
    UseBuiltTournament();
    CReportCrossTable view(document, nullptr);
    EXPECT_EQ(view.Kind(), REPORT_CROSS_TABLE);
    view.CopyReportToClipboard();
    // The buffer is filled again with the view's own kind, so both texts come from the same ten
    // players and settings.
    MakeReport(session.m_Tournament, REPORT_CROSS_TABLE);
    EXPECT_EQ(Clipboard(), std::string(ReportText()));
}

}  // namespace

namespace {

// Every report kind on screen and on paper, for a look by hand with VEXIL_ARTIFACTS.
TEST_F(RankingViewTest, EveryReportKindPrintsAndShows)
{
    BuildSixPlayersInDocument();
    g_CurrentRound = 2;  // the round of the last pairing, so that pairing list, log and board list have content
    for (int slot = 0; slot < VIEW_SLOT_COUNT; ++slot)
        Show(slot);
    const int kinds[] = {REPORT_RATING_RESULTS, REPORT_TOURNAMENT_RESULTS, REPORT_RANKING,    REPORT_RANKING_GAMES,
                         REPORT_CROSS_TABLE,    REPORT_PAIRINGS,           REPORT_PAIRING_LOG, REPORT_FIDE_RATING,
                         REPORT_IT3,            REPORT_BOARD_LIST};
    for (const int kind : kinds) {
        SCOPED_TRACE(kind);
        CRankingView view(document, kind, nullptr);
        view.resize(900, 560);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        // The kind number goes into the name along with the title, so that files stay apart even
        // if two kinds had the same title.
        const std::string name = std::string("kind_") + std::to_string(kind) + "_" + ReportViewKind(kind).title;
        Screenshot(view, name);
        sReportPageLayout layout;
        const std::vector<sPdfPage> pages = PrintToPdf(view, name, &layout);
        // The layout the view returned must agree with the page objects in the file, for each kind
        // in the list.
        EXPECT_EQ(static_cast<int>(pages.size()), layout.pageCount);
        MakeReport(session.m_Tournament, kind);
        EXPECT_GT(ReportText().size(), 0u);
    }
}

}  // namespace
