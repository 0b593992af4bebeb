#pragma once
// The federation box of the Edit Players page, which shows its text in red while marked.
#include <QComboBox>

class CCboFed : public QComboBox {
    Q_OBJECT
public:
    explicit CCboFed(QWidget* parent = nullptr);

    void SetMark(bool mark);
    bool IsMarked() const { return m_Mark; }

private:
    bool m_Mark = false;
};

// Text of a control in red while its mark is set.
void ShowRedMark(QWidget& control, bool mark);
