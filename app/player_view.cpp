/*
 * Shows the players and their ranking under a caption, and turns commands and the context menu
 * into editing, printing and export. Construction, RefreshView and OnUpdate all end in Fill, which
 * rereads the round and the players from the tournament globals. Where the columns may have
 * changed, BuildColumns runs before Fill, so that the rows are written against the current
 * columns.
 */
#include "app/player_view.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <vector>

#include "app/core/command_ids.h"
#include "app/player_list_widget.h"
#include "app/players_sheet.h"
#include "platform/format.h"
#include "reports/views/qt_text.h"
#include "tournament/globals.h"

CPlayerView::CPlayerView(CVexilDoc& document, QWidget* parent) : CVexilView(document, parent)
{
    m_Caption = new QLabel(this);
    m_Caption->setObjectName("ctl_1235");
    // The list is constructed over the shared g_PlayerViewColumns, so the table is built first.
    BuildPlayerViewColumns();
    m_List = new CPlayerListWidget(g_PlayerViewColumns, this);
    m_List->setObjectName("ctl_1018");
    // Under this policy the list gets the event first; one that it ignores passes up to
    // contextMenuEvent of this view.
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
    // Other hints keep the columns and refill only the caption and rows.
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
    m_Caption->setText(ToQString(g_CurrentRound == 0
                                     ? std::string("Players list and ranking before first round")
                                     : platform::FormatText("Players list and ranking after round %d", g_CurrentRound)));
    // Players stand in slots 1 to g_PlayerCount and slot 0 is skipped: a count of 3 copies slots
    // 1, 2 and 3, a count of 0 gives an empty list.
    const std::vector<CPlayer*> players(g_Players + 1, g_Players + 1 + g_PlayerCount);
    m_List->Fill(players);
}

bool CPlayerView::OnCommand(int id)
{
    if (id != ID_EDIT_PLAYERS)
        return CVexilView::OnCommand(id);
    RunPlayersSheet(GetDocument(), m_List->SelectedPlayer(), window());
    return true;
}

void CPlayerView::TriggerCommand(int id)
{
    // The action is found by its object name anywhere below the window, id 100 as "cmd_100"; when
    // there is none, nothing happens.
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
    menu.addAction("Export to Excel...", this, [this] { TriggerCommand(ID_EXPORT_EXCEL); });
    menu.exec(event->globalPos());
}
