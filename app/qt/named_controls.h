#pragma once
// Controls made with the objectName their tests and reviewers find them by.
class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QWidget;

QLineEdit* NewEdit(const char* name, QWidget* parent);
// A button that never becomes the page's default, so Enter in a field presses nothing.
QPushButton* NewButton(const char* text, const char* name, QWidget* parent);
// OK and Cancel, named as the dialog's tests find them, accepting and rejecting the dialog.
QDialogButtonBox* NewOkCancelButtons(QDialog& dialog);
