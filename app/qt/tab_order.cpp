/*
 * Walks the layouts below a widget and chains the Tab order of the controls found. CollectLayout,
 * CollectItem and CollectWidget call each other down the tree and append to one shared vector, so
 * the order of the visits is the resulting order. FollowLayoutTabOrder then links neighbours in
 * that vector. It has to run after the layouts are filled, since controls added later are not in
 * the chain.
 */
#include "app/qt/tab_order.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>

namespace {

// Declared ahead because layouts lead to items, items to widgets, and widgets back to layouts.
void CollectWidget(QWidget& widget, std::vector<QWidget*>& controls);

void CollectItem(QLayoutItem& item, std::vector<QWidget*>& controls);

// A grid's cells, row by row; a cell spanning rows counts where it starts.
void CollectGrid(QGridLayout& grid, std::vector<QWidget*>& controls)
{
    struct sCell {
        int row, column;
        QLayoutItem* item;
    };
    std::vector<sCell> cells;
    for (int k = 0; k < grid.count(); ++k) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid.getItemPosition(k, &row, &column, &rowSpan, &columnSpan);
        cells.push_back({row, column, grid.itemAt(k)});
    }
    // A grid hands out its items in the order they were added, so they are sorted by position:
    // items added at (1,0), (0,1) and (0,0) are visited as (0,0), (0,1), (1,0). The stable sort
    // keeps items of the same cell in the order they were added.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const sCell& a, const sCell& b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
    for (const sCell& cell : cells)
        CollectItem(*cell.item, controls);
}

void CollectForm(QFormLayout& form, std::vector<QWidget*>& controls)
{
    for (int row = 0; row < form.rowCount(); ++row)
        for (const QFormLayout::ItemRole role : {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
            if (QLayoutItem* item = form.itemAt(row, role))
                CollectItem(*item, controls);
}

void CollectLayout(QLayout& layout, std::vector<QWidget*>& controls)
{
    // Grids and forms are tested before the general loop, which follows the order of insertion and
    // suits only layouts such as boxes.
    if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
        CollectGrid(*grid, controls);
        return;
    }
    if (auto* form = qobject_cast<QFormLayout*>(&layout)) {
        CollectForm(*form, controls);
        return;
    }
    for (int k = 0; k < layout.count(); ++k)
        CollectItem(*layout.itemAt(k), controls);
}

void CollectItem(QLayoutItem& item, std::vector<QWidget*>& controls)
{
    // An item that holds neither a widget nor a layout, such as a spacer, adds nothing.
    if (QWidget* widget = item.widget())
        CollectWidget(*widget, controls);
    else if (QLayout* layout = item.layout())
        CollectLayout(*layout, controls);
}

void CollectWidget(QWidget& widget, std::vector<QWidget*>& controls)
{
    // Tested before the focus policy: a tab widget takes Tab focus itself and would otherwise end
    // the walk before its pages. It goes in ahead of the controls on its pages, and hidden pages
    // are walked too.
    if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
        controls.push_back(tabs);
        for (int page = 0; page < tabs->count(); ++page)
            CollectWidget(*tabs->widget(page), controls);
        return;
    }
    // The stack itself is no stop. The controls of all its pages are taken, so the chain still
    // holds when another page is shown.
    if (auto* stack = qobject_cast<QStackedWidget*>(&widget)) {
        for (int page = 0; page < stack->count(); ++page)
            CollectWidget(*stack->widget(page), controls);
        return;
    }
    // A control of its own (a list, a spin box, a button) keeps its inner parts to itself.
    if (widget.focusPolicy() & Qt::TabFocus) {
        controls.push_back(&widget);
        return;
    }
    // A widget without Tab focus is only a container here; if it has no layout, nothing below it
    // is found.
    if (QLayout* layout = widget.layout())
        CollectLayout(*layout, controls);
}

}  // namespace

std::vector<QWidget*> ControlsInLayoutOrder(QWidget& root)
{
    std::vector<QWidget*> controls;
    // The root itself is not listed, and a root without a layout gives an empty list.
    if (QLayout* layout = root.layout())
        CollectLayout(*layout, controls);
    return controls;
}

void FollowLayoutTabOrder(QWidget& root)
{
    const std::vector<QWidget*> controls = ControlsInLayoutOrder(root);
    // Each call puts the second control right after the first, so the pairs run from front to
    // back: A, B, C are linked as A-B, then B-C. With fewer than two controls nothing is changed.
    for (std::size_t k = 1; k < controls.size(); ++k)
        QWidget::setTabOrder(controls[k - 1], controls[k]);
}
