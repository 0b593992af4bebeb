/*
 * Tells a CSheetPage that it is on show, once for the current tab on connecting and after each tab
 * change.
 */
#include "app/sheet_page.h"

#include <QTabWidget>

void ConnectPageActivation(QTabWidget& tabs)
{
    QObject::connect(&tabs, &QTabWidget::currentChanged, &tabs, [&tabs](int index) {
        if (auto* page = qobject_cast<CSheetPage*>(tabs.widget(index)))
            page->OnSetActive();
    });
    if (auto* page = qobject_cast<CSheetPage*>(tabs.currentWidget()))
        page->OnSetActive();
}
