/*
 * Shows the players in a sortable list under a caption, and prints or exports that list. Columns
 * come from the shared g_PlayerViewColumns table and rows from the g_Players array, and both are
 * read again on updates rather than tracked. RebuildColumns drops the rows, so BuildColumns has to
 * be followed by Fill. Printing and export work from the list as it stands, so they follow its
 * current sorting.
 */
#include "app/views/player_view.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QVBoxLayout>

#include <vector>

#include "app/core/commands/command_ids.h"
#include "app/core/list_print_layout.h"
#include "app/core/doc/vexil_doc.h"
#include "app/views/player_list_widget.h"
#include "app/sheets/players/players_sheet.h"
#include "app/views/print_list.h"
#include "platform/format.h"
#include "app/views/print_settings.h"
#include "app/views/qt_text.h"
#include "tournament/globals.h"

CPlayerView::CPlayerView(CVexilDoc& document, QWidget* parent) : CVexilView(document, parent)
{
    m_Caption = new QLabel(this);
    m_Caption->setObjectName("ctl_1235");
    // The table gets its columns before the list is made, since the list keeps a reference to it.
    BuildPlayerViewColumns();
    m_List = new CPlayerListWidget(g_PlayerViewColumns, this);
    m_List->setObjectName("ctl_1018");
    m_List->setContextMenuPolicy(Qt::DefaultContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_Caption);
    layout->addWidget(m_List, 1);
    BuildColumns();
    Fill();
}

void CPlayerView::RefreshView()
{
    Fill();
}

void CPlayerView::OnUpdate(int hint)
{
    if (hint == HINT_TOURNAMENT_DATA)
        BuildColumns();
    Fill();
}

void CPlayerView::BuildColumns()
{
    BuildPlayerViewColumns();
    m_List->RebuildColumns();
}

void CPlayerView::Fill()
{
    // PrintTitle reads this caption back, so the wording here also goes into the printed title.
    m_Caption->setText(ToQString(g_CurrentRound == 0
                                     ? std::string("Players list and ranking before first round")
                                     : platform::FormatText("Players list and ranking after round %d", g_CurrentRound)));
    // Slot 0 of g_Players is left out: with g_PlayerCount 3 this copies slots 1 to 3, and with 0
    // the list becomes empty.
    const std::vector<CPlayer*> players(g_Players + 1, g_Players + 1 + g_PlayerCount);
    m_List->Fill(players);
}

bool CPlayerView::HandlesViewCommand(int id) const
{
    return id == ID_FILE_PRINT || id == ID_FILE_PRINT_PREVIEW || id == ID_EXPORT_EXCEL;
}

bool CPlayerView::OnCommand(int id)
{
    switch (id) {
    case ID_EDIT_PLAYERS:
        // Without a selected row the sheet is opened with a null player.
        RunPlayersSheet(GetDocument(), m_List->SelectedPlayer(), window());
        return true;
    case ID_FILE_PRINT:
        OnPrint();
        return true;
    case ID_FILE_PRINT_PREVIEW:
        OnPrintPreview();
        return true;
    case ID_EXPORT_EXCEL:
    case ID_EXCEL_RANKING: {
        // The players are handed over in the rows' order, not in that of g_Players.
        const std::vector<CPlayer*> rows = m_List->RowPlayers();
        GetDocument().OnExcelRanking({rows.begin(), rows.end()});
        return true;
    }
    default:
        return CVexilView::OnCommand(id);
    }
}

QString CPlayerView::PrintTitle() const
{
    return ToQString(ListPrintTitle(FromQString(m_Caption->text()), GetDocument().Tournament().m_Name));
}

void CPlayerView::PrintPlayers(QPrinter& printer) const
{
    PrintListPages(*m_List, printer, PrintTitle());
}

void CPlayerView::OnPrint()
{
    PrintWithDialog(this, [this](QPrinter& printer) { PrintPlayers(printer); });
}

void CPlayerView::OnPrintPreview()
{
    PreviewPrintJob(this, [this](QPrinter& printer) { PrintPlayers(printer); });
}

void CPlayerView::TriggerCommand(int id)
{
    // The action is found by its object name, cmd_ followed by the id; nothing happens when the
    // window has none.
    if (auto* action = window()->findChild<QAction*>(QString("cmd_%1").arg(id)))
        action->trigger();
}

void CPlayerView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction("Edit Players...", this, [this] { OnCommand(ID_EDIT_PLAYERS); });
    menu.addSeparator();
    menu.addAction("Print Preview...", this, [this] { TriggerCommand(ID_FILE_PRINT_PREVIEW); });
    menu.addAction("Print List...", this, [this] { TriggerCommand(ID_FILE_PRINT); });
    menu.addSeparator();
    menu.addAction("Export to Excel...", this, [this] { OnCommand(ID_EXPORT_EXCEL); });
    menu.exec(event->globalPos());
}
