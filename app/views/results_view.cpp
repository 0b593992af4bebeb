/*
 * Lists the pairings and results of the round in g_CurrentRound. RefreshView fetches the rows into
 * m_Rows, and FillRows turns them into texts for the list. m_Rows is the master copy: sorting
 * reorders it and refills the list, the selection is looked up in it, and the Excel export
 * receives it in the order shown. Printing works from the list widget and the caption instead, so
 * both must be filled first.
 */
#include "app/views/results_view.h"

#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPrinter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/core/commands/command_ids.h"
#include "app/core/list_print_layout.h"
#include "app/core/pairing_sheet/pairing_sheet_columns.h"
#include "app/core/results/results_view_rows.h"
#include "app/core/doc/vexil_doc.h"
#include "app/sheets/pairing/pairing_player_list.h"
#include "app/views/print_list.h"
#include "app/views/print_settings.h"
#include "app/views/qt_text.h"
#include "tournament/tournament.h"

CResultsView::CResultsView(CVexilDoc& document, QWidget* parent) : CVexilView(document, parent)
{
    m_Caption = new QLabel(this);
    m_Caption->setObjectName(QStringLiteral("ctl_1235"));
    m_List = new QTreeWidget(this);
    m_List->setObjectName(QStringLiteral("ctl_1018"));
    m_List->setRootIsDecorated(false);
    m_List->setAllColumnsShowFocus(true);
    m_List->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList headers;
    for (const sListColumn& column : g_ResultsViewColumns.columns)
        headers << QString::fromLatin1(column.name);
    m_List->setHeaderLabels(headers);
    for (int c = 0; c < static_cast<int>(g_ResultsViewColumns.columns.size()); ++c)
        m_List->setColumnWidth(c, g_ResultsViewColumns.columns[c].width);
    m_List->header()->setSectionsClickable(true);
    connect(m_List->header(), &QHeaderView::sectionClicked, this, &CResultsView::OnHeaderClicked);
    m_List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_List, &QWidget::customContextMenuRequested, this, &CResultsView::ShowContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_Caption);
    layout->addWidget(m_List, 1);
    RefreshView();
}

void CResultsView::RefreshView()
{
    const CTournament& tournament = GetDocument().Tournament();
    const int r = g_CurrentRound;
    const CDate date = tournament.GetRoundDate(r);
    // Only a full date has the year, month and day that QDate needs; any other kind passes an
    // empty text to the caption.
    const QString localDate = date.GetKind() == DATE_FULL
                                  ? QLocale().toString(QDate(date.GetYear(), date.GetMonth(), date.GetDay()),
                                                       QLocale::ShortFormat)
                                  : QString();
    m_Caption->setText(ToQString(ResultsViewCaption(tournament, r, FromQString(localDate))));
    m_Rows = ResultsViewRows(tournament, r);
    FillRows();
}

void CResultsView::FillRows()
{
    std::vector<std::vector<std::string>> texts;
    for (const sResultsRow& row : m_Rows)
        texts.push_back(ResultsRowCells(GetDocument().Tournament(), row));
    FillTextRows(*m_List, texts);
}

CPlayer* CResultsView::SelectedPlayer() const
{
    const QTreeWidgetItem* item = m_List->currentItem();
    if (item == nullptr)
        return nullptr;
    // The first cell's user data holds the index into m_Rows, so the list and m_Rows must change
    // together. The range check below turns an index outside the rows into null.
    const int row = item->data(0, Qt::UserRole).toInt();
    return row >= 0 && row < static_cast<int>(m_Rows.size()) ? m_Rows[static_cast<std::size_t>(row)].player : nullptr;
}

void CResultsView::OnHeaderClicked(int column)
{
    // A second click on a column reverses it, and a new column starts ascending. As the initial
    // state is column 1 ascending, a first click on column 1 sorts descending.
    if (column == m_SortColumn) {
        m_Ascending = !m_Ascending;
    } else {
        m_SortColumn = column;
        m_Ascending = true;
    }
    // Has to be read before the sort: the selected item holds an index into the old order, which
    // would afterwards name a different row.
    const CPlayer* selected = SelectedPlayer();
    SortResultsRows(m_Rows, column, m_Ascending);
    FillRows();
    // Refilling the list replaces its rows, so the selection is found again by player; list row i
    // shows m_Rows[i].
    for (int i = 0; selected != nullptr && i < m_List->topLevelItemCount(); ++i)
        if (m_Rows[static_cast<std::size_t>(i)].player == selected)
            m_List->setCurrentItem(m_List->topLevelItem(i));
}

void CResultsView::ShowContextMenu(const QPoint& position)
{
    QMenu menu(this);
    const struct {
        const char* text;
        int id;
    } entries[] = {{"Edit Results...", ID_EDIT_RESULTS},
                   {"Edit Pairing...", ID_EDIT_PAIRINGS},
                   {nullptr, 0},
                   {"Print Preview...", ID_FILE_PRINT_PREVIEW},
                   {"Print List...", ID_FILE_PRINT},
                   {nullptr, 0},
                   {"Export to Excel...", ID_EXPORT_EXCEL}};
    for (const auto& entry : entries) {
        // A null text stands for a separator and has no command.
        if (entry.text == nullptr) {
            menu.addSeparator();
            continue;
        }
        // Routed as from the main menu, so that the command's enable rule holds.
        QAction* action = window()->findChild<QAction*>(QStringLiteral("cmd_%1").arg(entry.id));
        // The view gets the command first; what it does not take, such as ID_EDIT_PAIRINGS, goes
        // on to the document. The id is copied into the lambda, which runs later, when the entry
        // is picked.
        QAction* item = menu.addAction(QString::fromLatin1(entry.text), this, [this, id = entry.id] {
            if (!OnCommand(id))
                GetDocument().OnCommand(id);
        });
        // A command without an action in the main window has no enable rule to follow and stays
        // available.
        item->setEnabled(action == nullptr || action->isEnabled());
    }
    // Blocks until the menu closes, which is why the menu can live on the stack. The position is
    // relative to the viewport, not to the list's frame.
    menu.exec(m_List->viewport()->mapToGlobal(position));
}

QString CResultsView::PrintTitle() const
{
    return ToQString(ListPrintTitle(FromQString(m_Caption->text()), GetDocument().Tournament().m_Name));
}

void CResultsView::PrintPages(QPrinter& printer) const
{
    PrintListPages(*m_List, printer, PrintTitle());
}

bool CResultsView::HandlesViewCommand(int id) const
{
    // Narrower than OnCommand, which also takes ID_EDIT_RESULTS and ID_EXCEL_PAIRING.
    return id == ID_FILE_PRINT || id == ID_FILE_PRINT_PREVIEW || id == ID_EXPORT_EXCEL;
}

bool CResultsView::OnCommand(int id)
{
    switch (id) {
    case ID_EDIT_RESULTS:
        // The player is null when no row is selected.
        GetDocument().OnEditResults(SelectedPlayer());
        return true;
    case ID_EXPORT_EXCEL:
    case ID_EXCEL_PAIRING:
        GetDocument().OnExcelPairing(m_Rows);
        return true;
    case ID_FILE_PRINT:
        // Print and preview share PrintPages, so both produce the same pages.
        PrintWithDialog(this, [this](QPrinter& printer) { PrintPages(printer); });
        return true;
    case ID_FILE_PRINT_PREVIEW:
        PreviewPrintJob(this, [this](QPrinter& printer) { PrintPages(printer); });
        return true;
    default:
        return false;
    }
}
