/*
 * Keeps ranking codes in two lists, the optional ones on the left and the ordered ones on the
 * right, and lets buttons move them. The constructor fills both lists from the ranking functions;
 * after that the lists themselves hold the state. MoveBetween and MoveWithin change the lists and
 * then call Store, which writes the complete right list. The event filter keeps the selection to
 * one list at a time, and the move methods need a selected item.
 */
#include "app/sheets/tournament/tournament_page_ranking.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/rounds/round_ranking_order.h"
#include "app/core/doc/vexil_doc.h"
#include "app/qt/named_controls.h"
#include "app/qt/sheet_page.h"
#include "app/qt/tab_order.h"
#include "tournament/standings.h"

namespace {

void AddCode(QListWidget& list, int code)
{
    auto* item = new QListWidgetItem(QString::fromLatin1(TiebreakName(code)), &list);
    // Store reads the code back from here, so the caption is for display alone.
    item->setData(Qt::UserRole, code);
}

}  // namespace

CTournamentRankingPage::CTournamentRankingPage(CVexilDoc& document, QWidget* parent)
    : QWidget(parent), m_Document(document)
{
    SetPageHelpTopic(*this, "ranking_order.html");
    m_Optional = new QListWidget(this);
    m_Optional->setObjectName(QStringLiteral("ctl_1132"));
    m_Order = new QListWidget(this);
    m_Order->setObjectName(QStringLiteral("ctl_1089"));
    for (const int code : OptionalRankingCodes())
        AddCode(*m_Optional, code);
    for (const int code : RankingOrderCodes())
        AddCode(*m_Order, code);
    m_Optional->installEventFilter(this);
    m_Order->installEventFilter(this);

    QPushButton* add = NewButton(">> Add >>", "ctl_1021", this);
    QPushButton* remove = NewButton("<< Remove <<", "ctl_1133", this);
    QPushButton* up = NewButton("Move Up", "ctl_1134", this);
    QPushButton* down = NewButton("Move Down", "ctl_1135", this);
    connect(add, &QPushButton::clicked, this, [this] { MoveBetween(*m_Optional, *m_Order); });
    connect(remove, &QPushButton::clicked, this, [this] { MoveBetween(*m_Order, *m_Optional); });
    connect(up, &QPushButton::clicked, this, [this] { MoveWithin(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveWithin(1); });

    auto* explanation = new QLabel(
        QStringLiteral("Move an item from the box on the left to the box on the right to make it participate in the "
                       "ranking order. Use the Up and Down buttons to change the priority of the items."),
        this);
    explanation->setWordWrap(true);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addSpacing(12);
    buttons->addWidget(up);
    buttons->addWidget(down);
    buttons->addStretch(1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Optional ordering items:"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Ranking order:"), this), 0, 2);
    layout->addWidget(m_Optional, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(m_Order, 1, 2);
    layout->addWidget(explanation, 2, 0, 1, 3);
    FollowLayoutTabOrder(*this);
}

// Clears the other list's selection when one gets the focus, then passes the event on so that the
// list still handles it.
bool CTournamentRankingPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // One list's selection at a time.
        if (watched == m_Optional)
            m_Order->clearSelection();
        else if (watched == m_Order)
            m_Optional->clearSelection();
    }
    return QWidget::eventFilter(watched, event);
}

void CTournamentRankingPage::MoveBetween(QListWidget& from, QListWidget& to)
{
    QListWidgetItem* item = from.currentItem();
    // clearSelection can leave the current item in place, so a current item alone does not prove
    // that the user has chosen it.
    if (item == nullptr || !item->isSelected())
        return;
    // takeItem gives up the list's ownership and addItem hands it to the other list, where the
    // item goes to the end.
    to.addItem(from.takeItem(from.row(item)));
    Store();
}

void CTournamentRankingPage::MoveWithin(int step)
{
    QListWidgetItem* item = m_Order->currentItem();
    if (item == nullptr || !item->isSelected())
        return;
    const int row = m_Order->row(item);
    const int target = row + step;
    // At either end nothing moves and nothing is stored.
    if (target < 0 || target >= m_Order->count())
        return;
    // The target counts for the list after the removal: moving row 1 of 3 down takes it out,
    // leaving 2 items, and inserts it at 2, the end.
    m_Order->insertItem(target, m_Order->takeItem(row));
    // Selects the moved item again, so repeated clicks keep moving it.
    m_Order->setCurrentRow(target);
    Store();
}

void CTournamentRankingPage::Store()
{
    std::vector<int> codes;
    for (int row = 0; row < m_Order->count(); ++row)
        codes.push_back(m_Order->item(row)->data(Qt::UserRole).toInt());
    WriteRankingOrder(codes);
    // The new order stays even when the sheet is closed without OK.
    m_Document.SetModifiedFlag();
}
