/*
 * Shows the players with their title norms and works out the figures for one player and one norm.
 * Selecting a row leads to ShowPlayer, which settles the norm in m_nNormTitle; choosing a norm in
 * the box leads to NormChosen, which takes it from there. Both end in ComputeAndShow, which renews
 * m_Figures and writes the fields, the red marks and the opponent list from it. Rows are tied to
 * players through SetRowPlayer and RowPlayer, so a row's position carries no meaning. The sort
 * state is kept with the global g_TitleViewColumns, not in the view.
 */
#include "app/views/reports/title_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/core/commands/command_ids.h"
#include "app/core/doc/vexil_doc.h"
#include "app/core/commands/view_slots.h"
#include "app/core/views.h"
#include "reports/report_text.h"
#include "reports/title_norm_opponents.h"
#include "reports/view_column_tables.h"
#include "app/views/player_rows.h"
#include "app/views/qt_text.h"
#include "tournament/globals.h"
#include "tournament/player.h"

namespace {

// The table's columns come first; "Norm?" is the last of them.
int StatusColumn()
{
    // The status has no entry in the column table and sits one past its end: with 8 table columns,
    // numbered 0 to 7, the status is column 8 and the norm column 7.
    return static_cast<int>(g_TitleViewColumns.columns.size());
}
int NormColumn()
{
    return StatusColumn() - 1;
}
constexpr int kStatusWidth = 80;

// The controls whose figure turns red when its rule fails.
enum FigureControl : int {
    // The numbers serve as keys of m_Fields and as part of the object names, such as ctl_1001, so
    // they must stay unique.
    CTL_NAME = 1001,
    CTL_RATED_OPPONENTS = 1106,
    CTL_GM = 1107,
    CTL_IM = 1158,
    CTL_WGM = 1159,
    CTL_WIM = 1160,
    CTL_FM = 1161,
    CTL_WFM = 1162,
    CTL_TITLED_TOTAL = 1164,
    CTL_ACHIEVED_TPR = 1165,
    CTL_GAMES = 1167,
    CTL_FEDERATIONS_WITH_PLAYER = 1168,
    CTL_HOST_FEDERATION = 1170,
    CTL_FEDERATION = 1171,
    // Has no entry in m_Fields: the remarks are a QPlainTextEdit kept in m_Remarks, so Field
    // returns null for this number.
    CTL_REMARKS = 1173,
    CTL_RATING_FLOOR = 1176,
    CTL_REQUIRED_TPR = 1177,
    CTL_AVERAGE_RATING = 1178,
    CTL_TITLED_FOREIGNERS = 1180,
    CTL_REQUIRED_SCORE = 1183,
    CTL_GENDER = 1184,
    CTL_ACHIEVED_SCORE = 1186,
    CTL_FOREIGN_PLAYERS = 1187,
    CTL_OWN_FEDERATION = 1188,
    CTL_FOREIGN_FEDERATIONS = 1189,
    CTL_RATED_FOREIGNERS = 1190,
};

QString Number(int value)
{
    return QString::number(value);
}

// The norm a player without one is shown against, by the title held.
int DefaultNormFor(const CPlayer& player)
{
    // An IM is measured against the title above, and a GM, with none above, against the GM norm
    // too. A WGM gets the IM norm and a WIM the WGM norm. For other titles or none the gender
    // decides: WIM for a woman, IM for a man.
    switch (player.GetTitle()) {
    case TITLE_GM:
    case TITLE_IM:
        return NORM_GM;
    case TITLE_WGM:
        return NORM_IM;
    case TITLE_WIM:
        return NORM_WGM;
    default:
        return player.IsFemale() ? NORM_WIM : NORM_IM;
    }
}

}  // namespace

