#pragma once
// The pairing and results of the shown round: a row per table, then byes and absences.
#include "app/views/vexil_view.h"

#include <vector>

#include "app/core/results/results_view_rows.h"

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
    void FillRows();
    void OnHeaderClicked(int column);
    void ShowContextMenu(const QPoint& position);

    QLabel* m_Caption = nullptr;
    QTreeWidget* m_List = nullptr;
    std::vector<sResultsRow> m_Rows;
    int m_SortColumn = 1;
    bool m_Ascending = true;
};
