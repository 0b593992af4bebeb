#pragma once
// The pairing sheet: its pages above, the round date and the pairing type below.
#include <QDialog>

#include <functional>

#include "tournament/date.h"

class CSheetPage;
class CVexilSession;
class QCheckBox;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QTabWidget;

class CPairingSheet : public QDialog {
    Q_OBJECT
public:
    // With onlyClose the sheet edits without an OK button and Cancel reads "Close".
    CPairingSheet(const QString& caption, bool onlyClose, const CVexilSession& session, QWidget* parent = nullptr);

    void AddPage(CSheetPage* page);
    void SetPairingTypeText(const QString& text);
    // An unset date shows today.
    void SetRoundDate(const CDate& date);
    // The picked date; unset when the date is switched off.
    CDate RoundDate() const;
    // Checked whenever the sheet is to close, by either button; false keeps it open.
    void SetCloseCheck(std::function<bool(const CDate&)> check) { m_CloseCheck = std::move(check); }
    QTabWidget& Tabs() const { return *m_Tabs; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTabWidget* m_Tabs = nullptr;
    QCheckBox* m_DateOn = nullptr;
    QDateEdit* m_Date = nullptr;
    QLabel* m_PairingType = nullptr;
    QDialogButtonBox* m_Buttons = nullptr;
    bool m_OnlyClose = false;
    bool m_Activated = false;
    std::function<bool(const CDate&)> m_CloseCheck;
};
