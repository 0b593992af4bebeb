#pragma once
// The credits box: the acknowledgements painted on a framed panel.
#include <QDialog>

class CDlgCredits : public QDialog {
    Q_OBJECT
public:
    explicit CDlgCredits(QWidget* parent);
};
