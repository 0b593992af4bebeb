#pragma once
// "Options": the default folders, the default Excel templates and the registered rating
// lists. OK stores the folders and templates; the rating lists change at once.
#include <QDialog>

#include "app/core/options_edit.h"

class ISettingsStore;
class IUi;
class QTabWidget;

class COptionsSheet : public QDialog {
    Q_OBJECT
public:
    COptionsSheet(CVexilSession& session, IUi& ui, ISettingsStore& store, QWidget* parent);

    QTabWidget* Tabs() const { return m_Tabs; }
    const sOptionsEdits& Edits() const { return m_Edits; }

    void accept() override;

private:
    CVexilSession& m_Session;
    ISettingsStore& m_Store;
    sOptionsEdits m_Edits;
    QTabWidget* m_Tabs = nullptr;
};
