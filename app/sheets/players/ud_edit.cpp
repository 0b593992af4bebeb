/*
 * Lets a handler consume keys before QLineEdit; without one, editing is normal.
 */
#include "app/sheets/players/ud_edit.h"

#include <QKeyEvent>

void CUDEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_KeyHandler && m_KeyHandler(event->key())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
