#pragma once
// Re-sorting a list of player rows in place: the rows keep their texts and the current row stays current.
#include <vector>

class CPlayer;
class QTreeWidget;
class QTreeWidgetItem;

// Puts the list's items in the order of players, without signals; playerOf reads an item's player.
void OrderPlayerItems(QTreeWidget& list, const std::vector<CPlayer*>& players,
                      CPlayer* (*playerOf)(const QTreeWidgetItem* item));
