/*
 * Builds a form from a sTournamentInfo and writes the controls back into one on request. The
 * constructor copies the values into the controls once; later edits live in the controls until
 * ReadInto collects them. Small helpers create the text, number and date controls, and DatePicker
 * and PickedDate are the two halves of the date conversion. The federation is shown as a code with
 * its full name beside it, the name following the code.
 */
#include "app/sheets/tournament/tournament_page_info.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "app/core/session.h"
#include "app/core/doc/vexil_doc.h"
#include "app/qt/date_box.h"
#include "app/qt/sheet_page.h"
#include "app/qt/tab_order.h"
#include "platform/clock.h"
#include "app/views/qt_text.h"
#include "tournament/tournament.h"

namespace {

QLineEdit* TextBox(const std::string& text, int limit, const char* name, QWidget* parent)
{
    auto* box = new QLineEdit(ToQString(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    // A limit of 0 leaves QLineEdit's own maximum; a positive one also cuts text that is already
    // longer.
    if (limit > 0)
        box->setMaxLength(limit);
    return box;
}

QSpinBox* NumberBox(int value, int low, int high, const char* name, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The range comes first: a new QSpinBox ends at 99, so a value of 150 set before it would be
    // cut to 99. Values outside the range are clamped, so 0 rounds shows as 1.
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

// A picker with its "no date" switch; a date that is not set shows today.
QHBoxLayout* DatePicker(const CDate& date, const char* name, QCheckBox*& on, QDateEdit*& picker, QWidget* parent)
{
    // Both pointers are handed back through the references, which is how m_StartOn, m_Start,
    // m_EndOn and m_End get set.
    on = new QCheckBox(parent);
    on->setObjectName(QString::fromLatin1(name) + QStringLiteral("_on"));
    on->setChecked(true);
    picker = new CDateBox(parent);
    picker->setObjectName(QString::fromLatin1(name));
    const platform::sLocalDate today = platform::CurrentLocalDate();
    picker->setDate(date.GetKind() == DATE_FULL ? QDate(date.GetYear(), date.GetMonth(), date.GetDay())
                                                : QDate(today.year, today.month, today.day));
    // The switch disables the picker but leaves its date alone, so switching it on again brings
    // the same date back.
    QObject::connect(on, &QCheckBox::toggled, picker, &QWidget::setEnabled);
    auto* row = new QHBoxLayout;
    row->addWidget(on);
    row->addWidget(picker, 1);
    return row;
}

CDate PickedDate(const QCheckBox& on, const QDateEdit& picker)
{
    // An unchecked switch gives a default CDate, whatever date the disabled picker still holds.
    if (!on.isChecked())
        return {};
    const QDate date = picker.date();
    return CDate(date.year(), date.month(), date.day());
}

}  // namespace

CTournamentInfoPage::CTournamentInfoPage(CVexilDoc& document, const sTournamentInfo& info, QWidget* parent)
    : QWidget(parent), m_Document(document)
{
    SetPageHelpTopic(*this, "tournament2.html");
    const CVexilSession& session = m_Document.Session();
    m_Name = TextBox(info.name, 63, "ctl_1001", this);
    m_Place = TextBox(info.place, 63, "ctl_1074", this);
    m_Federation = new QComboBox(this);
    m_Federation->setObjectName(QStringLiteral("ctl_1095"));
    // Slots with an empty code are skipped, so list positions and slots can differ: with slots 0
    // and 2 filled, position 1 is slot 2. The slot is therefore kept as item data.
    for (int slot = 0; slot < FEDERATION_SLOTS; ++slot)
        if (session.m_FedCodes[slot][0] != '\0')
            m_Federation->addItem(ToQString(session.m_FedCodes[slot]), slot);
    // findText gives -1 for a code that is not in the list, which leaves the box without a choice.
    // This runs before the connect below, so the name box starts with the name taken from the
    // session.
    m_Federation->setCurrentIndex(m_Federation->findText(ToQString(info.federation)));
    m_FederationName = TextBox(session.GetTournamentFedName(), 0, "ctl_1156", this);
    m_FederationName->setReadOnly(true);
    connect(m_Federation, &QComboBox::currentIndexChanged, this, [this, &session](int index) {
        const int slot = index >= 0 ? m_Federation->itemData(index).toInt() : -1;
        m_FederationName->setText(slot >= 0 && slot < FEDERATION_SLOTS ? ToQString(session.m_FedNames[slot]) : QString());
    });
    m_Players = NumberBox(info.players, 0, MAX_PLAYERS, "ctl_1002", this);
    m_Rounds = NumberBox(info.rounds, 1, MAX_ROUNDS, "ctl_1003", this);
    m_FirstTable = NumberBox(info.firstTable, 1, 1000, "ctl_1004", this);
    m_RateOfPlay = TextBox(info.rateOfPlay, 127, "ctl_1107", this);
    m_ChiefArbiter = TextBox(info.chiefArbiter, 63, "ctl_1070", this);
    m_Deputies = TextBox(info.deputyArbiters, 255, "ctl_1072", this);

    auto* federation = new QHBoxLayout;
    federation->addWidget(m_Federation);
    federation->addWidget(m_FederationName, 1);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Name:"), m_Name);
    layout->addRow(QStringLiteral("Place:"), m_Place);
    layout->addRow(QStringLiteral("Country:"), federation);
    layout->addRow(QStringLiteral("Start date:"), DatePicker(info.startDate, "ctl_1261", m_StartOn, m_Start, this));
    layout->addRow(QStringLiteral("End:"), DatePicker(info.endDate, "ctl_1073", m_EndOn, m_End, this));
    layout->addRow(QStringLiteral("Number of players:"), m_Players);
    layout->addRow(QStringLiteral("Number of rounds:"), m_Rounds);
    layout->addRow(QStringLiteral("First table number:"), m_FirstTable);
    layout->addRow(QStringLiteral("Rate of play:"), m_RateOfPlay);
    layout->addRow(QStringLiteral("Chief Arbiter"), m_ChiefArbiter);
    layout->addRow(QStringLiteral("Deputy Arbiter(s)"), m_Deputies);
    // Comes last because it needs the finished layout to take the order from.
    FollowLayoutTabOrder(*this);
}

void CTournamentInfoPage::ReadInto(sTournamentInfo& info) const
{
    info.name = FromQString(m_Name->text());
    info.place = FromQString(m_Place->text());
    // Nothing chosen keeps the stored code.
    info.federation = m_Federation->currentIndex() >= 0 ? FromQString(m_Federation->currentText()) : std::string();
    info.startDate = PickedDate(*m_StartOn, *m_Start);
    info.endDate = PickedDate(*m_EndOn, *m_End);
    info.players = m_Players->value();
    info.rounds = m_Rounds->value();
    info.firstTable = m_FirstTable->value();
    info.rateOfPlay = FromQString(m_RateOfPlay->text());
    info.chiefArbiter = FromQString(m_ChiefArbiter->text());
    info.deputyArbiters = FromQString(m_Deputies->text());
}

void CTournamentInfoPage::FocusDates()
{
    if (!m_StartOn->isChecked())
        m_StartOn->setFocus();
    else
        m_End->setFocus();
}
