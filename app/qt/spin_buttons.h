#pragma once
// Two arrow buttons and nothing else: the up and down steps beside the name box.
#include <QSpinBox>

class CSpinButtons : public QSpinBox {
    Q_OBJECT
public:
    explicit CSpinButtons(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    QString textFromValue(int value) const override;
};
