#pragma once
// The title-norm view: every player with the best norm the performance reaches and
// whether it is valid; for the selected player and the norm sought the figures the
// regulations look at, failing ones in red, the opponents round by round and the
// texts of the failed rules.
#include <map>
#include <vector>

#include "reports/title_norm.h"
#include "app/views/vexil_view.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class CPlayer;

class CTitleView : public CVexilView {
    Q_OBJECT
public:
    CTitleView(CVexilDoc& document, QWidget* parent);

    void RefreshView() override;
    void OnUpdate(int hint) override;
    bool OnCommand(int id) override;

    // Shows the player of a row of the player list; -1 for the selected row.
    void ShowPlayer(int item);
    // The norm sought: an index of the norm tables, -1 before one is chosen.
    int NormSought() const { return m_nNormTitle; }
    const sNormFigures& Figures() const { return m_Figures; }
    // The players in the order the list shows them, and the one selected (or null).
    std::vector<CPlayer*> ListedPlayers() const;
    CPlayer* SelectedPlayer() const;

    QTreeWidget* PlayerList() const { return m_Players; }
    QTreeWidget* OpponentList() const { return m_Opponents; }
    QComboBox* NormBox() const { return m_NormBox; }
    // The figure shown in a numbered control; null for a number without one.
    QLineEdit* Field(int controlId) const;
    // Whether a numbered figure is shown in red.
    bool IsFieldRed(int controlId) const;

signals:
    void HelpRequested(const QString& topic);
    // The two norm exports to workbooks.
    void NormListRequested();
    void NormDetailsRequested();

private:
    QLineEdit* AddField(class QGridLayout& grid, int row, int column, const char* label, int controlId);
    void BuildRows();
    void WriteRowStatus(QTreeWidgetItem& item, const CPlayer& player);
    void SortRows();
    void HeaderClicked(int column);
    void NormChosen(int index);
    void ComputeAndShow(const CPlayer& player);
    void TransferFigures();
    void SetRed(int controlId, bool red);
    void FillOpponents(const CPlayer& player);

    QTreeWidget* m_Players = nullptr;
    QTreeWidget* m_Opponents = nullptr;
    QComboBox* m_NormBox = nullptr;
    QPlainTextEdit* m_Remarks = nullptr;
    QPushButton* m_ListButton = nullptr;
    QPushButton* m_DetailsButton = nullptr;
    std::map<int, QLineEdit*> m_Fields;
    int m_nNormTitle = -1;
    sNormFigures m_Figures;
    bool m_Initialised = false;
};
