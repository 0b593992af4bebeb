#pragma once
// The pairing cards of the round shown, one per board, to cut apart and hand out;
// drawn on screen and printed ten to a portrait page.
#include <QPrinter>

#include "reports/pairing_cards.h"
#include "app/views/vexil_view.h"

class CCardPane;
class QCheckBox;

class CPairingCardsView : public CVexilView {
    Q_OBJECT
public:
    CPairingCardsView(CVexilDoc& document, QWidget* parent);

    void OnUpdate(int hint) override;
    bool OnCommand(int id) override;
    bool HandlesViewCommand(int id) const override;

    CCardPane* Pane() const { return m_Pane; }
    // One print or preview pass onto the printer; returns the pages printed.
    int PrintCards(QPrinter& printer);
    int PageCount() const;

signals:
    void HelpRequested(const QString& topic);

private:
    void DrawPage(class ICardCanvas& canvas, int page, const sCardArea& pageArea) const;

    CCardPane* m_Pane = nullptr;
    QCheckBox* m_CheckBox = nullptr;
};
