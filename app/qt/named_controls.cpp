/*
 * Creates line edits, push buttons and OK/Cancel boxes that already carry their object names. Each
 * control is a child of the given parent, which deletes it; placing it in a layout is left to the
 * caller.
 */
#include "app/qt/named_controls.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

QLineEdit* NewEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QPushButton* NewButton(const char* text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // A push button inside a QDialog is auto-default unless told otherwise, and Enter could then
    // press it.
    button->setAutoDefault(false);
    return button;
}

QDialogButtonBox* NewOkCancelButtons(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("ctl_1");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("ctl_2");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}
