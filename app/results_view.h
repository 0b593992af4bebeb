#pragma once
// The pairing and results of the shown round: a row per table, then byes and absences.
#include "reports/views/vexil_view.h"

#include <vector>

class CPlayer;
class QLabel;
class QPrinter;
class QTreeWidget;

class CResultsView : public CVexilView {
    Q_OBJECT
public:
    CResultsView(CVexilDoc& document, QWidget* parent = nullptr);

    void RefreshView() override;
    bool OnCommand(int id) override;
    bool HandlesViewCommand(int id) const override;

    // The list on the printer's pages, 72 rows a page below the header line.
    void PrintPages(QPrinter& printer) const;
    // The title line of the printed list.
    QString PrintTitle() const;

private:
    CPlayer* SelectedPlayer() const;
    // The players of the rows in the order the list shows them.
    std::vector<const CPlayer*> ShownPlayers() const;
    void OnHeaderClicked(int column);
    void ShowContextMenu(const QPoint& position);

    QLabel* m_Caption = nullptr;
    QTreeWidget* m_List = nullptr;
    std::vector<CPlayer*> m_RowPlayers;
    int m_SortColumn = 1;
    bool m_Ascending = true;
};