// All controls have to exist before the closing RefreshView, which can reach every field through
// ShowPlayer. Widgets get a Qt parent here or from their layout, which deletes them with the view.
CTitleView::CTitleView(CVexilDoc& document, QWidget* parent) : CVexilView(document, parent)
{
    m_Players = NewPlayerRows(this, "ctl_1018");
    QStringList headers;
    for (const sListColumn& column : g_TitleViewColumns.columns)
        headers << column.name;
    headers << "Status";
    m_Players->setHeaderLabels(headers);
    for (int k = 0; k < StatusColumn(); ++k)
        m_Players->setColumnWidth(k, g_TitleViewColumns.columns[static_cast<std::size_t>(k)].width);
    m_Players->setColumnWidth(StatusColumn(), kStatusWidth);
    m_Players->header()->setSectionsClickable(true);
    m_Players->header()->setSortIndicatorShown(false);

    m_Opponents = NewPlayerRows(this, "ctl_1019");
    // The round comes first, then the table's columns, then two computed ones. FillOpponents
    // writes its cells in this same order, so a change here needs one there.
    QStringList opponentHeaders{"Rnd"};
    for (const sListColumn& column : g_TitleOpponentColumns.columns)
        opponentHeaders << column.name;
    opponentHeaders << "Rat.Adjust." << "Result";
    m_Opponents->setHeaderLabels(opponentHeaders);
    m_Opponents->setColumnWidth(0, 50);
    for (std::size_t k = 0; k < g_TitleOpponentColumns.columns.size(); ++k)
        m_Opponents->setColumnWidth(static_cast<int>(k) + 1, g_TitleOpponentColumns.columns[k].width);
    m_Opponents->setColumnWidth(opponentHeaders.size() - 2, 80);
    m_Opponents->setColumnWidth(opponentHeaders.size() - 1, 70);

    m_NormBox = new QComboBox(this);
    m_NormBox->setObjectName("norm_title");
    // The position in the box equals the norm index, so NormChosen and ShowPlayer use the one as
    // the other without conversion.
    for (int norm = 0; norm < NORM_COUNT; ++norm)
        m_NormBox->addItem(g_TitleNames[norm]);
    // A combo box makes its first entry current when it is filled; -1 undoes this, so that no norm
    // appears chosen before a player is shown.
    m_NormBox->setCurrentIndex(-1);

    auto* normRow = new QHBoxLayout;
    auto* normLabel = new QLabel("Norm:", this);
    normLabel->setBuddy(m_NormBox);
    normRow->addWidget(normLabel);
    normRow->addWidget(m_NormBox);
    normRow->addStretch(1);
    m_ListButton = new QPushButton("List...", this);
    m_ListButton->setObjectName("ctl_1060");
    m_DetailsButton = new QPushButton("Details...", this);
    m_DetailsButton->setObjectName("ctl_1061");
    normRow->addWidget(m_ListButton);
    normRow->addWidget(m_DetailsButton);

    auto* playerBox = new QGroupBox("Player", this);
    auto* playerGrid = new QGridLayout(playerBox);
    AddField(*playerGrid, 0, 0, "Name:", CTL_NAME);
    AddField(*playerGrid, 1, 0, "Federation:", CTL_FEDERATION);
    AddField(*playerGrid, 2, 0, "Gender:", CTL_GENDER);
    AddField(*playerGrid, 3, 0, "Games:", CTL_GAMES);
    AddField(*playerGrid, 4, 0, "Achieved score:", CTL_ACHIEVED_SCORE);
    AddField(*playerGrid, 5, 0, "Required score:", CTL_REQUIRED_SCORE);
    AddField(*playerGrid, 6, 0, "Achieved TPR:", CTL_ACHIEVED_TPR);
    AddField(*playerGrid, 7, 0, "Required TPR:", CTL_REQUIRED_TPR);
    AddField(*playerGrid, 8, 0, "Average rating (Rc):", CTL_AVERAGE_RATING);
    AddField(*playerGrid, 9, 0, "Rating floor:", CTL_RATING_FLOOR);

    auto* opponentBox = new QGroupBox("Opponents", this);
    auto* opponentGrid = new QGridLayout(opponentBox);
    AddField(*opponentGrid, 0, 0, "GM:", CTL_GM);
    AddField(*opponentGrid, 1, 0, "IM:", CTL_IM);
    AddField(*opponentGrid, 2, 0, "WGM:", CTL_WGM);
    AddField(*opponentGrid, 0, 2, "WIM:", CTL_WIM);
    AddField(*opponentGrid, 1, 2, "FM:", CTL_FM);
    AddField(*opponentGrid, 2, 2, "WFM:", CTL_WFM);
    AddField(*opponentGrid, 3, 0, "Titled, total:", CTL_TITLED_TOTAL);
    AddField(*opponentGrid, 3, 2, "Rated:", CTL_RATED_OPPONENTS);
    AddField(*opponentGrid, 4, 0, "Foreign:", CTL_FOREIGN_PLAYERS);
    AddField(*opponentGrid, 4, 2, "Own federation:", CTL_OWN_FEDERATION);
    AddField(*opponentGrid, 5, 0, "Federations incl. player:", CTL_FEDERATIONS_WITH_PLAYER);

    auto* fieldBox = new QGroupBox("Field (rule 1.43e)", this);
    auto* fieldGrid = new QGridLayout(fieldBox);
    AddField(*fieldGrid, 0, 0, "Host federation:", CTL_HOST_FEDERATION);
    AddField(*fieldGrid, 1, 0, "Rated players not from the host federation:", CTL_RATED_FOREIGNERS);
    AddField(*fieldGrid, 2, 0, "Titled players not from the host federation:", CTL_TITLED_FOREIGNERS);
    AddField(*fieldGrid, 3, 0, "Their federations:", CTL_FOREIGN_FEDERATIONS);

    m_Remarks = new QPlainTextEdit(this);
    m_Remarks->setObjectName("ctl_1173");
    m_Remarks->setReadOnly(true);
    m_Remarks->setMaximumHeight(m_Remarks->fontMetrics().lineSpacing() * 5);
    auto* remarksLabel = new QLabel("Remarks:", this);
    remarksLabel->setBuddy(m_Remarks);

    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(opponentBox);
    rightColumn->addWidget(fieldBox);
    rightColumn->addStretch(1);
    auto* figures = new QHBoxLayout;
    figures->addWidget(playerBox);
    figures->addLayout(rightColumn);

    auto* lower = new QWidget(this);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addLayout(normRow);
    lowerLayout->addLayout(figures);
    lowerLayout->addWidget(remarksLabel);
    lowerLayout->addWidget(m_Remarks);
    lowerLayout->addWidget(new QLabel("Opponents", lower));
    lowerLayout->addWidget(m_Opponents, 1);

    // The figures are taller than a small frame: they scroll rather than push the view
    // past the frame's edge.
    auto* lowerScroll = new QScrollArea(this);
    lowerScroll->setWidget(lower);
    lowerScroll->setWidgetResizable(true);
    lowerScroll->setFrameShape(QFrame::NoFrame);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_Players);
    splitter->addWidget(lowerScroll);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    m_Players->setMinimumHeight(m_Players->fontMetrics().lineSpacing() * 8);
    m_Opponents->setMinimumHeight(m_Opponents->fontMetrics().lineSpacing() * 6);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    // A null current item is reported when the list loses its current row, for example on
    // clearing; the figures shown then stay as they are.
    connect(m_Players, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (current != nullptr)
            ShowPlayer(m_Players->indexOfTopLevelItem(current));
    });
    // The activated signal comes from a choice by the user, even of the same entry again, and not
    // from setCurrentIndex. ShowPlayer can therefore set the box without ending up in NormChosen.
    connect(m_NormBox, &QComboBox::activated, this, &CTitleView::NormChosen);
    connect(m_Players->header(), &QHeaderView::sectionClicked, this, &CTitleView::HeaderClicked);
    connect(m_ListButton, &QPushButton::clicked, this, &CTitleView::NormListRequested);
    connect(m_DetailsButton, &QPushButton::clicked, this, &CTitleView::NormDetailsRequested);

    // Until this is set OnUpdate ignores every hint, so no update can reach controls that are not
    // built yet.
    m_Initialised = true;
    RefreshView();
    // Making the first row current leads through currentItemChanged to ShowPlayer. With no players
    // at all the norm stays at -1 and the figures keep their defaults.
    if (QTreeWidgetItem* first = m_Players->topLevelItem(0)) {
        m_Players->setCurrentItem(first);
        m_Players->setFocus();
    }
}

