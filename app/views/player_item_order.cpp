/*
 * Takes the rows out of the list and puts them back in the order of the given players, searching
 * the rows taken out for each player. The rows themselves are moved, so their contents stay.
 */
#include "app/views/player_item_order.h"

#include <QSignalBlocker>
#include <QTreeWidget>

void OrderPlayerItems(QTreeWidget& list, const std::vector<CPlayer*>& players,
                      CPlayer* (*playerOf)(const QTreeWidgetItem* item))
{
    const QSignalBlocker blocker(&list);
    // Read before the rows are taken out, which changes the current item.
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
                // Marks the row as used, so a player listed twice takes the next matching row.
                item = nullptr;
                break;
            }
}
