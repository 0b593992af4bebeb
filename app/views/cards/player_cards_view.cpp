/*
 * Keeps a player list, a combo box, a number field, a drawn card and an opponent list in step
 * around one chosen player. Input from the first three ends in ChoosePlayer, which stores the
 * player and then updates the other widgets with signals blocked, so that a choice does not start
 * another. RefreshView rebuilds the texts after the tournament has changed, dropping a choice that
 * is out of range before anything is drawn from it. Printing does not depend on the choice: it
 * goes page by page over the whole tournament.
 */
#include "app/views/cards/player_cards_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "app/views/cards/card_pane.h"
#include "app/views/cards/card_printing.h"
#include "app/core/commands/command_ids.h"
#include "app/core/doc/vexil_doc.h"
#include "reports/player_cards.h"
#include "reports/round_result_text.h"
#include "reports/view_column_tables.h"
#include "app/views/player_rows.h"
#include "app/views/print_settings.h"
#include "app/views/qt_text.h"
#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/tournament.h"

namespace {

std::string TrimmedName(const CPlayer& player)
{
    std::string name = player.GetName();
    // Cuts after the last non-space: "Ann  " has it at index 2, so erasing starts at 3. In a name
    // of spaces only, npos + 1 wraps to 0 and the whole text goes.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// Rounds of the opponent list: up to the round shown once it is paired.
int OpponentRounds(const CTournament& tournament)
{
    // g_CurrentRound counts from 0: at 3 the list has four rounds once that round is paired, three
    // before.
    const int rounds = tournament.IsCurrentRoundPaired() ? g_CurrentRound + 1 : g_CurrentRound;
    // Keeps the count within the tournament's rounds and MAX_ROUNDS, so a current round of 5 in a
    // five-round tournament still gives 5, paired or not.
    return std::clamp<int>(rounds, 0, std::min<int>(g_RoundCount, MAX_ROUNDS));
}

}  // namespace

CPlayerCardsView::CPlayerCardsView(CVexilDoc& document, QWidget* parent)
    : CVexilView(document, parent)
{
    auto* title = new QLabel("Player Card", this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    m_PlayerBox = new QComboBox(this);
    m_PlayerBox->setObjectName("ctl_1207");
    m_NumberBox = new QLineEdit(this);
    m_NumberBox->setObjectName("ctl_1204");
    m_NumberBox->setValidator(new QIntValidator(0, MAX_PLAYERS, m_NumberBox));
    m_NumberBox->setMaximumWidth(m_NumberBox->fontMetrics().horizontalAdvance("00000") + 16);
    auto* numberLabel = new QLabel("Pairing number:", this);
    numberLabel->setBuddy(m_NumberBox);
    // The form's spare button stays out of the way.
    auto* spare = new QPushButton(this);
    spare->setObjectName("ctl_1061");
    spare->setEnabled(false);
    spare->hide();

    m_Players = NewPlayerRows(this, "ctl_1018");
    QStringList headers;
    for (const sListColumn& column : g_CardPlayerColumns.columns)
        headers << column.name;
    m_Players->setHeaderLabels(headers);
    for (std::size_t k = 0; k < g_CardPlayerColumns.columns.size(); ++k)
        m_Players->setColumnWidth(static_cast<int>(k), g_CardPlayerColumns.columns[k].width);
    m_Players->header()->setSectionsClickable(true);

    m_Opponents = NewPlayerRows(this, "ctl_1019");
    // The round number takes column 0 and the result the last one, so the table's columns sit one
    // further right: three table columns fill 1..3 and the result is column 4.
    QStringList opponentHeaders{"Rnd"};
    for (const sListColumn& column : g_CardOpponentColumns.columns)
        opponentHeaders << column.name;
    opponentHeaders << "Result";
    m_Opponents->setHeaderLabels(opponentHeaders);
    m_Opponents->setColumnWidth(0, 50);
    for (std::size_t k = 0; k < g_CardOpponentColumns.columns.size(); ++k)
        m_Opponents->setColumnWidth(static_cast<int>(k) + 1, g_CardOpponentColumns.columns[k].width);
    m_Opponents->setColumnWidth(opponentHeaders.size() - 1, 50);

    m_Pane = new CCardPane(
        [this](ICardCanvas& canvas) {
            // Before a player is chosen the callback draws nothing, as m_Chosen may not be
            // dereferenced.
            if (m_Chosen == nullptr)
                return sCardArea{};
            return DrawPlayerCard(canvas, GetDocument().Tournament(), *m_Chosen);
        },
        this);
    m_Pane->setObjectName("ctl_115");

    auto* chooser = new QHBoxLayout;
    chooser->addWidget(title);
    chooser->addSpacing(16);
    chooser->addWidget(m_PlayerBox, 1);
    chooser->addSpacing(16);
    chooser->addWidget(numberLabel);
    chooser->addWidget(m_NumberBox);
    auto* lists = new QWidget(this);
    auto* listsLayout = new QVBoxLayout(lists);
    listsLayout->setContentsMargins(0, 0, 0, 0);
    listsLayout->addWidget(m_Players, 1);
    listsLayout->addWidget(new QLabel("Opponents", lists));
    listsLayout->addWidget(m_Opponents, 1);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_Pane);
    splitter->addWidget(lists);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addWidget(splitter, 1);

    // The current item is null when the list loses its rows; the choice then stays as it was.
    connect(m_Players, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (current != nullptr)
            ChoosePlayer(RowPlayer(current));
    });
    // The activated signal comes from the user only, not from setCurrentIndex, so updating the box
    // in code does not choose a player.
    connect(m_PlayerBox, &QComboBox::activated, this,
            [this](int index) { ChoosePlayer(PlayerFromData(m_PlayerBox->itemData(index))); });
    // Likewise textEdited is not sent for setText, so ShowChosenNumber can write the field without
    // coming back here.
    connect(m_NumberBox, &QLineEdit::textEdited, this, &CPlayerCardsView::NumberTyped);
    connect(m_Players->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The click changes the sort state in the column table, which SortPlayerList then reads,
        // so this call has to come first.
        ClickColumn(g_CardPlayerColumns, column);
        SortPlayerList();
    });

    FillPlayerBox();
    // From here on OnUpdate may refresh; the widgets and their connections now exist.
    m_Ready = true;
    RefreshView();
    if (QTreeWidgetItem* first = m_Players->topLevelItem(0)) {
        // Making the first row current runs the handler connected above, which chooses that player
        // and so fills the card, the number and the opponents. This therefore has to follow both
        // the connections and the filling of the list.
        m_Players->setCurrentItem(first);
        m_Players->setFocus();
    }
}

