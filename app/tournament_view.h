#pragma once
// The tournament at a glance: its general data, size, pairing and ranking settings, a
// box with the round shown, and the fixed pairings and results. It only displays;
// its context menu opens the dialogs that edit.
#include <map>
#include <memory>

#include "reports/views/vexil_view.h"

class CRoundBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTreeWidget;

class CTournamentView : public CVexilView {
    Q_OBJECT
public:
    CTournamentView(CVexilDoc& document, QWidget* parent);

    void RefreshView() override;
    void OnUpdate(int hint) override;
    bool OnCommand(int id) override;
    bool HandlesViewCommand(int id) const override;

    void UpdateFields();
    void FillFixedPairings();
    // The text shown in a numbered control; empty for a number without one.
    QString FieldText(int controlId) const;
    QTreeWidget* List() const { return m_List; }
    CRoundBox* RoundBox() const { return m_RoundBox; }
    std::unique_ptr<QMenu> BuildContextMenu();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* AddField(class QFormLayout& form, const char* label, int controlId);
    void RunMenuCommand(int id);
    bool IsShown() const;

    std::map<int, QLineEdit*> m_Fields;
    QLabel* m_RankingOrder = nullptr;
    QLabel* m_Country = nullptr;
    QTreeWidget* m_List = nullptr;
    CRoundBox* m_RoundBox = nullptr;
    bool m_Stale = false;
};
