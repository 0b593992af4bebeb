/*
 * Shows players as rows of a flat tree, with columns, cell formats and sort state taken from a
 * shared column table. Fill rebuilds the rows, and each row carries its player's pointer, through
 * which the lookups between rows and players work. Marks are kept apart from the rows and painted
 * again after each rebuild. Two free functions fill plain text lists and set column widths.
 */
#include "app/player_list_widget.h"

#include <QHeaderView>

#include "reports/views/qt_text.h"

namespace {

constexpr int PLAYER_ROLE = Qt::UserRole;

}  // namespace

// The table is held by reference and changed by header clicks, so it must outlive the widget.
CPlayerListWidget::CPlayerListWidget(sListColumnTable& table, bool multiSelect, QWidget* parent)
    : QTreeWidget(parent), m_Table(table)
{
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    QStringList headers;
    for (const sListColumn& column : m_Table.columns)
        headers << QString::fromLatin1(column.name);
    setHeaderLabels(headers);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionClicked, this, &CPlayerListWidget::OnHeaderClicked);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { emit RowClicked(indexOfTopLevelItem(item)); });
}

// The vector is taken by value: sorting works on the copy, and OnHeaderClicked can pass m_Players
// itself. The old items are deleted, so the selection and earlier item pointers are lost.
void CPlayerListWidget::Fill(std::vector<CPlayer*> players, bool sortNow)
{
    if (sortNow)
        SortByColumn(players, m_Table);
    m_Players = std::move(players);
    clear();
    for (CPlayer* const player : m_Players) {
        auto* item = new QTreeWidgetItem(this);
        WriteRow(*item, player);
    }
    PaintMarks();
    SizeColumnsToContent(*this);
}

// A row out of range rewrites nothing, as topLevelItem returns null for it. The order is left
// alone even if the sorted value changed.
void CPlayerListWidget::RefreshRow(int row)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        WriteRow(*item, PlayerAt(row));
    PaintMarks();
}

void CPlayerListWidget::WriteRow(QTreeWidgetItem& item, CPlayer* player) const
{
    // The pointer travels as an integer in column 0. The list does not own the player, who must
    // stay alive while the row can be used.
    item.setData(0, PLAYER_ROLE, QVariant::fromValue(reinterpret_cast<quintptr>(player)));
    for (int c = 0; c < static_cast<int>(m_Table.columns.size()); ++c)
        item.setText(c, ToQString(CellText(m_Table.columns[c].format, player)));
}

// Null for a row out of range, such as the -1 that RowOf returns for a player not listed.
CPlayer* CPlayerListWidget::PlayerAt(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item != nullptr ? reinterpret_cast<CPlayer*>(item->data(0, PLAYER_ROLE).value<quintptr>()) : nullptr;
}

int CPlayerListWidget::RowOf(const CPlayer* player) const
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (PlayerAt(row) == player)
            return row;
    return -1;
}

// Rows come in display order, top to bottom, not in the order they were selected; SelectedPlayers
// follows the same order.
std::vector<int> CPlayerListWidget::SelectedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (topLevelItem(row)->isSelected())
            rows.push_back(row);
    return rows;
}

std::vector<CPlayer*> CPlayerListWidget::SelectedPlayers() const
{
    std::vector<CPlayer*> players;
    for (const int row : SelectedRows())
        players.push_back(PlayerAt(row));
    return players;
}

// A row out of range just clears the selection. RowClicked is not emitted, since itemClicked comes
// from mouse clicks only.
void CPlayerListWidget::SelectRow(int row)
{
    clearSelection();
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        item->setSelected(true);
        setCurrentItem(item);
        scrollToItem(item);
    }
}

// Marks are remembered by player, not by row, so they follow the player through a sort. Null
// leaves a mark unused.
void CPlayerListWidget::SetMarks(const CPlayer* first, const CPlayer* second, MarkStyle style)
{
    m_First = first;
    m_Second = second;
    m_MarkStyle = style;
    PaintMarks();
}

void CPlayerListWidget::PaintMarks()
{
    const QPalette& colors = palette();
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        const CPlayer* const player = PlayerAt(row);
        // Default brushes reset the cells of unmarked rows, which removes a mark that has moved
        // on. If both marks name the same player, the first wins.
        QBrush background;
        QBrush foreground;
        if (player != nullptr && player == m_First) {
            background = m_MarkStyle == MarkStyle::Selection ? colors.highlight() : QBrush(QColor(240, 240, 240));
            foreground = m_MarkStyle == MarkStyle::Selection ? colors.highlightedText() : QBrush(Qt::black);
        } else if (player != nullptr && player == m_Second) {
            background = m_MarkStyle == MarkStyle::Selection ? colors.highlight() : QBrush(Qt::black);
            foreground = m_MarkStyle == MarkStyle::Selection ? colors.highlightedText() : QBrush(Qt::white);
        }
        for (int c = 0; c < columnCount(); ++c) {
            item->setBackground(c, background);
            item->setForeground(c, foreground);
        }
    }
}

void CPlayerListWidget::OnHeaderClicked(int column)
{
    // Updates the table's sort state first, because the sort inside Fill reads it.
    ClickColumn(m_Table, column);
    Fill(m_Players, true);
}

void FillTextRows(QTreeWidget& list, const std::vector<std::vector<std::string>>& rows)
{
    list.clear();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        auto* item = new QTreeWidgetItem(&list);
        // Keeps the index into rows with the item, in column 0.
        item->setData(0, Qt::UserRole, i);
        for (int c = 0; c < static_cast<int>(rows[i].size()); ++c)
            item->setText(c, ToQString(rows[i][c]));
    }
    SizeColumnsToContent(list);
}

void SizeColumnsToContent(QTreeWidget& list)
{
    const QFontMetrics metrics(list.header()->font());
    for (int c = 0; c < list.columnCount(); ++c) {
        list.resizeColumnToContents(c);
        // Each column is at least its header text plus 16 pixels: a 50 pixel title gives 66, even
        // when the cells are narrower.
        const int headerWidth = metrics.horizontalAdvance(list.headerItem()->text(c)) + 16;
        if (list.columnWidth(c) < headerWidth)
            list.setColumnWidth(c, headerWidth);
    }
}