// Each line carries its player: names and list order change under the box.
void CPlayerCardsView::FillPlayerBox()
{
    // Clearing and refilling moves the box's current index; the blocker keeps those steps silent.
    const QSignalBlocker blocker(m_PlayerBox);
    m_PlayerBox->clear();
    // Players are read from slot 1 up to and including g_PlayerCount. The number in brackets is
    // the list position plus one, so position 0 shows as (1).
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        m_PlayerBox->addItem(
            ToQString(TrimmedName(*g_Players[slot]) + " (" + std::to_string(g_Players[slot]->GetListPosition() + 1) +
                      ")"),
            PlayerData(g_Players[slot]));
    // The index was lost with the old lines, so the chosen player is looked up again; findData
    // gives -1, no line selected, when there is no match.
    m_PlayerBox->setCurrentIndex(m_PlayerBox->findData(PlayerData(m_Chosen)));
}

void CPlayerCardsView::FillPlayerList()
{
    const QSignalBlocker blocker(m_Players);
    // Rows are made anew only when their number is wrong. Otherwise they keep their players, their
    // order and the current row, and just the texts are rewritten below.
    if (m_Players->topLevelItemCount() != g_PlayerCount) {
        m_Players->clear();
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            new QTreeWidgetItem(m_Players);
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            SetRowPlayer(*m_Players->topLevelItem(slot - 1), g_Players[slot]);
    }
    // The rows may be sorted, so row k need not be slot k + 1; each text comes from the player the
    // row itself carries.
    for (int k = 0; k < m_Players->topLevelItemCount(); ++k) {
        QTreeWidgetItem& item = *m_Players->topLevelItem(k);
        int column = 0;
        for (const sListColumn& listColumn : g_CardPlayerColumns.columns)
            item.setText(column++, ToQString(CellText(listColumn.format, RowPlayer(&item))));
    }
}

void CPlayerCardsView::SortPlayerList()
{
    // Has to come before the sort, which uses the table's sort column.
    ClampSortColumn(g_CardPlayerColumns);
    std::vector<CPlayer*> players;
    // The players are collected in their present row order, sorted as a plain vector, and the rows
    // are then arranged to match.
    for (int k = 0; k < m_Players->topLevelItemCount(); ++k)
        players.push_back(RowPlayer(m_Players->topLevelItem(k)));
    SortByColumn(players, g_CardPlayerColumns);
    OrderPlayerRows(*m_Players, players);
}

void CPlayerCardsView::RefreshView()
{
    // List positions start at 0, so with 20 players the valid ones are 0..19 and a chosen player
    // at 20 or beyond is dropped. This comes first because the box, the number and the card all
    // use m_Chosen.
    if (m_Chosen != nullptr && m_Chosen->GetListPosition() >= g_PlayerCount)
        m_Chosen = nullptr;
    FillPlayerBox();
    ShowChosenNumber();
    FillPlayerList();
    // Sorting follows the filling because it works on the rows' players, which a rebuild has just
    // set.
    SortPlayerList();
    // The opponents follow the current row of the list; without one they are cleared.
    if (const CPlayer* selected = RowPlayer(m_Players->currentItem()))
        FillOpponents(*selected);
    else
        m_Opponents->clear();
    m_Pane->viewport()->update();
}

