/*
 * Builds a dialog with three tab pages over one document and tells a page when the user switches
 * to it. Tab indexes follow the order of the addTab calls, and PageShown relies on that order.
 * RunPlayersSheet keeps the sheet on the stack and blocks until it is closed.
 */
#include "app/sheets/players/players_sheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/sheets/players/players_edit.h"
#include "app/sheets/players/players_load.h"
#include "app/sheets/players/players_pairing_numbers.h"

CPlayersSheet::CPlayersSheet(CVexilDoc& document, CPlayer* preset, QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Players Properties");
    m_Tabs = new QTabWidget(this);
    m_Edit = new CPlayersEdit(document, preset, m_Tabs);
    m_Load = new CPlayers(document, m_Tabs);
    m_Numbers = new CPlayersDlgPairingNumbers(document, m_Tabs);
    m_Tabs->addTab(m_Edit, "Edit Players");
    m_Tabs->addTab(m_Load, "Load Players");
    m_Tabs->addTab(m_Numbers, "Pairing Numbers");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Without this, Enter in a text field could press Close, as dialog buttons are auto-default.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Tabs, 1);
    layout->addWidget(buttons);
    // Connected after the tabs are added, because adding the first one already emits
    // currentChanged.
    connect(m_Tabs, &QTabWidget::currentChanged, this, &CPlayersSheet::PageShown);
    resize(760, 600);
}

void CPlayersSheet::PageShown(int index)
{
    if (index == 0)
        m_Edit->OnSetActive();
    else if (index == 1)
        m_Load->OnSetActive();
    else
        m_Numbers->OnSetActive();
}

void RunPlayersSheet(CVexilDoc& document, CPlayer* preset, QWidget* parent)
{
    CPlayersSheet sheet(document, preset, parent);
    sheet.exec();
}
