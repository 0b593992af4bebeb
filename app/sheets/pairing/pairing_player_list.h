#pragma once
// The player lists of the pairing sheets and the results dialog: several rows may be
// selected, a fill may keep the given order, and the two players of a two-player choice
// are drawn in their own colours.
#include <vector>

#include "app/views/player_list_widget.h"

class CPairingPlayerList : public CPlayerListWidget {
    Q_OBJECT
public:
    CPairingPlayerList(sListColumnTable& table, bool multiSelect, QWidget* parent = nullptr);

    // Rows in the given order, sorted by the table's state when sortNow is set.
    void Fill(const std::vector<CPlayer*>& players, bool sortNow);
    // The selected players and rows, in row order.
    std::vector<CPlayer*> SelectedPlayers() const;
    std::vector<int> SelectedRows() const;
    int RowCount() const { return topLevelItemCount(); }

    enum class MarkStyle { WhiteAndBlack, Selection };
    void SetMarks(const CPlayer* first, const CPlayer* second, MarkStyle style);

signals:
    void RowClicked(int row);

private:
    void PaintMarks();

    const CPlayer* m_First = nullptr;
    const CPlayer* m_Second = nullptr;
    MarkStyle m_MarkStyle = MarkStyle::WhiteAndBlack;
};

// Fills a list of fixed text columns: one row per entry, the data of each row its index.
void FillTextRows(QTreeWidget& list, const std::vector<std::vector<std::string>>& rows);
// Columns as wide as the larger of their heading and their content.
void SizeColumnsToContent(QTreeWidget& list);
// A list of a dialog at least as wide as all its columns, so that none is cut off.
void WidenToShowColumns(QTreeView& list);
