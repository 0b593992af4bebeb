#pragma once
// A date picker that takes typed digits after a click: the click selects the part of the
// date under the mouse, so that the digits replace it instead of being refused. Tab leaves
// the picker for the next control; the arrow keys move between day, month and year.
#include <QDateEdit>

class CDateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit CDateBox(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};
