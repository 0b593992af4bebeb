/*
 * Nests a vertical splitter inside a horizontal one and puts the three panes in them. Every
 * refresh or update goes on to all three panes, which keep no link to one another here.
 */
#include "app/views/splitter_view.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "app/core/commands/view_slots.h"
#include "app/views/slot_views.h"

namespace {

constexpr int LEFT_COLUMN_WIDTH = 370;
constexpr int TOP_ROW_HEIGHT = 300;

}  // namespace

CSplitterView::CSplitterView(CVexilDoc& document, QWidget* parent) : CVexilView(document, parent)
{
    auto* outer = new QSplitter(Qt::Horizontal, this);
    auto* inner = new QSplitter(Qt::Vertical, outer);
    m_Panes[0] = CreateSlotView(SLOT_TOURNAMENT, document, inner);
    m_Panes[1] = CreateSlotView(SLOT_RESULTS, document, inner);
    m_Panes[2] = CreateSlotView(SLOT_PLAYERS, document, outer);
    inner->addWidget(m_Panes[0]);
    inner->addWidget(m_Panes[1]);
    outer->addWidget(inner);
    outer->addWidget(m_Panes[2]);
    for (QSplitter* splitter : {outer, inner})
        splitter->setChildrenCollapsible(false);
    // The left column starts at 370 against 740 for the players.
    outer->setSizes({LEFT_COLUMN_WIDTH, 2 * LEFT_COLUMN_WIDTH});
    inner->setSizes({TOP_ROW_HEIGHT, TOP_ROW_HEIGHT});
    // Only the players pane has a stretch factor, so it takes the extra width when the window
    // grows.
    outer->setStretchFactor(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(outer);
}

void CSplitterView::RefreshView()
{
    // Indices follow the layout, not the refresh order: players (2) come before results (1).
    for (const int pane : {0, 2, 1})
        m_Panes[pane]->RefreshView();
}

void CSplitterView::OnUpdate(int hint)
{
    for (const int pane : {0, 2, 1})
        m_Panes[pane]->OnUpdate(hint);
}
