/*
 * Implements a player list that colours the rows of up to two marked players, with helpers that
 * fill and size tree lists. The marks are kept as players and not as rows, and PaintMarks
 * recolours the whole list from them after a fill, a new mark or a click on a heading, so a mark
 * stays with its player when the order changes.
 */
#include "app/sheets/pairing/pairing_player_list.h"

#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>

#include "app/views/qt_text.h"

CPairingPlayerList::CPairingPlayerList(sListColumnTable& table, bool multiSelect, QWidget* parent)
    : CPlayerListWidget(table, parent)
{
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { emit RowClicked(indexOfTopLevelItem(item)); });
    connect(header(), &QHeaderView::sectionClicked, this, &CPairingPlayerList::PaintMarks);
}

void CPairingPlayerList::Fill(const std::vector<CPlayer*>& players, bool sortNow)
{
    if (sortNow) {
        CPlayerListWidget::Fill(players);
    } else {
        clear();
        for (CPlayer* const player : players)
            AppendPlayer(player);
        SizeColumnsToContent(*this);
    }
    // Needs the final column widths, because it reads the total length of the header.
    WidenToShowColumns(*this);
    // Freshly made items carry no colours, so the marks are painted again.
    PaintMarks();
}

std::vector<int> CPairingPlayerList::SelectedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (topLevelItem(row)->isSelected())
            rows.push_back(row);
    return rows;
}

// Built from SelectedRows, so entry i of both results belongs to the same row.
std::vector<CPlayer*> CPairingPlayerList::SelectedPlayers() const
{
    std::vector<CPlayer*> players;
    for (const int row : SelectedRows())
        players.push_back(PlayerAt(row));
    return players;
}

// Null for either player means no such mark. The pointers are kept until the next call and are
// only compared here, not dereferenced.
void CPairingPlayerList::SetMarks(const CPlayer* first, const CPlayer* second, MarkStyle style)
{
    m_First = first;
    m_Second = second;
    m_MarkStyle = style;
    PaintMarks();
}

void CPairingPlayerList::PaintMarks()
{
    const QPalette& colors = palette();
    const bool selection = m_MarkStyle == MarkStyle::Selection;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        const CPlayer* const player = PlayerAt(row);
        // An empty brush gives a cell its normal look, so writing it to unmarked rows wipes out
        // earlier marks.
        QBrush background;
        QBrush foreground;
        // The null test keeps a row without a player from matching an empty mark. If both marks
        // name the same player, the first one wins.
        if (player != nullptr && player == m_First) {
            background = selection ? colors.highlight() : QBrush(QColor(240, 240, 240));
            foreground = selection ? colors.highlightedText() : QBrush(Qt::black);
        } else if (player != nullptr && player == m_Second) {
            background = selection ? colors.highlight() : QBrush(Qt::black);
            foreground = selection ? colors.highlightedText() : QBrush(Qt::white);
        }
        for (int c = 0; c < columnCount(); ++c) {
            item->setBackground(c, background);
            item->setForeground(c, foreground);
        }
    }
}

// Clearing deletes the old items, so a caller must not keep item pointers across this call. A row
// with fewer texts than columns leaves the remaining cells empty.
void FillTextRows(QTreeWidget& list, const std::vector<std::vector<std::string>>& rows)
{
    list.clear();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        auto* item = new QTreeWidgetItem(&list);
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
        // Leaves 16 pixels beside the heading text. A heading 40 pixels wide asks for 56: a column
        // of 50 is widened to 56, and one of 80 stays.
        const int headerWidth = metrics.horizontalAdvance(list.headerItem()->text(c)) + 16;
        if (list.columnWidth(c) < headerWidth)
            list.setColumnWidth(c, headerWidth);
    }
}

void WidenToShowColumns(QTreeView& list)
{
    const int frames = 2 * list.frameWidth();
    // The scroll bar is counted even while it is hidden, so its appearance cuts off no column.
    // Columns of 300, a frame of 1 and a bar of 17 give 300 + 2 + 17 = 319.
    list.setMinimumWidth(list.header()->length() + frames + list.verticalScrollBar()->sizeHint().width());
    // A list filled while its dialog is open widens the dialog with it. The layouts between
    // them learn of the new minimum only an event-loop pass each, so they are brought up to
    // date here, from the list outwards.
    QWidget* window = list.window();
    if (window == &list || !window->isVisible())
        return;
    for (QWidget* holder = list.parentWidget(); holder != nullptr; holder = holder->parentWidget()) {
        if (QLayout* layout = holder->layout()) {
            layout->invalidate();
            layout->activate();
        }
        // The window has no outer layout to notify; it is resized after the loop.
        if (holder == window)
            break;
        holder->updateGeometry();
    }
    // Takes the larger value in each direction, so the window can grow but not shrink: 600 by 400
    // with a hint of 700 by 300 becomes 700 by 400.
    window->resize(window->size().expandedTo(window->minimumSizeHint()));
}