// Takes two grid cells, the caption at the given column and the field at the next, which is why a
// second pair in the same row starts at column 2. The field is entered in m_Fields under its
// number; a second call with the same number would replace the entry and leave the earlier field
// out of reach of Field.
QLineEdit* CTitleView::AddField(QGridLayout& grid, int row, int column, const char* label, int controlId)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(QString("ctl_%1").arg(controlId));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    const int digits = field->fontMetrics().horizontalAdvance("00000") + 16;
    if (controlId == CTL_NAME)
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(26, 'n')));
    else
        field->setMinimumWidth(digits);
    // The other fields hold short texts, so they are capped at the wider of five digits and
    // "Female", plus 16 pixels; the name alone may grow with the view.
    if (controlId != CTL_NAME)
        field->setMaximumWidth(std::max(digits, field->fontMetrics().horizontalAdvance("Female") + 16));
    auto* caption = new QLabel(label, this);
    caption->setBuddy(field);
    grid.addWidget(caption, row, column);
    grid.addWidget(field, row, column + 1);
    m_Fields[controlId] = field;
    return field;
}

QLineEdit* CTitleView::Field(int controlId) const
{
    const auto found = m_Fields.find(controlId);
    return found != m_Fields.end() ? found->second : nullptr;
}

bool CTitleView::IsFieldRed(int controlId) const
{
    const QLineEdit* field = Field(controlId);
    // Reads back the palette that SetRed wrote, so the colour here must match the one there
    // exactly.
    return field != nullptr && field->palette().color(QPalette::Text) == QColor(255, 0, 0);
}

