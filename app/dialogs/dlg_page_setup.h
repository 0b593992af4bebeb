#pragma once
// Print Setup: paper size, orientation and margins of the program's printer. Our own dialog,
// since Qt's page setup refuses printers that are not the platform's own (a PDF printer on a
// machine without a print system).
#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QPrinter;
class QRadioButton;

class CDlgPageSetup : public QDialog {
public:
    CDlgPageSetup(QPrinter& printer, QWidget* parent);

    void accept() override;

private:
    QPrinter& m_Printer;
    QComboBox* m_PaperSize = nullptr;
    QRadioButton* m_Portrait = nullptr;
    QRadioButton* m_Landscape = nullptr;
    QDoubleSpinBox* m_Left = nullptr;
    QDoubleSpinBox* m_Top = nullptr;
    QDoubleSpinBox* m_Right = nullptr;
    QDoubleSpinBox* m_Bottom = nullptr;
};
