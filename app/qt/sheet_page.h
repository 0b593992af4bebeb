#pragma once
// A page of a property sheet: its lists are refilled each time it becomes the shown page,
// so that it shows what the other pages changed.
#include <QWidget>

class CSheetPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual QString Title() const = 0;
    virtual void OnSetActive() = 0;
};

class CVexilSession;
class QTabWidget;
// Runs OnSetActive of each page as it is shown, and of the first page now.
void ConnectPageActivation(QTabWidget& tabs);
// The help topic of a page of a sheet, opened by F1 while the page is shown.
void SetPageHelpTopic(QWidget& page, const char* topic);
void ConnectSheetHelp(QWidget& sheet, QTabWidget& tabs, const CVexilSession& session);
// A sheet at least as wide as all its tabs, so that none hides behind scroll arrows.
void WidenToShowTabs(QTabWidget& tabs);
