#pragma once
// A list control of players drawn from a column table: the player is kept in each row,
// a header click sorts by that column (a second click reverses), and every fill sizes
// the columns to the larger of header and content.
#include <QTreeWidget>

#include <vector>

#include "reports/list_column_table.h"

class CPlayer;

class CPlayerListWidget : public QTreeWidget {
    Q_OBJECT
public:
    // The table's sort state is shared with every list that uses the same table.
    CPlayerListWidget(sListColumnTable& table, bool multiSelect, QWidget* parent = nullptr);

    // Rows in the given order; sorted by the table's state when sortNow is set.
    void Fill(std::vector<CPlayer*> players, bool sortNow);
    // Rewrites the cells of the row of this player.
    void RefreshRow(int row);

    CPlayer* PlayerAt(int row) const;
    int RowOf(const CPlayer* player) const;
    // The selected players in row order.
    std::vector<CPlayer*> SelectedPlayers() const;
    std::vector<int> SelectedRows() const;
    void SelectRow(int row);
    int RowCount() const { return topLevelItemCount(); }

    // The chosen players of a two-player choice, drawn in their own colours.
    enum class MarkStyle { WhiteAndBlack, Selection };
    void SetMarks(const CPlayer* first, const CPlayer* second, MarkStyle style);

signals:
    void RowClicked(int row);

private:
    void OnHeaderClicked(int column);
    void WriteRow(QTreeWidgetItem& item, CPlayer* player) const;
    void PaintMarks();

    sListColumnTable& m_Table;
    std::vector<CPlayer*> m_Players;
    const CPlayer* m_First = nullptr;
    const CPlayer* m_Second = nullptr;
    MarkStyle m_MarkStyle = MarkStyle::WhiteAndBlack;
};

// Fills a list of fixed text columns: one row per entry, the data of each row an index.
void FillTextRows(QTreeWidget& list, const std::vector<std::vector<std::string>>& rows);
// Columns as wide as the larger of their header and their content.
void SizeColumnsToContent(QTreeWidget& list);
