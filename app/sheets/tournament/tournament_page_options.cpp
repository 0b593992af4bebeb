/*
 * Shows the pairing settings as radio groups, check boxes and a spin box, and reads them back.
 * ReadInto stores the position of the checked button in each radio group, so the choice lists, the
 * button arrays and the stored values must keep the same order. Show fills the controls, and
 * UpdateControls runs the current choices through UpdatePairingOptions to decide which controls
 * are enabled. The constructor needs the groups built before Show, and Show before the first
 * UpdateControls.
 */
#include "app/sheets/tournament/tournament_page_options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/core/doc/vexil_doc.h"
#include "app/qt/sheet_page.h"
#include "app/qt/tab_order.h"
#include "tournament/tournament.h"

namespace {

// One radio button: the caption shown and the object name.
struct sChoice {
    const char* text;
    const char* name;
};

// Both arrays share N, so a choice list and a button array of different lengths do not compile.
// The buttons are handed back through the array, the box through the result.
template <std::size_t N>
QGroupBox* RadioGroup(const char* title, const sChoice (&choices)[N], QRadioButton* (&buttons)[N], QWidget* parent)
{
    auto* group = new QGroupBox(QString::fromLatin1(title), parent);
    auto* layout = new QVBoxLayout(group);
    auto* exclusive = new QButtonGroup(group);
    for (std::size_t k = 0; k < N; ++k) {
        buttons[k] = new QRadioButton(QString::fromLatin1(choices[k].text), group);
        buttons[k]->setObjectName(QString::fromLatin1(choices[k].name));
        exclusive->addButton(buttons[k], static_cast<int>(k));
        layout->addWidget(buttons[k]);
    }
    return group;
}

// Gives the position of the checked button, or 0 when none is checked, so the result is a valid
// index in either case.
template <std::size_t N>
int Checked(QRadioButton* const (&buttons)[N])
{
    for (std::size_t k = 0; k < N; ++k)
        if (buttons[k]->isChecked())
            return static_cast<int>(k);
    return 0;
}

}  // namespace

CPairingOptionsPage::CPairingOptionsPage(CVexilDoc& document, const sTournamentInfo& info, QWidget* parent)
    : QWidget(parent), m_Document(document)
{
    SetPageHelpTopic(*this, "pairing_options.html");
    const sChoice types[] = {{"Swiss Dutch (rating)", "ctl_1130"}, {"Swiss Buchholz", "ctl_1131"}, {"Teams:", "ctl_1132"}};
    const sChoice engines[] = {{"JaVaFo", "ctl_1129"}, {"bbpPairings", "ctl_1011"}, {"Weighted matching", "ctl_1267"}};
    const sChoice firstRound[] = {{"1-2, 3-4, 5-6, ...", "ctl_1272"}, {"1-n, 2-(n-1), 3-(n-2), ...", "ctl_1273"}};
    const sChoice colors[] = {{"Random", "ctl_1269"}, {"White", "ctl_1270"}, {"Black", "ctl_1271"}};
    const sChoice byes[] = {{"Win", "ctl_1280"}, {"Draw", "ctl_1281"}};
    const sChoice scoring[] = {{"Win 1, draw 0.5, loss 0", "ctl_1275"}, {"Win 3, draw 1, loss 0", "ctl_1276"}};

    QGroupBox* typeGroup = RadioGroup("Pairing type", types, m_Type, this);
    m_Boards = new QSpinBox(typeGroup);
    m_Boards->setObjectName(QStringLiteral("ctl_1144"));
    m_Boards->setRange(1, MAX_BOARDS_PER_MATCH);
    auto* boards = new QFormLayout;
    boards->addRow(QStringLiteral("Players per team:"), m_Boards);
    // The cast holds because RadioGroup gives its box a QVBoxLayout; the row lands below the three
    // type buttons.
    static_cast<QVBoxLayout*>(typeGroup->layout())->addLayout(boards);

    m_Baku = new QCheckBox(QStringLiteral("Use Baku Acceleration"), this);
    m_Baku->setObjectName(QStringLiteral("ctl_1268"));
    m_Strict = new QCheckBox(QStringLiteral("Strict FIDE compliance"), this);
    m_Strict->setObjectName(QStringLiteral("ctl_1278"));
    auto* note = new QLabel(QStringLiteral("To support the 2017 Swiss Dutch rules, Vantrel uses the JaVaFo engine. The "
                                           "previous Weighted Matching engine is still available but is not guaranteed "
                                           "to produce valid pairings according to the 2017 regulations."),
                            this);
    note->setWordWrap(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(typeGroup, 0, 0);
    layout->addWidget(RadioGroup("Pairing engine", engines, m_Engine, this), 0, 1);
    layout->addWidget(RadioGroup("First round pairing", firstRound, m_FirstRound, this), 1, 0);
    layout->addWidget(RadioGroup("Color of the highest player", colors, m_Color, this), 1, 1);
    layout->addWidget(RadioGroup("Bye score", byes, m_Bye, this), 2, 0);
    layout->addWidget(RadioGroup("Scoring", scoring, m_Scoring, this), 2, 1);
    layout->addWidget(m_Baku, 3, 0);
    layout->addWidget(m_Strict, 3, 1);
    layout->addWidget(note, 4, 0, 1, 2);

    Show(info);
    // These five buttons trigger a new look at the enabled states. Qt sends clicked for user
    // actions and not for setChecked, so Show and UpdateControls can set buttons without starting
    // another round. The casts give the braced list one common type.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_Type[0]), static_cast<QAbstractButton*>(m_Type[1]),
                                    static_cast<QAbstractButton*>(m_Type[2]), static_cast<QAbstractButton*>(m_Baku),
                                    static_cast<QAbstractButton*>(m_Strict)})
        connect(button, &QAbstractButton::clicked, this, &CPairingOptionsPage::UpdateControls);
    // Show causes no clicked signal, so the first enabling has to be asked for here.
    UpdateControls();
    FollowLayoutTabOrder(*this);
}

