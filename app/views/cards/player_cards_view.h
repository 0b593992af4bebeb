#pragma once
// The player cards: a player chosen from a list, a combo box or by number, the card
// drawn in its frame, and the player's opponents round by round. Printed four cards
// to a page, from round 17 on three to a landscape page.
#include <QPrinter>

#include "app/views/vexil_view.h"

class CCardPane;
class CPlayer;
class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class CPlayerCardsView : public CVexilView {
    Q_OBJECT
public:
    CPlayerCardsView(CVexilDoc& document, QWidget* parent);

    void RefreshView() override;
    void OnUpdate(int hint) override;
    bool OnCommand(int id) override;
    bool HandlesViewCommand(int id) const override;

    // The player whose card is shown; null before one is chosen.
    const CPlayer* ChosenPlayer() const { return m_Chosen; }
    void ChoosePlayer(const CPlayer* player);

    QComboBox* PlayerBox() const { return m_PlayerBox; }
    QLineEdit* NumberBox() const { return m_NumberBox; }
    QTreeWidget* PlayerList() const { return m_Players; }
    QTreeWidget* OpponentList() const { return m_Opponents; }
    CCardPane* Pane() const { return m_Pane; }

    // One print or preview pass onto the printer; returns the pages printed.
    int PrintCards(QPrinter& printer);
    int PageCount() const;
    void SetPrintOrientation(QPrinter& printer) const;

signals:
    void HelpRequested(const QString& topic);

private:
    void FillPlayerBox();
    void FillPlayerList();
    void SortPlayerList();
    void FillOpponents(const CPlayer& player);
    void NumberTyped();
    void ShowChosenNumber();

    QComboBox* m_PlayerBox = nullptr;
    QLineEdit* m_NumberBox = nullptr;
    QTreeWidget* m_Players = nullptr;
    QTreeWidget* m_Opponents = nullptr;
    CCardPane* m_Pane = nullptr;
    const CPlayer* m_Chosen = nullptr;
    bool m_Ready = false;
};
