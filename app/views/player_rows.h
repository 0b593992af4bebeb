#pragma once
// The player lists of the card and title views: one row per player, picked one at a time;
// re-sorting moves the rows, which keep their texts, and the current row stays current.
#include <QVariant>

#include <vector>

class CPlayer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

QTreeWidget* NewPlayerRows(QWidget* parent, const char* name);

// A player as the data of a row or of a line of a player box, and back.
QVariant PlayerData(const CPlayer* player);
CPlayer* PlayerFromData(const QVariant& data);
// The player a row carries in its first column; null for no row.
CPlayer* RowPlayer(const QTreeWidgetItem* item);
void SetRowPlayer(QTreeWidgetItem& item, const CPlayer* player);

// Puts the list's rows in the order of players, without signals.
void OrderPlayerRows(QTreeWidget& list, const std::vector<CPlayer*>& players);
