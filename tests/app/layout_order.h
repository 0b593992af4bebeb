#pragma once
// The order in which a window's layouts place its controls: rows of a form and cells of a
// grid from the top left, boxes in their own order, the controls inside a group box or a
// tab page where the box or page stands. Tab is expected to follow it.
#include <QWidget>

#include <vector>

// The focusable controls below root in layout order.
std::vector<QWidget*> ControlsInLayoutOrder(QWidget& root);
