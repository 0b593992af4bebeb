#pragma once
// Tab moves through a page or dialog in the order its layouts place the controls, whatever
// order the code created them in: rows of a form and cells of a grid from the top left,
// boxes in their own order, the controls of a group box or a tab page where it stands.
#include <QWidget>

#include <vector>

// The focusable controls below root in layout order.
std::vector<QWidget*> ControlsInLayoutOrder(QWidget& root);
// Sets the Tab chain of root's controls to their layout order.
void FollowLayoutTabOrder(QWidget& root);