// Rows without a player are left out, so an index into the result need not be a row number.
std::vector<CPlayer*> CTitleView::ListedPlayers() const
{
    std::vector<CPlayer*> players;
    for (int k = 0; k < m_Players->topLevelItemCount(); ++k)
        if (CPlayer* player = RowPlayer(m_Players->topLevelItem(k)))
            players.push_back(player);
    return players;
}

CPlayer* CTitleView::SelectedPlayer() const
{
    return RowPlayer(m_Players->currentItem());
}

void CTitleView::BuildRows()
{
    // With an unchanged count the rows stay, and with them their order and the selection;
    // RefreshView then only rewrites the texts.
    if (m_Players->topLevelItemCount() == g_PlayerCount)
        return;
    m_Players->clear();
    // Player slots count from 1, so the last one is g_PlayerCount itself.
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        auto* item = new QTreeWidgetItem(m_Players);
        SetRowPlayer(*item, g_Players[slot]);
    }
}

void CTitleView::WriteRowStatus(QTreeWidgetItem& item, const CPlayer& player)
{
    const int achieved = player.AchievedNorm();
    // Without a norm only the status is cleared; the norm cell keeps the text that RefreshView has
    // just written from the column table.
    if (!IsNormIndex(achieved)) {
        item.setText(StatusColumn(), "");
        return;
    }
    // EvaluateNormStatus gets a copy that it may change, so the name written below is that of the
    // norm it hands back, which can differ from the achieved one. An empty status blanks the norm
    // cell as well.
    int norm = achieved;
    std::string status;
    EvaluateNormStatus(GetDocument().Tournament(), player, norm, status);
    item.setText(StatusColumn(), ToQString(status));
    item.setText(NormColumn(), status.empty() ? QString() : QString(g_TitleNames[norm]));
}

void CTitleView::RefreshView()
{
    // Rebuilding and reordering can change the current row. With the list's signals blocked this
    // does not run ShowPlayer each time; the one explicit call below brings the figures up to
    // date.
    const QSignalBlocker blocker(m_Players);
    BuildRows();
    for (int k = 0; k < m_Players->topLevelItemCount(); ++k) {
        QTreeWidgetItem& item = *m_Players->topLevelItem(k);
        const CPlayer* const player = RowPlayer(&item);
        for (int column = 0; column < StatusColumn(); ++column)
            item.setText(column, ToQString(CellText(
                                     g_TitleViewColumns.columns[static_cast<std::size_t>(column)].format, player)));
        if (player != nullptr)
            WriteRowStatus(item, *player);
    }
    ShowPlayer(-1);
    SortRows();
}

