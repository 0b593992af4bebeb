#pragma once
// The player lists of the card and title views: one row per player, picked one at a time;
// re-sorting moves the rows, which keep their texts, and the current row stays current.
#include <vector>

class CPlayer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

QTreeWidget* NewPlayerRows(QWidget* parent, const char* name);

// Puts the list's rows in the order of players, without signals; playerOf reads a row's player.
void OrderPlayerRows(QTreeWidget& list, const std::vector<CPlayer*>& players,
                     CPlayer* (*playerOf)(const QTreeWidgetItem* item));
