/*
 * Reduces a spin box to its arrows by showing no text and asking for little more than their width.
 */
#include "app/qt/spin_buttons.h"

#include <QStyle>
#include <QStyleOptionSpinBox>

CSpinButtons::CSpinButtons(QWidget* parent) : QSpinBox(parent)
{
    // The default range of 0 to 99 would stop the down arrow at the starting value 0.
    setRange(-1000000, 1000000);
    // A click on the arrows leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CSpinButtons::sizeHint() const
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QRect up = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
    return {up.width() + 6, QSpinBox::sizeHint().height()};
}

QString CSpinButtons::textFromValue(int) const
{
    return {};
}