// Collects the players in their present row order, sorts that vector, and lets OrderPlayerRows
// arrange the rows to match, so the rows themselves are never compared.
void CTitleView::SortRows()
{
    ClampSortColumn(g_TitleViewColumns);
    std::vector<CPlayer*> players = ListedPlayers();
    SortByColumn(players, g_TitleViewColumns);
    OrderPlayerRows(*m_Players, players);
}

void CTitleView::HeaderClicked(int column)
{
    // The status column's index is the size of the column table, so it has no entry to sort by and
    // must not reach ClickColumn.
    if (column == StatusColumn())
        return;
    ClickColumn(g_TitleViewColumns, column);
    SortRows();
}

void CTitleView::OnUpdate(int hint)
{
    // A forced pairing refreshes the view even while it is hidden; other hints count only while
    // its slot is shown.
    if (m_Initialised && (hint == HINT_FORCED_PAIR || GetDocument().Views().IsViewShown(SLOT_TITLE_RESULTS)))
        RefreshView();
}

// Puts the norm sought back to the one achieved, or to the default for the title held, so a norm
// picked in the box lasts only until another player is shown or the view is refreshed. A row
// without a player leaves everything as it was.
void CTitleView::ShowPlayer(int item)
{
    QTreeWidgetItem* row = item < 0 ? m_Players->currentItem() : m_Players->topLevelItem(item);
    const CPlayer* const player = RowPlayer(row);
    if (player == nullptr)
        return;
    const int achieved = player->AchievedNorm();
    if (!IsNormIndex(achieved)) {
        row->setText(StatusColumn(), "");
        row->setText(NormColumn(), "");
        m_nNormTitle = DefaultNormFor(*player);
    } else {
        int norm = achieved;
        std::string status;
        EvaluateNormStatus(GetDocument().Tournament(), *player, norm, status);
        m_nNormTitle = norm;
        row->setText(StatusColumn(), ToQString(status));
        row->setText(NormColumn(), status.empty() ? QString() : QString(g_TitleNames[norm]));
    }
    {
        // Anything listening to the box should not take this for a change made by the user; the
        // braces end the blocking as soon as the index is set.
        const QSignalBlocker blocker(m_NormBox);
        m_NormBox->setCurrentIndex(m_nNormTitle);
    }
    ComputeAndShow(*player);
}

void CTitleView::NormChosen(int index)
{
    // Without a chosen norm there are no tables to read.
    if (!IsNormIndex(index))
        return;
    // Stored even when no player is selected; the next ShowPlayer that finds a player replaces it.
    m_nNormTitle = index;
    QTreeWidgetItem* row = m_Players->currentItem();
    const CPlayer* const player = RowPlayer(row);
    if (player == nullptr)
        return;
    ComputeAndShow(*player);
    // Must follow ComputeAndShow, because the validity is read from the figures just computed.
    // Unlike in ShowPlayer, the cells now describe the chosen norm, not the achieved one.
    row->setText(NormColumn(), g_TitleNames[m_nNormTitle]);
    row->setText(StatusColumn(), m_Figures.valid ? "valid" : "invalid");
}

void CTitleView::ComputeAndShow(const CPlayer& player)
{
    // Comes first because both calls below read m_Figures, FillOpponents for the rating floor.
    // Callers set m_nNormTitle beforehand.
    m_Figures = ComputeNorm(GetDocument().Tournament(), player, m_nNormTitle);
    TransferFigures();
    FillOpponents(player);
}

void CTitleView::SetRed(int controlId, bool red)
{
    QLineEdit* field = Field(controlId);
    if (field == nullptr)
        return;
    QPalette palette = field->palette();
    // The normal colour is taken from the view, since the field's own palette may still hold the
    // red of the previous player.
    palette.setColor(QPalette::Text, red ? QColor(255, 0, 0) : this->palette().color(QPalette::Text));
    field->setPalette(palette);
}

