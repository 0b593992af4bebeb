/*
 * Edits the page layout of a printer that belongs to the caller. The constructor copies paper
 * size, orientation and margins from the printer into the controls, and accept builds a new layout
 * from them. Nothing is written to the printer before OK, so Cancel leaves it as it was. The
 * printer is held by reference and must outlive the dialog.
 */
#include "app/dialogs/dlg_page_setup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/qt/named_controls.h"

namespace {

constexpr QPageSize::PageSizeId PAPER_SIZES[] = {
    QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::B5, QPageSize::Letter, QPageSize::Legal, QPageSize::Executive,
};
// Margins wider than this would leave too little of an A5 page to print on.
constexpr double MAX_MARGIN_MM = 50.0;

QDoubleSpinBox* NewMarginBox(const char* name, double millimetres, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    // Range and decimals are set before the value, so the value is fitted to them: a margin of 60
    // mm shows as 50.0 and one of 12.74 mm as 12.7. On OK the fitted number is what goes to the
    // printer.
    box->setRange(0.0, MAX_MARGIN_MM);
    box->setDecimals(1);
    box->setSuffix(" mm");
    box->setValue(millimetres);
    return box;
}

}  // namespace

CDlgPageSetup::CDlgPageSetup(QPrinter& printer, QWidget* parent) : QDialog(parent), m_Printer(printer)
{
    setWindowTitle("Print Setup");
    const QPageLayout layout = printer.pageLayout();

    m_PaperSize = new QComboBox(this);
    m_PaperSize->setObjectName("paper_size");
    const QPageSize current = layout.pageSize();
    bool listed = false;
    for (const QPageSize::PageSizeId id : PAPER_SIZES) {
        // The size's id travels with the entry as its data; accept reads it from there and does
        // not depend on the text or the position in the list.
        m_PaperSize->addItem(QPageSize::name(id), static_cast<int>(id));
        listed = listed || id == current.id();
    }
    // A printer may be set to a size outside the list. It is then put first, since findData would
    // otherwise return -1 and the box would show no size.
    if (!listed)
        m_PaperSize->insertItem(0, current.name(), static_cast<int>(current.id()));
    m_PaperSize->setCurrentIndex(m_PaperSize->findData(static_cast<int>(current.id())));

    auto* orientation = new QGroupBox("Orientation", this);
    m_Portrait = new QRadioButton("Portrait", orientation);
    m_Portrait->setObjectName("portrait");
    m_Landscape = new QRadioButton("Landscape", orientation);
    m_Landscape->setObjectName("landscape");
    (layout.orientation() == QPageLayout::Landscape ? m_Landscape : m_Portrait)->setChecked(true);
    auto* orientationLayout = new QHBoxLayout(orientation);
    orientationLayout->addWidget(m_Portrait);
    orientationLayout->addWidget(m_Landscape);

    // Asked for in millimetres whatever unit the layout uses, to match the boxes and the unit
    // accept passes back.
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    m_Left = NewMarginBox("margin_left", margins.left(), this);
    m_Top = NewMarginBox("margin_top", margins.top(), this);
    m_Right = NewMarginBox("margin_right", margins.right(), this);
    m_Bottom = NewMarginBox("margin_bottom", margins.bottom(), this);
    auto* marginBox = new QGroupBox("Margins", this);
    auto* marginLayout = new QFormLayout(marginBox);
    marginLayout->addRow("Left:", m_Left);
    marginLayout->addRow("Top:", m_Top);
    marginLayout->addRow("Right:", m_Right);
    marginLayout->addRow("Bottom:", m_Bottom);

    auto* paperLayout = new QFormLayout;
    paperLayout->addRow("Paper size:", m_PaperSize);

    auto* main = new QVBoxLayout(this);
    main->addLayout(paperLayout);
    main->addWidget(orientation);
    main->addWidget(marginBox);
    main->addWidget(NewOkCancelButtons(*this));
}

void CDlgPageSetup::accept()
{
    const QPageSize size(static_cast<QPageSize::PageSizeId>(m_PaperSize->currentData().toInt()));
    const QMarginsF margins(m_Left->value(), m_Top->value(), m_Right->value(), m_Bottom->value());
    // Size, orientation and margins go in as one layout, so no half-changed state is set. This
    // happens before QDialog::accept, so the printer is already updated when the dialog reports
    // its result.
    m_Printer.setPageLayout(QPageLayout(size, m_Landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                        margins, QPageLayout::Millimeter));
    QDialog::accept();
}
