/*
 * Builds a dialog with tabs, a round date, a pairing type text and its closing buttons, and
 * decides whether it may close. The pages should be added before the sheet is first shown, because
 * the first show event sets up the tab order and the page activation. Both buttons end in done,
 * which can hold the dialog open through the close check.
 */
#include "app/sheets/pairing/pairing_sheet.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/qt/date_box.h"
#include "app/qt/sheet_page.h"
#include "app/qt/tab_order.h"
#include "platform/clock.h"

CPairingSheet::CPairingSheet(const QString& caption, bool onlyClose, const CVexilSession& session, QWidget* parent)
    : QDialog(parent), m_OnlyClose(onlyClose)
{
    setWindowTitle(caption);
    m_Tabs = new QTabWidget(this);
    ConnectSheetHelp(*this, *m_Tabs, session);

    auto* datePanel = new QHBoxLayout;
    datePanel->addWidget(new QLabel(QStringLiteral("Date: "), this));
    m_DateOn = new QCheckBox(this);
    m_DateOn->setObjectName(QStringLiteral("ctl_1071_on"));
    m_DateOn->setChecked(true);
    m_Date = new CDateBox(this);
    m_Date->setObjectName(QStringLiteral("ctl_1071"));
    m_Date->setAlignment(Qt::AlignRight);
    // Reports only later changes; the date box starts out enabled, which matches the checked box.
    connect(m_DateOn, &QCheckBox::toggled, m_Date, &QWidget::setEnabled);
    datePanel->addWidget(m_DateOn);
    datePanel->addWidget(m_Date);
    datePanel->addSpacing(16);
    datePanel->addWidget(new QLabel(QStringLiteral("Pairing type:"), this));
    m_PairingType = new QLabel(this);
    m_PairingType->setObjectName(QStringLiteral("ctl_1155"));
    datePanel->addWidget(m_PairingType, 1);

    m_Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    if (m_OnlyClose) {
        m_Buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
        m_Buttons->button(QDialogButtonBox::Ok)->hide();
        // The button is only renamed and still rejects the dialog; done uses m_OnlyClose to run
        // the check all the same.
        m_Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Close"));
    } else {
        m_Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Do Pairing"));
    }
    connect(m_Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Tabs, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(datePanel, 1);
    bottom->addWidget(m_Buttons);
    layout->addLayout(bottom);
    SetRoundDate({});
}

void CPairingSheet::AddPage(CSheetPage* page)
{
    m_Tabs->addTab(page, page->Title());
    WidenToShowTabs(*m_Tabs);
}

void CPairingSheet::SetPairingTypeText(const QString& text)
{
    m_PairingType->setText(text);
}

// Only a full date is taken over; a partial one shows today, just like an unset one. The check box
// is not touched, so a date that is switched off stays off.
void CPairingSheet::SetRoundDate(const CDate& date)
{
    if (date.GetKind() == DATE_FULL) {
        m_Date->setDate(QDate(date.GetYear(), date.GetMonth(), date.GetDay()));
        return;
    }
    const platform::sLocalDate today = platform::CurrentLocalDate();
    m_Date->setDate(QDate(today.year, today.month, today.day));
}

CDate CPairingSheet::RoundDate() const
{
    if (!m_DateOn->isChecked())
        return {};
    const QDate date = m_Date->date();
    return CDate(date.year(), date.month(), date.day());
}

void CPairingSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time a hidden dialog is shown again. The flag limits the setup to
    // the first time, so the activation is not connected twice and the focus is not moved again.
    if (m_Activated)
        return;
    m_Activated = true;
    // The pages came after the date and the buttons below them; Tab follows the layout.
    FollowLayoutTabOrder(*this);
    ConnectPageActivation(*m_Tabs);
    // OK is hidden when the sheet only closes, and a hidden button cannot take the focus.
    QPushButton* focus = m_OnlyClose ? m_Buttons->button(QDialogButtonBox::Cancel) : m_Buttons->button(QDialogButtonBox::Ok);
    focus->setFocus();
}

// Accepting, rejecting and the Escape key all arrive here, and returning without calling the base
// class keeps the dialog open. Cancel in a sheet with an OK button skips the check, while Close in
// the other kind runs it although its result is Rejected.
void CPairingSheet::done(int result)
{
    // Edit Pairings treats Close like OK: the round must be complete either way.
    const bool check = result == QDialog::Accepted || m_OnlyClose;
    // Without a check the sheet simply closes. The check receives an unset date when the date is
    // switched off, so it has to cope with one.
    if (check && m_CloseCheck && !m_CloseCheck(RoundDate()))
        return;
    QDialog::done(result);
}
