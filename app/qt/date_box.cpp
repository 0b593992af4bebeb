/*
 * Adapts QDateEdit so that a left click selects a whole date part and Tab leaves the control.
 */
#include "app/qt/date_box.h"

#include <QMouseEvent>

CDateBox::CDateBox(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
}

void CDateBox::mousePressEvent(QMouseEvent* event)
{
    // The base class places the cursor first; currentSection then names the clicked part.
    QDateEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        setSelectedSection(currentSection());
}

bool CDateBox::focusNextPrevChild(bool next)
{
    // Skips the QDateEdit version, which would step through the date parts.
    return QWidget::focusNextPrevChild(next);
}
