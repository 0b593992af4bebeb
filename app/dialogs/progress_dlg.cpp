/*
 * Shows the progress of a pairing run or of an Excel export: pairing gets two text lines and a
 * hidden bar, the export a visible bar and no lines. The work pushes its state in through SetText
 * and UpdateBar, which repaint directly instead of waiting for the event loop.
 */
#include "app/dialogs/progress_dlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

CProgressDlg::CProgressDlg(ProgressKind kind, QWidget* parent) : QDialog(parent)
{
    const bool pairing = kind == ProgressKind::Pairing;
    setObjectName(pairing ? "dlg_195" : "dlg_162");
    setWindowTitle(pairing ? "Make Pairing" : "Exporting to Excel");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(pairing ? "Now pairing..." : "Now exporting...", this));
    if (pairing) {
        m_Line1 = new QLabel("...", this);
        m_Line1->setObjectName("ctl_1236");
        m_Line2 = new QLabel("...", this);
        m_Line2->setObjectName("ctl_1237");
        m_Line1->setMinimumWidth(360);
        layout->addWidget(m_Line1);
        layout->addWidget(m_Line2);
    }
    m_Bar = new QProgressBar(this);
    m_Bar->setObjectName("ctl_1146");
    m_Bar->setVisible(!pairing);
    m_Bar->setMinimumWidth(360);
    layout->addWidget(m_Bar);
    // The work cannot be interrupted: the box exists but is never offered.
    auto* cancel = new QCheckBox("Cancel", this);
    cancel->setObjectName("ctl_1148");
    cancel->setEnabled(false);
    cancel->setVisible(false);
    layout->addWidget(cancel);
}

void CProgressDlg::SetText(int level, const QString& text)
{
    QLabel* line = level == 1 ? m_Line1 : m_Line2;
    // The export window has no lines, so text sent to it is dropped.
    if (line == nullptr)
        return;
    line->setText(text);
    line->repaint();
}

// The meaning of value depends on op: the upper end of the range, the step, or the position; op 3
// ignores it.
void CProgressDlg::UpdateBar(int op, int value)
{
    switch (op) {
    case 0:
        m_Bar->setRange(1, value);
        break;
    case 1:
        m_Step = value;
        break;
    case 2:
        m_Bar->setValue(value);
        break;
    case 3:
        // With the step at 10, position 20 becomes 30. QProgressBar ignores a value outside its
        // range.
        m_Bar->setValue(m_Bar->value() + m_Step);
        break;
    default:
        return;
    }
    m_Bar->repaint();
}
