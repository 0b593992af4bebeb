/*
 * Lets the user pick or load a workbook template for one export kind and writes the choice back
 * into the template state that the caller passed by reference. The constructor fills an editable
 * box from that state and preselects a row. Loading a file goes into the state at once, while the
 * row and text of the box are applied on OK. Rows of the box count within the entries offered for
 * the kind, so they differ from positions in the full template list.
 */
#include "app/dialogs/export_excel_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "app/dialogs/help.h"

namespace {

QString ControlName(int id)
{
    return QString("ctl_%1").arg(id);
}

}  // namespace

CExportExcel::CExportExcel(ExcelExportKind kind, sExcelTemplateState& templates,
                           std::filesystem::path userTemplateFolder, QWidget* parent, std::filesystem::path helpFolder)
    : QDialog(parent), m_nKind(kind), m_Templates(templates), m_UserTemplateFolder(std::move(userTemplateFolder))
{
    setObjectName("dlg_172");
    setWindowTitle("Export to Excel");
    auto* layout = new QVBoxLayout(this);

    auto* group = new QGroupBox("Excel Templates", this);
    auto* form = new QFormLayout(group);
    auto* row = new QHBoxLayout;
    m_Template = new QComboBox(group);
    m_Template->setObjectName(ControlName(1006));
    m_Template->setEditable(true);
    // Typed text must not become a row of its own: rows have to keep matching the offered entries,
    // because accept passes the row on.
    m_Template->setInsertPolicy(QComboBox::NoInsert);
    m_Template->setMinimumContentsLength(40);
    m_Template->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* load = new QPushButton("Load...", group);
    load->setObjectName(ControlName(1060));
    row->addWidget(m_Template, 1);
    row->addWidget(load);
    form->addRow("Filename", row);
    layout->addWidget(group);

    auto* note = new QLabel("Note: ordering within the Excel sheet depends on the current ordering of the view. ", this);
    note->setObjectName(ControlName(1231));
    note->setWordWrap(true);
    note->setVisible(ExcelKindInfo(kind).showsOrderingNote);
    layout->addWidget(note);

    m_OrderedByRanking = new QCheckBox("Ordered by ranking", this);
    m_OrderedByRanking->setObjectName(ControlName(1104));
    m_OrderedByRanking->setVisible(ExcelKindInfo(kind).showsOrderedByRanking);
    layout->addWidget(m_OrderedByRanking);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CExportExcel::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CExportExcel::reject);
    connect(load, &QPushButton::clicked, this, &CExportExcel::OnLoadTemplate);

    FillTemplates();
    // The row can only be selected once FillTemplates has added it.
    m_Template->setCurrentIndex(PreselectedTemplateRow(m_Templates.templates, m_Templates.lastTemplate, kind));
    if (!helpFolder.empty())
        ConnectHelpKey(*this, std::move(helpFolder), "export_to_excel.html");
}

bool CExportExcel::OrderedByRanking() const
{
    return m_OrderedByRanking->isChecked();
}

// Clears first, because loading a template fills the box a second time.
void CExportExcel::FillTemplates()
{
    m_Template->clear();
    for (const std::string& entry : OfferedTemplates(m_Templates.templates, m_nKind))
        m_Template->addItem(QString::fromStdString(entry));
}

void CExportExcel::OnLoadTemplate()
{
    const QString chosen = QFileDialog::getOpenFileName(this, "Open Vantrel Excel Template",
                                                        QString::fromStdString(m_UserTemplateFolder.string()),
                                                        "Vantrel Excel Template (*.xltx)");
    // A cancelled file dialog returns an empty string; the state and the box stay as they were.
    if (chosen.isEmpty())
        return;
    ApplyLoadedTemplate(m_Templates, m_nKind, chosen.toStdString());
    FillTemplates();
    // TEMPLATE_USER counts in the full list, so the kind's first entry is subtracted: with entries
    // from 1 and the user entry at 3, this would be row 2.
    m_Template->setCurrentIndex(TEMPLATE_USER - FirstTemplateEntry(m_nKind));
}

void CExportExcel::accept()
{
    // Both row and text are passed, since text typed into an editable box need not match the
    // current row.
    ApplyTemplateChoice(m_Templates, m_nKind, m_Template->currentIndex(), m_Template->currentText().toStdString());
    QDialog::accept();
}
