#pragma once
// The players pane: every player with the standing in the round shown, one column per
// tie-break of the ranking order.
#include "app/views/vexil_view.h"

class CPlayerListWidget;
class QLabel;
class QPrinter;

class CPlayerView : public CVexilView {
    Q_OBJECT
public:
    CPlayerView(CVexilDoc& document, QWidget* parent = nullptr);

    void RefreshView() override;
    void OnUpdate(int hint) override;
    // "Players..." opens the players sheet on the selected row's player.
    bool OnCommand(int id) override;
    bool HandlesViewCommand(int id) const override;

    // Every page of the list: 72 rows a page.
    void PrintPlayers(QPrinter& printer) const;
    // The title line of the printed list.
    QString PrintTitle() const;

    CPlayerListWidget* List() const { return m_List; }
    QLabel* Caption() const { return m_Caption; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildColumns();
    void Fill();
    void OnPrint();
    void OnPrintPreview();
    // Runs a command through the main window's action, as its menu would.
    void TriggerCommand(int id);

    QLabel* m_Caption = nullptr;
    CPlayerListWidget* m_List = nullptr;
};
