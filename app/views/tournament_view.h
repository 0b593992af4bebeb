#pragma once
// The tournament at a glance: its general data, size, pairing and ranking settings, a
// box with the round shown, and the fixed pairings and results. It only displays;
// its context menu opens the dialogs that edit.
#include <map>
#include <memory>

#include "app/views/vexil_view.h"

class CRoundBox;
class QLabel;
class QFormLayout;
class QMenu;
class QScrollArea;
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
    // The fixed pairings list is min(width - 10, 360) wide.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Field(int controlId, QWidget* parent);
    void AddField(QFormLayout& form, const char* label, int controlId);
    void RunMenuCommand(int id);
    bool IsShown() const;

    std::map<int, QLabel*> m_Fields;
    QLabel* m_Country = nullptr;
    QScrollArea* m_Scroll = nullptr;
    QTreeWidget* m_List = nullptr;
    CRoundBox* m_RoundBox = nullptr;
    bool m_Stale = false;
};
