/*
 * Lets the user order the players and give out pairing numbers, as long as the tournament does not
 * lock them. The table is a working copy: Move changes its rows, and PressGo passes them to the
 * document with the chosen order. After each change by the document the table is filled again from
 * the global player array, which decides what is shown.
 */
#include "app/sheets/players/players_pairing_numbers.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

#include "app/core/players/player_pairing_numbers.h"
#include "app/core/doc/vexil_doc.h"
#include "app/dialogs/help.h"
#include "app/qt/named_controls.h"
#include "app/sheets/pairing/pairing_player_list.h"
#include "app/qt/tab_order.h"
#include "app/views/qt_text.h"

CPlayersDlgPairingNumbers::CPlayersDlgPairingNumbers(CVexilDoc& document, QWidget* parent)
    : QWidget(parent), m_Document(document)
{
    auto* orders = new QGroupBox("Order", this);
    m_OrderGroup = new QButtonGroup(this);
    auto* orderLayout = new QVBoxLayout(orders);
    const char* const names[] = {"By Rating, Title, Alphabet", "Random", "Manual"};
    // The position in names is both the button's id and the order number given to OrderPlayerList,
    // so entries cannot be rearranged on their own.
    for (int k = 0; k < 3; ++k) {
        auto* radio = new QRadioButton(names[k], orders);
        radio->setObjectName(QString("order_%1").arg(k));
        m_OrderGroup->addButton(radio, k);
        orderLayout->addWidget(radio);
    }
    m_OrderGroup->button(m_Order)->setChecked(true);
    // idClicked reports the user's clicks but not setChecked, so Move has to set m_Order itself.
    connect(m_OrderGroup, &QButtonGroup::idClicked, this, [this](int id) { m_Order = id; });

    m_Go = NewButton("&Go", "ctl_3", this);
    m_Reassign = NewButton("&Reassign", "ctl_1143", this);
    m_MoveUp = NewButton("Move &up", "ctl_1134", this);
    m_MoveDown = NewButton("Move &Down", "ctl_1135", this);
    m_Notice = new QLabel(ToQString(PAIRING_NUMBERS_LOCKED_NOTICE), this);
    m_Notice->setObjectName("ctl_1278");
    m_Notice->setWordWrap(true);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(orders);
    buttons->addWidget(m_Go);
    buttons->addSpacing(12);
    buttons->addWidget(m_Reassign);
    buttons->addSpacing(12);
    buttons->addWidget(m_MoveUp);
    buttons->addWidget(m_MoveDown);
    buttons->addStretch(1);

    m_List = new CPlayerListWidget(g_PairingNumberColumns, this);
    m_List->setObjectName("ctl_1018");
    auto* top = new QHBoxLayout;
    top->addWidget(m_List, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_Notice);

    connect(m_Go, &QPushButton::clicked, this, &CPlayersDlgPairingNumbers::PressGo);
    connect(m_Reassign, &QPushButton::clicked, this, &CPlayersDlgPairingNumbers::PressReassign);
    connect(m_MoveUp, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(m_MoveDown, &QPushButton::clicked, this, [this] { Move(1); });
    ConnectHelpKey(*this, document.Session(), "pairing_numbers.html");
    OnSetActive();
    FollowLayoutTabOrder(*this);
}

// Refilling drops moves that were not confirmed with Go. The lock is checked at each showing,
// since it depends on the state of the tournament; it disables every control that could change the
// order and shows the notice.
void CPlayersDlgPairingNumbers::OnSetActive()
{
    FillList();
    const bool locked = ArePairingNumbersLocked(m_Document.Tournament());
    m_Notice->setVisible(locked);
    m_Notice->setEnabled(locked);
    for (QAbstractButton* button : m_OrderGroup->buttons())
        button->setEnabled(!locked);
    for (QPushButton* button : {m_Go, m_Reassign, m_MoveUp, m_MoveDown})
        button->setEnabled(!locked);
}

void CPlayersDlgPairingNumbers::FillList()
{
    // Slot 0 of the array is skipped, as players are numbered from 1.
    const std::vector<CPlayer*> players(g_Players + 1, g_Players + 1 + g_PlayerCount);
    m_List->Fill(players);
    WidenToShowColumns(*m_List);
}

// Moves the selected row by -1 (up) or 1 (down). Only a move that succeeded switches the order to
// manual; otherwise Go would sort again and lose the user's arrangement.
void CPlayersDlgPairingNumbers::Move(int step)
{
    if (!m_List->MoveSelected(step))
        return;
    m_Order = PAIRING_ORDER_MANUAL;
    m_OrderGroup->button(m_Order)->setChecked(true);
}

// The rows are passed as they stand on the screen, which is how a manual arrangement reaches the
// document.
void CPlayersDlgPairingNumbers::PressGo()
{
    m_Document.OrderPlayerList(m_Order, m_List->RowPlayers());
    FillList();
}

void CPlayersDlgPairingNumbers::PressReassign()
{
    m_Document.ReassignPairingNumbers();
    // The numbers have changed in the document, so the rows are read anew.
    FillList();
}
