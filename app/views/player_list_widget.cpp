/*
 * Lists players in a tree widget whose columns, widths and sort state come from a column table.
 * Each row carries its player in its first column, and the other methods find players through that
 * and not through a separate list. Filling, sorting and moving all work on the rows themselves;
 * since taking a row out loses its selection, Sort and MoveSelected select it again afterwards.
 */
#include "app/views/player_list_widget.h"

#include <QHeaderView>

#include <string>
#include <unordered_map>

#include "app/views/qt_text.h"

namespace {

constexpr int PLAYER_ROLE = Qt::UserRole;

// A null item gives a null player, which lets PlayerAt accept a row that does not exist.
CPlayer* ItemPlayer(const QTreeWidgetItem* item)
{
    return item == nullptr ? nullptr : static_cast<CPlayer*>(item->data(0, PLAYER_ROLE).value<void*>());
}

}  // namespace

CPlayerListWidget::CPlayerListWidget(sListColumnTable& table, QWidget* parent) : QTreeWidget(parent), m_Table(table)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionClicked, this, &CPlayerListWidget::HeadingClicked);
    RebuildColumns();
}

void CPlayerListWidget::RebuildColumns()
{
    // The rows go along with the old columns, so the list has to be filled again after this.
    clear();
    // Comes before the sort indicator is set, so that it points at a column the table has.
    ClampSortColumn(m_Table);
    QStringList headings;
    for (const sListColumn& column : m_Table.columns)
        headings << ToQString(column.name);
    setColumnCount(static_cast<int>(headings.size()));
    setHeaderLabels(headings);
    for (int k = 0; k < static_cast<int>(m_Table.columns.size()); ++k)
        setColumnWidth(k, m_Table.columns[k].width);
    ShowSortIndicator();
}

void CPlayerListWidget::WriteRow(QTreeWidgetItem& item, const CPlayer* player) const
{
    // One string serves all the cells of the row; each column's format writes its text into it.
    std::string text;
    for (int k = 0; k < static_cast<int>(m_Table.columns.size()); ++k) {
        m_Table.columns[k].format(player, text);
        item.setText(k, ToQString(text));
    }
}

void CPlayerListWidget::Fill(std::span<CPlayer* const> players)
{
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(players.size()));
    for (CPlayer* player : players) {
        auto* item = new QTreeWidgetItem;
        item->setData(0, PLAYER_ROLE, QVariant::fromValue(static_cast<void*>(player)));
        WriteRow(*item, player);
        items.append(item);
    }
    // Added in one call, so the view handles a single insertion. Sort and FitColumns come after it
    // because they work on the rows in the widget.
    addTopLevelItems(items);
    Sort();
    FitColumns();
}

void CPlayerListWidget::FitColumns()
{
    // The table's widths are the least; a wider font or text widens a column to fit.
    for (int k = 0; k < static_cast<int>(m_Table.columns.size()); ++k) {
        resizeColumnToContents(k);
        // With a table width of 60, contents needing 45 are brought back up to 60, while contents
        // needing 80 keep their 80.
        if (columnWidth(k) < m_Table.columns[k].width)
            setColumnWidth(k, m_Table.columns[k].width);
    }
}

// The new row goes to the end whatever the sort order, and the column widths are left as they are.
void CPlayerListWidget::AppendPlayer(CPlayer* player)
{
    auto* item = new QTreeWidgetItem;
    item->setData(0, PLAYER_ROLE, QVariant::fromValue(static_cast<void*>(player)));
    WriteRow(*item, player);
    addTopLevelItem(item);
}

void CPlayerListWidget::RefreshRow(int row)
{
    // A row outside the list gives no item and is passed over.
    if (QTreeWidgetItem* item = topLevelItem(row))
        WriteRow(*item, ItemPlayer(item));
}

void CPlayerListWidget::RefreshAll()
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        RefreshRow(row);
}

void CPlayerListWidget::Sort()
{
    // Set before the early return, so that a list of one row or none shows the sort state too.
    ShowSortIndicator();
    std::vector<CPlayer*> players = RowPlayers();
    if (players.size() < 2)
        return;
    // Remembered by player and not by row, because the row number changes with the sort.
    CPlayer* const selected = SelectedPlayer();
    SortByColumn(players, m_Table);
    // Take the items out and put them back in the new order; the items keep their texts.
    std::unordered_map<const CPlayer*, QTreeWidgetItem*> items;
    while (topLevelItemCount() > 0) {
        QTreeWidgetItem* const item = takeTopLevelItem(0);
        // Rows are found again by player, so the list must hold each player once.
        items.emplace(ItemPlayer(item), item);
    }
    QList<QTreeWidgetItem*> ordered;
    for (const CPlayer* player : players)
        ordered.append(items.at(player));
    addTopLevelItems(ordered);
    if (selected != nullptr)
        SelectRow(RowOf(selected));
}

// A step of -1 moves up and 1 down. The first row refuses -1, as the target would be -1. With
// nothing selected the row is -1, and a step of 1 would reach 0, so the row is checked as well as
// the target.
bool CPlayerListWidget::MoveSelected(int step)
{
    const int row = SelectedRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= topLevelItemCount())
        return false;
    QTreeWidgetItem* item = takeTopLevelItem(row);
    // The target needs no correction for the gap: moving A down in A, B, C leaves B, C, and
    // inserting at 1 gives B, A, C.
    insertTopLevelItem(target, item);
    SelectRow(target);
    return true;
}

CPlayer* CPlayerListWidget::PlayerAt(int row) const
{
    return ItemPlayer(topLevelItem(row));
}

int CPlayerListWidget::RowOf(const CPlayer* player) const
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (PlayerAt(row) == player)
            return row;
    // SelectRow takes this -1 as a request to clear the selection.
    return -1;
}

CPlayer* CPlayerListWidget::SelectedPlayer() const
{
    // Nothing selected means row -1, for which PlayerAt returns null.
    return PlayerAt(SelectedRow());
}

int CPlayerListWidget::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.front());
}

void CPlayerListWidget::SelectRow(int row)
{
    QTreeWidgetItem* const item = topLevelItem(row);
    if (item == nullptr) {
        clearSelection();
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
    scrollToItem(item);
}

std::vector<CPlayer*> CPlayerListWidget::RowPlayers() const
{
    std::vector<CPlayer*> players;
    players.reserve(static_cast<std::size_t>(topLevelItemCount()));
    for (int row = 0; row < topLevelItemCount(); ++row)
        players.push_back(PlayerAt(row));
    return players;
}

void CPlayerListWidget::HeadingClicked(int column)
{
    // Changes the sort state in the table, from which Sort takes its column and direction.
    ClickColumn(m_Table, column);
    Sort();
}

void CPlayerListWidget::ShowSortIndicator()
{
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(m_Table.sortColumn, m_Table.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}
