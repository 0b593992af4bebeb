/*
 * Shows the pairing cards in a scrolling pane and prints them through the shared card page
 * routine. Screen and printer use the same drawing function: the pane passes CARDS_ON_SCREEN and
 * an empty page area, a print pass passes a page number and the real area. Both read the
 * tournament and the left margin from the document at the time of drawing, so an update needs no
 * more than a repaint.
 */
#include "app/views/cards/pairing_cards_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/views/cards/card_pane.h"
#include "app/views/cards/card_printing.h"
#include "app/core/commands/command_ids.h"
#include "app/core/doc/vexil_doc.h"
#include "app/views/print_settings.h"
#include "tournament/globals.h"

CPairingCardsView::CPairingCardsView(CVexilDoc& document, QWidget* parent)
    : CVexilView(document, parent)
{
    auto* title = new QLabel("Pairing Cards", this);
    title->setObjectName("ctl_1063");
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    // The form's "Short Report" box has nothing to do here.
    m_CheckBox = new QCheckBox("Short Report", this);
    m_CheckBox->setObjectName("ctl_1149");
    m_CheckBox->setEnabled(false);
    m_CheckBox->hide();
    m_Pane = new CCardPane(
        [this](ICardCanvas& canvas) {
            return DrawPairingCards(canvas, GetDocument().Tournament(), CARDS_ON_SCREEN,
                                    GetDocument().Session().m_PrintLeftMargin, {});
        },
        this);
    m_Pane->setObjectName("ctl_116");

    auto* header = new QHBoxLayout;
    header->addWidget(title);
    header->addWidget(m_CheckBox);
    header->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(m_Pane, 1);
}

// The hint is ignored: the pane's callback draws from the tournament again whatever has changed.
void CPairingCardsView::OnUpdate(int)
{
    m_Pane->viewport()->update();
}

int CPairingCardsView::PageCount() const
{
    // The count follows the global player count at the time of the call, so it is not stored.
    return PairingCardPageCount(g_PlayerCount);
}

void CPairingCardsView::DrawPage(ICardCanvas& canvas, int page, const sCardArea& pageArea) const
{
    DrawPairingCards(canvas, GetDocument().Tournament(), page, GetDocument().Session().m_PrintLeftMargin, pageArea);
}

int CPairingCardsView::PrintCards(QPrinter& printer)
{
    return PrintCardPages(printer, PageCount(),
                          [this](ICardCanvas& canvas, int page, const sCardArea& area) { DrawPage(canvas, page, area); });
}

bool CPairingCardsView::HandlesViewCommand(int id) const
{
    return id == ID_FILE_PRINT || id == ID_FILE_PRINT_PREVIEW;
}

bool CPairingCardsView::OnCommand(int id)
{
    // Passed on as a function, not a number, so that the count is taken when the job runs.
    const auto pageCount = [this] { return PageCount(); };
    const CardPageDraw draw = [this](ICardCanvas& canvas, int page, const sCardArea& area) {
        DrawPage(canvas, page, area);
    };
    switch (id) {
    case ID_FILE_PRINT:
        // Set before the job starts, because the pass takes its page area from the printer's
        // layout.
        SetPrintOrientation(0);
        PrintCardsWithDialog(this, pageCount, draw);
        return true;
    case ID_FILE_PRINT_PREVIEW:
        SetPrintOrientation(0);
        PreviewCards(this, pageCount, draw);
        return true;
    case ID_HELP_FINDER:
        emit HelpRequested("pairing_cards.html");
        return true;
    default:
        // False tells the caller that the command was not handled here.
        return false;
    }
}
