#pragma once
// The Absent Players page: players marked absent for rounds from the current one on.
#include "app/qt/sheet_page.h"

class CPairingPlayerList;
class CVexilDoc;
class QLineEdit;
class QRadioButton;

class CAbsentPlayersPage : public CSheetPage {
    Q_OBJECT
public:
    CAbsentPlayersPage(CVexilDoc& document, QWidget* parent = nullptr);
    QString Title() const override { return QStringLiteral("Absent Players"); }
    void OnSetActive() override;

private:
    void FillLists();
    void OnAbsent();
    void OnRemove();

    CVexilDoc& m_Document;
    QRadioButton* m_Modes[3] = {};
    QLineEdit* m_Rounds = nullptr;
    CPairingPlayerList* m_Present = nullptr;
    CPairingPlayerList* m_Absent = nullptr;
};
