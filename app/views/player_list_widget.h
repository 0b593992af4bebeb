#pragma once
// The list control of every player list: the columns of a column table, the player in
// each row's data, and sorting on a click on a column heading (never Qt's own sorting,
// which would move rows while they are filled or edited).
#include <QTreeWidget>

#include <span>
#include <vector>

#include "reports/list_column_table.h"

class CPlayer;

class CPlayerListWidget : public QTreeWidget {
    Q_OBJECT
public:
    // The table's columns and sort state outlive the list; it keeps a reference.
    CPlayerListWidget(sListColumnTable& table, QWidget* parent = nullptr);

    // Headings and widths from the table; the rows are dropped.
    void RebuildColumns();
    // One row per player, in this order, then sorted by the table's sort state.
    void Fill(std::span<CPlayer* const> players);
    // A row for a player behind the others, unsorted.
    void AppendPlayer(CPlayer* player);
    // Writes every cell of a row again.
    void RefreshRow(int row);
    // Writes every cell of every row again, keeping the rows' order.
    void RefreshAll();
    // Orders the rows by the table's sort state; the selected player stays selected.
    void Sort();
    // Moves the selected row up (-1) or down (+1); false at the end of the list.
    bool MoveSelected(int step);

    CPlayer* PlayerAt(int row) const;
    int RowOf(const CPlayer* player) const;
    // The selected row's player; null when no row is selected.
    CPlayer* SelectedPlayer() const;
    int SelectedRow() const;
    // Selects, focuses and shows the row; -1 clears the selection.
    void SelectRow(int row);
    // The players in the rows' order.
    std::vector<CPlayer*> RowPlayers() const;
    const sListColumnTable& Table() const { return m_Table; }

private:
    void HeadingClicked(int column);
    void WriteRow(QTreeWidgetItem& item, const CPlayer* player) const;
    void ShowSortIndicator();
    void FitColumns();

    sListColumnTable& m_Table;
};
