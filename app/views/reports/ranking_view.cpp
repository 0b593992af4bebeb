/*
 * Shows one text report in a scrolling pane and prints, copies or exports it. The text lives in a
 * report buffer shared with other views, so drawing, printing and copying each call RefreshView
 * first and then read from that buffer. Changing an option only asks for a repaint, and
 * DrawReportOnScreen regenerates the report with the options as they are then. Export instead
 * hands the kind and options to the document. Screen and printer share the drawing of a line but
 * work out their own font size and line positions.
 */
#include "app/views/reports/ranking_view.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>

#include <algorithm>

#include "app/core/commands/command_ids.h"
#include "app/core/views.h"
#include "app/core/doc/vexil_doc.h"
#include "reports/make_report.h"
#include "reports/report_buffer.h"
#include "reports/report_kind.h"
#include "app/views/print_settings.h"
#include "app/views/qt_text.h"
#include "app/views/reports/report_font.h"
#include "app/views/reports/reports_view.h"
#include "tournament/globals.h"

namespace {

constexpr int kScreenFontHeight = 12;

// Characters of two fifteenths of an inch, smaller where the longest line would not fit across.
int PrintFontHeight(QPrinter& printer, int longest, int pageWidth)
{
    const int height = 2 * printer.resolution() / 15;
    const sReportFontMetrics metrics = ReportFontMetrics(ReportFont(height), &printer);
    // One character is left free on either side of the longest line. At 600 dpi the height starts
    // at 80; 120 characters of 48 pixels need 122 * 48 = 5856, so on a page 4800 wide it drops to
    // 80 * 4800 / 5856 = 65.
    const int needed = (longest + 2) * metrics.charWidth;
    if (needed <= pageWidth)
        return height;
    return std::max(1, height * pageWidth / needed);
}

void DrawLine(QPainter& painter, const QRect& cell, int line)
{
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine,
                     ToQString(GetReportLine(line)));
}

}  // namespace

CRankingView::CRankingView(CVexilDoc& document, int kind, QWidget* parent)
    : CVexilView(document, parent), m_nKind(kind)
{
    m_Title = new QLabel(this);
    m_Title->setObjectName("ctl_1063");
    QFont titleFont = m_Title->font();
    titleFont.setBold(true);
    m_Title->setFont(titleFont);
    m_CheckBox = new QCheckBox(this);
    m_CheckBox->setObjectName("ctl_1149");
    m_RoundLabel = new QLabel("Start report at round:", this);
    m_RoundLabel->setObjectName("ctl_1259");
    m_RoundBox = new QComboBox(this);
    m_RoundBox->setObjectName("ctl_1006");
    m_RoundLabel->setBuddy(m_RoundBox);
    m_Pane = new CReportsView(*this);

    auto* header = new QHBoxLayout;
    header->addWidget(m_Title);
    header->addSpacing(16);
    header->addWidget(m_CheckBox);
    header->addSpacing(16);
    header->addWidget(m_RoundLabel);
    header->addWidget(m_RoundBox);
    header->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(m_Pane, 1);

    // clicked is emitted for the user's clicks but not for setChecked, so ticking the box from
    // code doesn't repaint the pane.
    connect(m_CheckBox, &QCheckBox::clicked, this, [this] {
        if (m_nKind == REPORT_RANKING || m_nKind == REPORT_SHORT_RANKING || m_nKind == REPORT_FIDE_RATING)
            RepaintPane();
    });
    connect(m_RoundBox, &QComboBox::currentIndexChanged, this, [this] {
        if (m_nKind == REPORT_FIDE_RATING)
            RepaintPane();
    });
    FillRoundBox();
    SetUpControls();
}

CRankingView::~CRankingView() = default;

void CRankingView::FillRoundBox()
{
    const int rounds = std::clamp<int>(g_RoundCount, 0, MAX_ROUNDS);
    // An unchanged number of rounds leaves the box and its choice alone.
    if (m_RoundBox->count() == rounds)
        return;
    const int selected = std::max(0, m_RoundBox->currentIndex());
    // Clearing and refilling would otherwise emit currentIndexChanged and ask for repaints midway.
    const QSignalBlocker blocker(m_RoundBox);
    m_RoundBox->clear();
    for (int round = 1; round <= rounds; ++round)
        m_RoundBox->addItem(QString::number(round));
    // The old choice is kept if it still exists: round 9 (index 8) becomes round 7 (index 6) when
    // 7 rounds remain. With no rounds the index is -1, nothing selected.
    m_RoundBox->setCurrentIndex(std::min(selected, rounds - 1));
}

