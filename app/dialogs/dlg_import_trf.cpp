/*
 * Shows what an import offer fits and lets the user settle scoring, bye score and Baku
 * acceleration. The constructor presets the controls from InitialTrfImportChoice, and Choice reads
 * them back as the same positions. BakuToggled keeps Baku and 3 / 1 / 0 from being chosen
 * together, both at the start and after each click.
 */
#include "app/dialogs/dlg_import_trf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/core/trf_import_options.h"
#include "app/qt/named_controls.h"
#include "app/qt/tab_order.h"
#include "app/views/qt_text.h"

namespace {

// The box must already have its layout, since the button is added to it here. The button group
// makes its buttons exclude each other.
QRadioButton* AddRadio(QGroupBox* box, QButtonGroup* group, const QString& text, const char* name)
{
    auto* button = new QRadioButton(text, box);
    button->setObjectName(name);
    group->addButton(button);
    box->layout()->addWidget(button);
    return button;
}

}  // namespace

CDlgImportTrf::CDlgImportTrf(const sTrfImportOffer& offer, QWidget* parent) : QDialog(parent)
{
    setObjectName("dlg_32874");
    setWindowTitle("Select Scoring system and PAB Score");
    auto* layout = new QVBoxLayout(this);

    auto* preferred = new QLabel(ToQString(PreferredConfigurationText(offer)), this);
    preferred->setObjectName("ctl_1282");
    preferred->setWordWrap(true);
    // A wrapping label may shrink to a narrow column; a width of 60 letters keeps the list of
    // configurations readable.
    preferred->setMinimumWidth(preferred->fontMetrics().horizontalAdvance(QString(60, 'x')));
    layout->addWidget(preferred);

    auto* scoring = new QGroupBox("Scoring system", this);
    scoring->setLayout(new QVBoxLayout);
    auto* scoringGroup = new QButtonGroup(this);
    // The half sign is a single byte above ASCII, which Qt would misread as UTF-8 in a plain
    // literal, so this text goes through ToQString.
    m_Scoring1 = AddRadio(scoring, scoringGroup, ToQString("1 / \xBD / 0"), "ctl_1275");
    m_Scoring3 = AddRadio(scoring, scoringGroup, "3 / 1 / 0", "ctl_1276");
    layout->addWidget(scoring);

    auto* bye = new QGroupBox("Pairing Allocated Bye score", this);
    bye->setLayout(new QVBoxLayout);
    auto* byeGroup = new QButtonGroup(this);
    m_ByeWin = AddRadio(bye, byeGroup, "Win", "ctl_1280");
    m_ByeDraw = AddRadio(bye, byeGroup, "Draw", "ctl_1281");
    layout->addWidget(bye);

    m_Baku = new QCheckBox("Use Baku Acceleration", this);
    m_Baku->setObjectName("ctl_1268");
    layout->addWidget(m_Baku);

    layout->addWidget(NewOkCancelButtons(*this));

    const sTrfImportChoice initial = InitialTrfImportChoice(offer);
    (initial.scoring == 1 ? m_Scoring3 : m_Scoring1)->setChecked(true);
    (initial.byeScore == 1 ? m_ByeDraw : m_ByeWin)->setChecked(true);
    m_Baku->setChecked(initial.baku);
    // The signal is connected only afterwards, so the rule is applied by hand for the preset
    // state.
    BakuToggled(initial.baku);
    connect(m_Baku, &QCheckBox::toggled, this, &CDlgImportTrf::BakuToggled);
    FollowLayoutTabOrder(*this);
}

void CDlgImportTrf::BakuToggled(bool checked)
{
    // The check moves to 1 / ½ / 0 before the other button is disabled, or a greyed button would
    // stay checked. Clearing Baku enables 3 / 1 / 0 again but does not bring back an earlier
    // choice of it.
    if (checked && m_Scoring3->isChecked())
        m_Scoring1->setChecked(true);
    m_Scoring3->setEnabled(!checked);
}

sTrfImportChoice CDlgImportTrf::Choice() const
{
    // One button of each pair is checked from the constructor on, so reading one of the two is
    // enough.
    return {m_Scoring3->isChecked() ? 1 : 0, m_ByeDraw->isChecked() ? 1 : 0, m_Baku->isChecked()};
}