void CPairingOptionsPage::Show(const sTournamentInfo& info)
{
    // The values index the arrays directly and must be in range: 0 to 2 for type, engine and
    // color, 0 or 1 for first round and bye. Scoring is compared instead, so a value other than
    // SCORING_3_1_0 checks the first button.
    m_Type[info.pairingType]->setChecked(true);
    m_Engine[info.engine]->setChecked(true);
    m_FirstRound[info.firstRoundScheme]->setChecked(true);
    m_Color[info.firstColor]->setChecked(true);
    m_Bye[info.byeScoreDraw]->setChecked(true);
    m_Scoring[info.scoring == SCORING_3_1_0 ? 1 : 0]->setChecked(true);
    m_Baku->setChecked(info.baku);
    m_Strict->setChecked(info.strict);
    m_Boards->setValue(info.boardsPerMatch);
}

void CPairingOptionsPage::ReadInto(sTournamentInfo& info) const
{
    info.pairingType = Checked(m_Type);
    info.engine = Checked(m_Engine);
    info.firstRoundScheme = Checked(m_FirstRound);
    info.firstColor = Checked(m_Color);
    info.byeScoreDraw = Checked(m_Bye);
    info.scoring = Checked(m_Scoring);
    info.baku = m_Baku->isChecked();
    info.strict = m_Strict->isChecked();
    info.boardsPerMatch = m_Boards->value();
}

void CPairingOptionsPage::UpdateControls()
{
    // A scratch object: this page's choices go in, and the fields of other pages keep their
    // defaults.
    sTournamentInfo info;
    ReadInto(info);
    const sPairingOptionsState state = UpdatePairingOptions(info, m_Document.Tournament());
    // The engine is checked again from info after the call, so that a choice replaced there shows
    // up in the group. Checking one button of the group unchecks the others.
    m_Engine[info.engine]->setChecked(true);
    m_Engine[ENGINE_CHOICE_JAVAFO]->setEnabled(state.javafo);
    m_Engine[ENGINE_CHOICE_BBP]->setEnabled(state.bbp);
    m_Engine[ENGINE_CHOICE_WEIGHTED]->setEnabled(state.weighted);
    m_Type[PAIRING_TYPE_DUTCH]->setEnabled(state.dutchType);
    m_Type[PAIRING_TYPE_BUCHHOLZ]->setEnabled(state.buchholzType);
    m_Type[PAIRING_TYPE_TEAMS]->setEnabled(state.teamsType);
    for (QRadioButton* button : m_FirstRound)
        button->setEnabled(state.firstRoundScheme);
    for (QRadioButton* button : m_Color)
        button->setEnabled(state.firstColor);
    for (QRadioButton* button : m_Bye)
        button->setEnabled(state.byeScore);
    for (QRadioButton* button : m_Scoring)
        button->setEnabled(state.scoring);
    m_Baku->setEnabled(state.baku);
    m_Strict->setEnabled(state.strict);
    m_Boards->setEnabled(state.boardsPerMatch);
}
