#pragma once
// The name box of the Edit Players page: its page may take the arrow, Backspace and
// Delete keys to step through the names of the rating list.
#include <QLineEdit>

#include <functional>

class CUDEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Called with every key first; true when the page handled it.
    void SetKeyHandler(std::function<bool(int key)> handler) { m_KeyHandler = std::move(handler); }

    // The rating-list entry of the current match; -1 for none.
    int m_MatchIndex = -1;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<bool(int key)> m_KeyHandler;
};
