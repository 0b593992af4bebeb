#pragma once
// After a TRF file was read: the scoring system, the bye score and Baku acceleration,
// preset from what the file's points fit.
#include <QDialog>

#include "app/core/ui.h"

class QCheckBox;
class QRadioButton;

class CDlgImportTrf : public QDialog {
    Q_OBJECT
public:
    CDlgImportTrf(const sTrfImportOffer& offer, QWidget* parent);

    sTrfImportChoice Choice() const;

private:
    void BakuToggled(bool checked);

    QRadioButton* m_Scoring1 = nullptr;
    QRadioButton* m_Scoring3 = nullptr;
    QRadioButton* m_ByeWin = nullptr;
    QRadioButton* m_ByeDraw = nullptr;
    QCheckBox* m_Baku = nullptr;
};