void CRankingView::SetUpControls()
{
    m_Title->setText(ReportViewKind(m_nKind).title);
    const bool ranking = m_nKind == REPORT_RANKING;
    const bool fideReport = m_nKind == REPORT_FIDE_RATING;
    if (ranking)
        m_CheckBox->setText("Show short report");
    if (fideReport)
        m_CheckBox->setText("Display (old) TRF06");
    m_CheckBox->setVisible(ranking || fideReport);
    m_RoundLabel->setVisible(fideReport);
    m_RoundBox->setVisible(fideReport);
}

void CRankingView::Regenerate()
{
    const CTournament& tournament = GetDocument().Tournament();
    const bool checked = m_CheckBox->isChecked();
    if (m_nKind == REPORT_FIDE_RATING) {
        // The index is passed as it is, so round 1 goes in as 0; an empty box has index -1, which
        // becomes 0 as well.
        MakeReport(tournament, REPORT_FIDE_RATING, std::max(0, m_RoundBox->currentIndex()), checked);
        return;
    }
    const int kind = m_nKind == REPORT_RANKING && checked ? REPORT_SHORT_RANKING : m_nKind;
    MakeReport(tournament, kind, 0, false);
}

void CRankingView::RefreshView()
{
    SetUpControls();
    Regenerate();
}

void CRankingView::RepaintPane()
{
    m_Pane->viewport()->update();
}

void CRankingView::OnUpdate(int hint)
{
    // The planned rounds may have changed: the start-round box offers them all.
    FillRoundBox();
    // A hidden view can wait, as its text is regenerated when it is next drawn. Even if the hint
    // forces a repaint, DrawReportOnScreen returns early while the view is hidden.
    if (hint == HINT_FORCED_PAIR || IsShown())
        RepaintPane();
}

bool CRankingView::IsShown() const
{
    const int slot = ReportViewKind(m_nKind).viewSlot;
    return slot == NO_VIEW_SLOT || GetDocument().Views().IsViewShown(slot);
}

void CRankingView::DrawReportOnScreen(QPainter& painter, const QRect& exposed)
{
    // Returning before RefreshView leaves the shared buffer as it is while this view is hidden.
    if (!IsShown())
        return;
    RefreshView();
    const sReportExtent extent = GetReportExtent();
    const QFont font = ReportFont(kScreenFontHeight);
    painter.setFont(font);
    const sReportFontMetrics metrics = ReportFontMetrics(font, painter.device());
    const int cw = metrics.charWidth;
    const int L = metrics.lineHeight;
    m_Pane->SetContentSize(QSize((extent.longest + 2) * cw, extent.lines * L));
    // Only rows that touch the exposed area are drawn: with 15-pixel lines, an area from y 30 to
    // 74 gives rows 2 to 4. An empty report makes last -1, and the loop doesn't run.
    const int first = std::max(0, exposed.top() / L);
    const int last = std::min(extent.lines - 1, exposed.bottom() / L);
    for (int k = first; k <= last; ++k) {
        const QRect cell(cw, k * L, (extent.longest + 1) * cw, L);
        if (cell.intersects(exposed))
            DrawLine(painter, cell, k);
    }
}

void CRankingView::SetPrintOrientation(QPrinter& printer)
{
    RefreshView();
    printer.setPageOrientation(IsLandscapeReport(GetReportExtent()) ? QPageLayout::Landscape : QPageLayout::Portrait);
}