void CTitleView::TransferFigures()
{
    const sNormFigures& f = m_Figures;
    // Uses the result of Field unchecked, so every number set here needs its AddField in the
    // constructor.
    const auto set = [this](int controlId, const QString& text) { Field(controlId)->setText(text); };
    set(CTL_NAME, ToQString(f.name));
    set(CTL_FEDERATION, ToQString(f.federation));
    set(CTL_GENDER, ToQString(f.gender));
    set(CTL_GAMES, Number(f.games));
    set(CTL_ACHIEVED_SCORE, ToQString(f.achievedScore));
    set(CTL_REQUIRED_SCORE, ToQString(f.requiredScore));
    set(CTL_ACHIEVED_TPR, Number(f.achievedTpr));
    set(CTL_REQUIRED_TPR, Number(f.requiredTpr));
    set(CTL_AVERAGE_RATING, Number(f.averageRating));
    set(CTL_RATING_FLOOR, Number(f.ratingFloor));
    set(CTL_GM, Number(f.gmOpponents));
    set(CTL_IM, Number(f.imOpponents));
    set(CTL_WGM, Number(f.wgmOpponents));
    set(CTL_WIM, Number(f.wimOpponents));
    set(CTL_FM, Number(f.fmOpponents));
    set(CTL_WFM, Number(f.wfmOpponents));
    set(CTL_TITLED_TOTAL, Number(f.titledOpponents));
    set(CTL_RATED_OPPONENTS, Number(f.ratedOpponents));
    set(CTL_FOREIGN_PLAYERS, Number(f.foreignPlayers));
    set(CTL_OWN_FEDERATION, Number(f.ownFederationOpponents));
    set(CTL_FEDERATIONS_WITH_PLAYER, Number(f.federationsInclPlayer));
    set(CTL_HOST_FEDERATION, ToQString(f.hostFederation));
    set(CTL_RATED_FOREIGNERS, Number(f.foreignField.ratedPlayers));
    set(CTL_TITLED_FOREIGNERS, Number(f.foreignField.titledPlayers));
    set(CTL_FOREIGN_FEDERATIONS, Number(f.foreignField.federations));
    m_Remarks->setPlainText(ToQString(f.remarks));

    // Each mark is set or taken back on every pass, so none is left over from the player or norm
    // shown before.
    const sNormWarnings w = NormWarnings(f);
    SetRed(CTL_RATED_OPPONENTS, w.ratedOpponents);
    SetRed(CTL_GM, w.gmOpponents);
    SetRed(CTL_IM, w.imOpponents);
    SetRed(CTL_WGM, w.wgmOpponents);
    SetRed(CTL_WIM, w.wimOpponents);
    SetRed(CTL_TITLED_TOTAL, w.titledOpponents);
    SetRed(CTL_GAMES, w.games);
    SetRed(CTL_TITLED_FOREIGNERS, w.titledForeigners);
    SetRed(CTL_GENDER, w.gender);
    SetRed(CTL_ACHIEVED_SCORE, w.achievedScore);
    SetRed(CTL_FOREIGN_FEDERATIONS, w.foreignFederations);
    SetRed(CTL_RATED_FOREIGNERS, w.ratedForeigners);
}

void CTitleView::FillOpponents(const CPlayer& player)
{
    m_Opponents->clear();
    const int rounds = RoundsBeforeShown();
    // Rounds count from 0 in the data and from 1 on screen: r = 0 is shown as round 1.
    for (int r = 0; r < rounds; ++r) {
        const CPlayer* const opponent = player.GetOpponent(r);
        auto* item = new QTreeWidgetItem(m_Opponents);
        SetRowPlayer(*item, opponent);
        item->setText(0, QString::number(r + 1));
        // With 5 table columns their cells take 1 to 5, the adjusted rating 6 and the result 7.
        int column = 1;
        for (const sListColumn& opponentColumn : g_TitleOpponentColumns.columns)
            item->setText(column++, ToQString(CellText(opponentColumn.format, opponent)));
        item->setText(column++, ToQString(AdjustedOpponentRating(player, opponent, m_Figures.ratingFloor)));
        item->setText(column, ToQString(FormatOpponentResult(player, r)));
    }
}

bool CTitleView::OnCommand(int id)
{
    // Help is the only command taken here; false tells the caller to look elsewhere for the rest.
    if (id != ID_HELP_FINDER)
        return false;
    emit HelpRequested("title_results.html");
    return true;
}
