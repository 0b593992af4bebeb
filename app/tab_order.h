#pragma once
// Tab moves through a page or dialog in the order its layouts place the controls, whatever
// order the code created them in: rows of a form and cells of a grid from the top left,
// boxes in their own order, the controls of a group box where the box stands.
#include <QWidget>

// Sets the Tab chain of root's controls to their layout order; tab pages keep their own.
void FollowLayoutTabOrder(QWidget& root);
