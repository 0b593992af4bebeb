#include <QApplication>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "app/core/commands/command_ids.h"
#include "app/dialogs/dlg_page_setup.h"
#include "app/views/cards/pairing_cards_view.h"
#include "pdf_pages.h"
#include "support/scratch_folder.h"
#include "app/views/print_settings.h"
#include "app/views/reports/report_views.h"
#include "view_fixture.h"

namespace {

// The program's printer writes PDF files of the test, with the page range a previous print
// dialog left on it; the printer is handed back as it was found.
class PrintJobsTest : public ViewFixture {
protected:
    PrintJobsTest() : m_Format(ApplicationPrinter().outputFormat()), m_Layout(ApplicationPrinter().pageLayout())
    {
        QPrinter& printer = ApplicationPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
    }
    ~PrintJobsTest() override
    {
        QPrinter& printer = ApplicationPrinter();
        printer.setPrintRange(QPrinter::AllPages);
        printer.setFromTo(0, 0);
        printer.setOutputFileName(QString());
        printer.setOutputFormat(m_Format);
        printer.setPageLayout(m_Layout);
    }

    std::filesystem::path PrintTo(const std::string& name)
    {
        const std::filesystem::path path = folder.Path() / (name + ".pdf");
        ApplicationPrinter().setOutputFileName(QString::fromStdString(path.string()));
        return path;
    }

    // Runs action on the next modal window once it is shown.
    static void OnNextModal(std::function<void(QWidget&)> action)
    {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, action = std::move(action)] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            action(*modal);
        });
        poll->start();
    }
    static void AcceptPrintDialog()
    {
        OnNextModal([](QWidget& modal) { qobject_cast<QPrintDialog*>(&modal)->accept(); });
    }

    // Prints the view through its dialog as it opens; the job is one page with text on it.
    void ExpectOnePrintedPage(CVexilView& view, const std::string& name, const char* fault = "")
    {
        const std::filesystem::path pdf = PrintTo(name);
        AcceptPrintDialog();
        ASSERT_TRUE(view.OnCommand(ID_FILE_PRINT));
        ASSERT_EQ(PdfPages(pdf).size(), 1u) << name;
        EXPECT_TRUE(HasPrintedText(pdf)) << name << fault;
        KeepArtifact(CurrentTestName(), pdf);
    }

    // A page with text on it carries a font; a blank page carries none.
    static bool HasPrintedText(const std::filesystem::path& pdf)
    {
        return ReadFileBytes(pdf).find("/FontDescriptor") != std::string::npos;
    }

private:
    const QPrinter::OutputFormat m_Format;
    const QPageLayout m_Layout;
};

TEST_F(PrintJobsTest, OnePageOfCardsPrintsAfterARangeWasChosen)
{
    BuildSixPlayersInDocument();
    g_CurrentRound = 2;
    CPairingCardsView view(document, nullptr);
    ASSERT_EQ(view.PageCount(), 1);
    ExpectOnePrintedPage(view, "pairing_cards");
}

TEST_F(PrintJobsTest, AReportPrintsWholeAndLeavesNoRangeBehind)
{
    BuildSixPlayersInDocument();
    Show(4);
    CReportRanking view(document, nullptr);
    const std::filesystem::path pdf = PrintTo("ranking");
    AcceptPrintDialog();
    ASSERT_TRUE(view.OnCommand(ID_FILE_PRINT));
    EXPECT_TRUE(HasPrintedText(pdf));
    EXPECT_EQ(ApplicationPrinter().printRange(), QPrinter::AllPages);
    KeepArtifact(CurrentTestName(), pdf);
}

// As an arbiter meets it: pages 2-3 of a long ranking chosen in the dialog, then a one-page
// ranking and the pairing cards printed with the dialog as it opens.
TEST_F(PrintJobsTest, ARangeChosenInTheDialogHoldsForItsJobOnly)
{
    BuildNumberedPlayers(250);
    UseBuiltTournament();
    Show(4);
    {
        CReportRanking longRanking(document, nullptr);
        const std::filesystem::path pdf = PrintTo("ranking_pages_2_3");
        OnNextModal([](QWidget& modal) {
            modal.findChild<QRadioButton*>("printRange")->setChecked(true);
            modal.findChild<QSpinBox*>("from")->setValue(2);
            modal.findChild<QSpinBox*>("to")->setValue(3);
            qobject_cast<QPrintDialog*>(&modal)->accept();
        });
        ASSERT_TRUE(longRanking.OnCommand(ID_FILE_PRINT));
        EXPECT_EQ(PdfPages(pdf).size(), 2u);
        EXPECT_TRUE(HasPrintedText(pdf));
        KeepArtifact(CurrentTestName(), pdf);
    }

    ResetTournament();
    BuildSixPlayersInDocument();
    const char* const fault = ": the one page lay outside the range of the previous job";
    CReportRanking shortRanking(document, nullptr);
    ExpectOnePrintedPage(shortRanking, "ranking_one_page", fault);
    g_CurrentRound = 2;
    CPairingCardsView cards(document, nullptr);
    ExpectOnePrintedPage(cards, "pairing_cards", fault);
}

// The paper chosen in Print Setup is the paper of the next report and cards printed.
TEST_F(PrintJobsTest, PrintSetupChoosesThePaperOfLaterPrints)
{
    BuildSixPlayersInDocument();
    g_CurrentRound = 2;
    OnNextModal([](QWidget& modal) {
        auto* paper = modal.findChild<QComboBox*>("paper_size");
        paper->setCurrentIndex(paper->findText(QPageSize::name(QPageSize::Letter)));
        qobject_cast<QDialog*>(&modal)->accept();
    });
    CDlgPageSetup(ApplicationPrinter(), nullptr).exec();

    CReportRanking ranking(document, nullptr);
    CPairingCardsView cards(document, nullptr);
    for (CVexilView* view : std::initializer_list<CVexilView*>{&ranking, &cards}) {
        const std::filesystem::path pdf = PrintTo("letter");
        AcceptPrintDialog();
        ASSERT_TRUE(view->OnCommand(ID_FILE_PRINT));
        const std::vector<sPdfPage> pages = PdfPages(pdf);
        ASSERT_FALSE(pages.empty());
        // US Letter is 612 by 792 points.
        EXPECT_NEAR(std::min(pages[0].width, pages[0].height), 612, 1);
        EXPECT_NEAR(std::max(pages[0].width, pages[0].height), 792, 1);
    }
}

TEST_F(PrintJobsTest, APreviewDrawsEveryPage)
{
    BuildSixPlayersInDocument();
    g_CurrentRound = 2;
    CPairingCardsView view(document, nullptr);
    QPrinter::PrintRange rangeWhilePreviewed = QPrinter::PageRange;
    OnNextModal([&rangeWhilePreviewed](QWidget& modal) {
        rangeWhilePreviewed = ApplicationPrinter().printRange();
        qobject_cast<QPrintPreviewDialog*>(&modal)->reject();
    });
    ASSERT_TRUE(view.OnCommand(ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(rangeWhilePreviewed, QPrinter::AllPages);
}

}  // namespace
