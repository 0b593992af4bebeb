/*
 * Ties each row of a single-selection list to its player by storing the player's address as an
 * integer under Qt::UserRole in column 0, which is how OrderPlayerRows finds the rows again.
 */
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

QVariant PlayerData(const CPlayer* player)
{
    // The row holds only the address and doesn't own the player, who has to outlive it.
    return QVariant::fromValue(reinterpret_cast<quintptr>(player));
}

CPlayer* PlayerFromData(const QVariant& data)
{
    return reinterpret_cast<CPlayer*>(data.value<quintptr>());
}

CPlayer* RowPlayer(const QTreeWidgetItem* item)
{
    return item != nullptr ? PlayerFromData(item->data(0, Qt::UserRole)) : nullptr;
}

void SetRowPlayer(QTreeWidgetItem& item, const CPlayer* player)
{
    item.setData(0, Qt::UserRole, PlayerData(player));
}

void OrderPlayerRows(QTreeWidget& list, const std::vector<CPlayer*>& players)
{
    const QSignalBlocker blocker(&list);
    // Read before the rows are taken out, because removing them changes the current item.
    const CPlayer* const selected = RowPlayer(list.currentItem());
    std::vector<QTreeWidgetItem*> items;
    while (list.topLevelItemCount() > 0)
        items.push_back(list.takeTopLevelItem(0));
    for (const CPlayer* player : players)
        for (QTreeWidgetItem*& item : items)
            if (item != nullptr && RowPlayer(item) == player) {
                list.addTopLevelItem(item);
                if (player == selected)
                    list.setCurrentItem(item);
                // A placed row is cleared, so a player listed twice can't claim the same row
                // again.
                item = nullptr;
                break;
            }
}
