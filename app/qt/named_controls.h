#pragma once
// Controls made with the objectName their tests and reviewers find them by.
class QLineEdit;
class QPushButton;
class QWidget;

QLineEdit* NewEdit(const char* name, QWidget* parent);
// A button that never becomes the page's default, so Enter in a field presses nothing.
QPushButton* NewButton(const char* text, const char* name, QWidget* parent);
