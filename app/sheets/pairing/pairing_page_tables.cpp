/*
 * Shows the pairs of the current round in a list whose order can be changed by hand before it is
 * applied. Moving a row only reorders m_Rows and redraws the list; OnReassign is the step that
 * hands the rows and the chosen mode to the tournament. Fill loads m_Rows afresh, so moves that
 * were not reassigned are lost when the page is activated again.
 */
#include "app/sheets/pairing/pairing_page_tables.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/core/commands/command_ids.h"
#include "app/core/pairing_sheet/pairing_sheet_choice.h"
#include "app/core/pairing_sheet/round_table_numbers.h"
#include "app/core/ui.h"
#include "app/core/doc/vexil_doc.h"
#include "app/sheets/pairing/pairing_player_list.h"
#include "app/qt/named_controls.h"
#include "app/qt/tab_order.h"
#include "platform/format.h"
#include "app/views/qt_text.h"
#include "tournament/tournament.h"

CTableNumbersPage::CTableNumbersPage(CVexilDoc& document, QWidget* parent) : CSheetPage(parent), m_Document(document)
{
    SetPageHelpTopic(*this, "pairing_numbers.html");
    auto* order = new QGroupBox(this);
    m_Standard = new QRadioButton(QStringLiteral("Standard"), order);
    m_Standard->setObjectName(QStringLiteral("ctl_1005"));
    m_Manual = new QRadioButton(QStringLiteral("Manual"), order);
    m_Manual->setObjectName(QStringLiteral("ctl_1009"));
    m_Standard->setChecked(true);
    auto* orderLayout = new QVBoxLayout(order);
    orderLayout->addWidget(m_Standard);
    orderLayout->addWidget(m_Manual);

    auto* moveGroup = new QGroupBox(QStringLiteral("Move to table"), this);
    // Starts with the lowest number that the message in OnGo names.
    m_MoveTo = new QLineEdit(QString::number(m_Document.Tournament().m_FirstTable), moveGroup);
    m_MoveTo->setObjectName(QStringLiteral("ctl_1053"));
    QPushButton* go = NewButton("Go", "ctl_1060", moveGroup);
    auto* moveLayout = new QHBoxLayout(moveGroup);
    moveLayout->addWidget(m_MoveTo);
    moveLayout->addWidget(go);

    m_List = new QTreeWidget(this);
    m_List->setObjectName(QStringLiteral("ctl_1018"));
    m_List->setRootIsDecorated(false);
    m_List->setHeaderLabels({"New", "Old", "Nrs", "White", "Black"});
    QPushButton* reassign = NewButton("&Reassign", "ctl_1143", this);
    QPushButton* up = NewButton("Move &up", "ctl_1134", this);
    QPushButton* down = NewButton("Move &Down", "ctl_1135", this);
    connect(go, &QPushButton::clicked, this, &CTableNumbersPage::OnGo);
    connect(reassign, &QPushButton::clicked, this, &CTableNumbersPage::OnReassign);
    connect(up, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(down, &QPushButton::clicked, this, [this] { Move(1); });

    auto* right = new QVBoxLayout;
    right->addWidget(order);
    right->addWidget(up);
    right->addWidget(down);
    right->addWidget(moveGroup);
    right->addStretch(1);
    right->addWidget(reassign);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_List, 1);
    layout->addLayout(right);

    // A round robin leaves only the manual order: with Manual checked and Standard disabled,
    // OnReassign passes Manual.
    if (m_Document.Tournament().IsRoundRobin()) {
        m_Manual->setChecked(true);
        m_Standard->setEnabled(false);
    }
    FollowLayoutTabOrder(*this);
}

void CTableNumbersPage::OnSetActive()
{
    Fill();
}

void CTableNumbersPage::Fill()
{
    m_Rows = TableRows(m_Document.Tournament(), g_CurrentRound);
    // OnGo sets this flag, and it stays set through later moves until the rows are loaded afresh
    // here.
    m_PlainNumbers = false;
    WriteRows();
}

void CTableNumbersPage::WriteRows()
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < static_cast<int>(m_Rows.size()); ++i) {
        const sTableRowTexts texts =
            TableRowTexts(m_Document.Tournament(), m_Rows[i], i, g_CurrentRound, !m_PlainNumbers);
        rows.push_back({texts.newTable, texts.oldTable, texts.numbers, texts.white, texts.black});
    }
    // Refilling deletes the items, so the current row is remembered by its index and not by a
    // pointer; -1 stands for none.
    const int current = m_List->currentItem() != nullptr ? m_List->indexOfTopLevelItem(m_List->currentItem()) : -1;
    FillTextRows(*m_List, rows);
    WidenToShowColumns(*m_List);
    // The list may have become shorter: a remembered index 7 has no row in a list of 6, and then
    // no row is made current.
    if (current >= 0 && current < m_List->topLevelItemCount())
        m_List->setCurrentItem(m_List->topLevelItem(current));
}

// The step is -1 for up and 1 for down. Moving row 0 up asks for position -1; when MoveTableRow
// returns false, the list and the mode stay as they are.
void CTableNumbersPage::Move(int step)
{
    QTreeWidgetItem* item = m_List->currentItem();
    if (item == nullptr)
        return;
    const int row = m_List->indexOfTopLevelItem(item);
    if (!MoveTableRow(m_Rows, row, row + step))
        return;
    // Selects the mode that fits an order made by hand, so that the next OnReassign passes Manual.
    m_Manual->setChecked(true);
    WriteRows();
    // WriteRows makes the old index current again, which now holds another pair. Moving on to the
    // new index lets repeated presses carry the same pair along.
    m_List->setCurrentItem(m_List->topLevelItem(row + step));
}

void CTableNumbersPage::OnGo()
{
    const CTournament& tournament = m_Document.Tournament();
    const std::optional<int> number = ParsePairingNumberText(FromQString(m_MoveTo->text()));
    // The text becomes a number and the number a list position counted from zero. If either step
    // fails, target is empty and the same message appears.
    const std::optional<int> target = number ? TablePositionFromNumber(tournament, *number) : std::nullopt;
    if (!target) {
        // With a first table of 1 and 20 players the message names 1 to 10, as 1 + 20 / 2 - 1 is
        // 10. For 21 players the division rounds down and gives the same range.
        m_Document.Ui().Message(platform::FormatText("Enter an integer between %d and %d.", tournament.m_FirstTable,
                                                     tournament.m_FirstTable + g_PlayerCount / 2 - 1),
                                platform::MessageIcon::Warning);
        return;
    }
    // Checked after the number, so a wrong number is reported even when no row is current.
    QTreeWidgetItem* item = m_List->currentItem();
    if (item == nullptr)
        return;
    MoveTableRow(m_Rows, m_List->indexOfTopLevelItem(item), *target);
    m_Manual->setChecked(true);
    m_PlainNumbers = true;
    WriteRows();
    m_List->setCurrentItem(m_List->topLevelItem(*target));
}

void CTableNumbersPage::OnReassign()
{
    const TableOrderMode mode = m_Manual->isChecked() ? TableOrderMode::Manual : TableOrderMode::Standard;
    ReassignTables(m_Document.Tournament(), g_CurrentRound, mode, m_Rows);
    // Reads back what the tournament now holds, so the list shows the result and not the order
    // that was handed over.
    Fill();
    m_Document.SetModifiedFlag();
    m_Document.UpdateAllViews(HINT_ROUND_CHOSEN);
}
