#include "app/views/player_rows.h"

#include <QSignalBlocker>
#include <QTreeWidget>

QTreeWidget* NewPlayerRows(QWidget* parent, const char* name)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    return list;
}

void OrderPlayerRows(QTreeWidget& list, const std::vector<CPlayer*>& players,
                     CPlayer* (*playerOf)(const QTreeWidgetItem* item))
{
    const QSignalBlocker blocker(&list);
    const CPlayer* const selected = playerOf(list.currentItem());
    std::vector<QTreeWidgetItem*> items;
    while (list.topLevelItemCount() > 0)
        items.push_back(list.takeTopLevelItem(0));
    for (const CPlayer* player : players)
        for (QTreeWidgetItem*& item : items)
            if (item != nullptr && playerOf(item) == player) {
                list.addTopLevelItem(item);
                if (player == selected)
                    list.setCurrentItem(item);
                item = nullptr;
                break;
            }
}