sReportPageLayout CRankingView::PrintReport(QPrinter& printer)
{
    RefreshView();
    const sReportExtent extent = GetReportExtent();
    // Drawing stops at this count rather than at extent.lines, which the screen uses.
    const int printedLines = PrintedLineCount(ReportText());
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QFont font = ReportFont(PrintFontHeight(printer, extent.longest, page.width()));
    const sReportFontMetrics metrics = ReportFontMetrics(font, &printer);
    const int cw = metrics.charWidth;
    const int L = metrics.lineHeight;
    // Counts lines left blank at the top of the page: they are taken off the lines that fit and
    // added to each line's position below. With room for 60 lines and a margin of 4, 56 are passed
    // to the layout. A negative setting counts as 0.
    const int margin = std::max(0, GetDocument().Session().m_PrintLeftMargin);
    const sReportPageLayout layout = ReportPageLayout(extent, printedLines, page.height() / L - margin);

    const auto [firstPage, lastPage] = PrintedPages(printer, layout.pageCount);
    QPainter painter(&printer);
    painter.setFont(font);
    for (int pageNumber = firstPage; pageNumber <= lastPage; ++pageNumber) {
        if (pageNumber > firstPage)
            printer.newPage();
        for (int k = 0; k < layout.linesPerPage; ++k) {
            const int line = (pageNumber - 1) * layout.linesPerPage + k;
            if (line >= printedLines)
                break;
            DrawLine(painter, QRect(cw, (margin + k) * L, (extent.longest + 1) * cw, L), line);
        }
    }
    return layout;
}

bool CRankingView::CopyReportToClipboard()
{
    RefreshView();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;
    clipboard->setText(ToQString(ReportText()));
    return true;
}

void CRankingView::OnExport()
{
    const bool checked = m_CheckBox->isChecked();
    // The kind comes from EffectiveReportKind, which is also given the player count, and not from
    // the choice made in Regenerate.
    const int kind = EffectiveReportKind(m_nKind, checked, g_PlayerCount);
    const int startRound = m_nKind == REPORT_FIDE_RATING ? std::max(0, m_RoundBox->currentIndex()) : 0;
    GetDocument().SaveReportAs(kind, startRound, checked);
}

// The caller owns the menu although the view is also its parent, so the pointer has to be released
// before the view is destroyed.
std::unique_ptr<QMenu> CRankingView::BuildContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    const auto add = [this, &menu](const char* text, int id) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString("cmd_%1").arg(id));
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    };
    add("Print Preview...", ID_FILE_PRINT_PREVIEW);
    add("Print List...", ID_FILE_PRINT);
    menu->addSeparator();
    add("Copy to Clipboard", ID_EDIT_COPY);
    add("Export...", ID_EXPORT);
    return menu;
}

void CRankingView::ShowContextMenu(const QPoint& globalPosition)
{
    BuildContextMenu()->exec(globalPosition);
}

void CRankingView::contextMenuEvent(QContextMenuEvent* event)
{
    ShowContextMenu(event->globalPos());
}

void CRankingView::OnPrint()
{
    // Set before the dialog opens, so that it starts with this orientation; PrintReport reads the
    // page from the printer afterwards and so follows a change made there.
    SetPrintOrientation(ApplicationPrinter());
    PrintWithDialog(this, [this](QPrinter& printer) { PrintReport(printer); });
}

void CRankingView::OnPrintPreview()
{
    SetPrintOrientation(ApplicationPrinter());
    PreviewPrintJob(this, [this](QPrinter& printer) { PrintReport(printer); });
}

void CRankingView::OnHelp()
{
    const sReportViewKind kind = ReportViewKind(m_nKind);
    // A report with a help context but no topic sends an empty topic, which stands for the index;
    // one with neither sends nothing.
    if (!kind.helpTopic.empty() || kind.helpContext != 0)
        emit HelpRequested(QString::fromStdString(kind.helpTopic));
}

bool CRankingView::HandlesViewCommand(int id) const
{
    return id == ID_FILE_PRINT || id == ID_FILE_PRINT_PREVIEW || id == ID_EDIT_COPY || id == ID_EXPORT;
}

bool CRankingView::OnCommand(int id)
{
    switch (id) {
    case ID_EDIT_COPY:
        CopyReportToClipboard();
        return true;
    case ID_EXPORT:
        OnExport();
        return true;
    case ID_FILE_PRINT:
        OnPrint();
        return true;
    case ID_FILE_PRINT_PREVIEW:
        OnPrintPreview();
        return true;
    case ID_HELP_FINDER:
        OnHelp();
        return true;
    default:
        return false;
    }
}