void CPlayerCardsView::OnUpdate(int)
{
    // Ignores updates that arrive before the constructor has connected the widgets.
    if (m_Ready)
        RefreshView();
}

void CPlayerCardsView::ChoosePlayer(const CPlayer* player)
{
    // A null player leaves the present choice alone.
    if (player == nullptr)
        return;
    // Stored before the widgets are updated, since ShowChosenNumber and the card's callback read
    // it.
    m_Chosen = player;
    {
        // The blockers last to the end of this scope. Without the one on the list, setCurrentItem
        // would send currentItemChanged and enter this method again.
        const QSignalBlocker comboBlocker(m_PlayerBox);
        m_PlayerBox->setCurrentIndex(m_PlayerBox->findData(PlayerData(player)));
        const QSignalBlocker listBlocker(m_Players);
        for (int k = 0; k < m_Players->topLevelItemCount(); ++k)
            if (RowPlayer(m_Players->topLevelItem(k)) == player)
                m_Players->setCurrentItem(m_Players->topLevelItem(k));
    }
    ShowChosenNumber();
    FillOpponents(*player);
    m_Pane->viewport()->update();
}

void CPlayerCardsView::ShowChosenNumber()
{
    if (m_Chosen == nullptr)
        return;
    const QString number = QString::number(m_Chosen->GetListPosition() + 1);
    // Writing the text moves the cursor to the end of the field, so it is left alone when it
    // already shows the number, as while the user is typing.
    if (m_NumberBox->text() != number)
        m_NumberBox->setText(number);
}

// Runs on every edit: typing 12 chooses player 1 after the first key and player 12 after the
// second, if there are that many. An empty field fails to convert and, like 0 or a number above
// g_PlayerCount, changes nothing.
void CPlayerCardsView::NumberTyped()
{
    bool ok = false;
    const int number = m_NumberBox->text().toInt(&ok);
    // Only a number that names a player chooses one.
    if (ok && number >= 1 && number <= g_PlayerCount)
        ChoosePlayer(g_Players[number]);
}

void CPlayerCardsView::FillOpponents(const CPlayer& player)
{
    m_Opponents->clear();
    const int rounds = OpponentRounds(GetDocument().Tournament());
    // Rounds are indexed from 0 and shown from 1, one row for each, so round index 0 reads 1 in
    // the first column.
    for (int r = 0; r < rounds; ++r) {
        const CPlayer* const opponent = player.GetOpponent(r);
        auto* item = new QTreeWidgetItem(m_Opponents);
        SetRowPlayer(*item, opponent);
        item->setText(0, QString::number(r + 1));
        int column = 1;
        for (const sListColumn& opponentColumn : g_CardOpponentColumns.columns)
            item->setText(column++, ToQString(CellText(opponentColumn.format, opponent)));
        // The loop leaves column just past the table's columns, which is where the result heading
        // stands.
        item->setText(column, ToQString(RoundResultText(player, r, false)));
    }
}

int CPlayerCardsView::PageCount() const
{
    return PlayerCardPageCount(g_PlayerCount);
}

void CPlayerCardsView::SetPrintOrientation(QPrinter& printer) const
{
    // Asks for the layout each time, so a change in the tournament takes effect at the next print.
    printer.setPageOrientation(PlayerCardsInLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// Uses the printer's orientation as it finds it; a caller that wants the layout fitting the cards
// calls SetPrintOrientation on the printer first.
int CPlayerCardsView::PrintCards(QPrinter& printer)
{
    return PrintCardPages(printer, PageCount(), [this](ICardCanvas& canvas, int page, const sCardArea& area) {
        PrintPlayerCards(canvas, GetDocument().Tournament(), page, GetDocument().Session().m_PrintLeftMargin, area);
    });
}

bool CPlayerCardsView::HandlesViewCommand(int id) const
{
    return id == ID_FILE_PRINT || id == ID_FILE_PRINT_PREVIEW;
}

bool CPlayerCardsView::OnCommand(int id)
{
    const auto pageCount = [this] { return PageCount(); };
    const CardPageDraw draw = [this](ICardCanvas& canvas, int page, const sCardArea& area) {
        PrintPlayerCards(canvas, GetDocument().Tournament(), page, GetDocument().Session().m_PrintLeftMargin, area);
    };
    switch (id) {
    case ID_FILE_PRINT:
        // Done before the job starts, because the page area handed to the cards comes from the
        // printer's layout.
        SetPrintOrientation(ApplicationPrinter());
        PrintCardsWithDialog(this, pageCount, draw);
        return true;
    case ID_FILE_PRINT_PREVIEW:
        SetPrintOrientation(ApplicationPrinter());
        PreviewCards(this, pageCount, draw);
        return true;
    case ID_HELP_FINDER:
        emit HelpRequested("player_cards.html");
        return true;
    default:
        return false;
    }
}
