/*
 * Connects the tabs of a property sheet to page activation and to context help, and makes the tab
 * bar show its full titles. Help works in two steps: SetPageHelpTopic stores the topic on the
 * page, and the shortcut from ConnectSheetHelp reads it from whichever page is current.
 */
#include "app/qt/sheet_page.h"

#include <QShortcut>
#include <QTabWidget>

#include "app/dialogs/help.h"

void ConnectPageActivation(QTabWidget& tabs)
{
    QObject::connect(&tabs, &QTabWidget::currentChanged, &tabs, [&tabs](int index) {
        // With no page left the index is -1 and widget returns null; the cast then gives null too,
        // as it does for a page that is no CSheetPage.
        if (auto* page = qobject_cast<CSheetPage*>(tabs.widget(index)))
            page->OnSetActive();
    });
    // The current page was chosen before the connection existed, so no signal will announce it.
    if (auto* page = qobject_cast<CSheetPage*>(tabs.currentWidget()))
        page->OnSetActive();
}

namespace {

constexpr const char* HELP_TOPIC = "helpTopic";

}  // namespace

void SetPageHelpTopic(QWidget& page, const char* topic)
{
    page.setProperty(HELP_TOPIC, QString::fromLatin1(topic));
}

void ConnectSheetHelp(QWidget& sheet, QTabWidget& tabs, const CVexilSession& session)
{
    auto* shortcut = new QShortcut(QKeySequence::HelpContents, &sheet);
    // The lambda holds references, so the tabs and the session must live as long as the sheet can
    // receive the shortcut.
    QObject::connect(shortcut, &QShortcut::activated, &sheet, [&tabs, &session] {
        if (const QWidget* page = tabs.currentWidget())
            OpenHelpTopic(session, page->property(HELP_TOPIC).toString().toStdString());
    });
}

void WidenToShowTabs(QTabWidget& tabs)
{
    // Without scroll arrows the tab bar asks for the width of all its tabs.
    tabs.setUsesScrollButtons(false);
    // Shortened titles would let the bar settle for less width.
    tabs.setElideMode(Qt::ElideNone);
}
