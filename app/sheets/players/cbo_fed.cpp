/*
 * Marks a control by recolouring the text roles of its palette, and passes a federation box's mark
 * on to its line edit, the child that draws an editable box's text.
 */
#include "app/sheets/players/cbo_fed.h"

#include <QLineEdit>
#include <QStyle>

CCboFed::CCboFed(QWidget* parent) : QComboBox(parent) {}

void CCboFed::SetMark(bool mark)
{
    m_Mark = mark;
    ShowRedMark(*this, mark);
    if (QLineEdit* edit = lineEdit())
        ShowRedMark(*edit, mark);
}

void ShowRedMark(QWidget& control, bool mark)
{
    QPalette palette = control.palette();
    // Clearing a mark takes the style's standard text colour, so no earlier colour has to be
    // remembered.
    const QColor color = mark ? QColor(255, 0, 0) : control.style()->standardPalette().color(QPalette::Text);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::WindowText, color);
    control.setPalette(palette);
}
