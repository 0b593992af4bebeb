#pragma once
// The Bye Results page: byes given before the pairing, and taken back.
#include "app/core/pairing_sheet/round_byes.h"
#include "app/qt/sheet_page.h"

class CPairingPlayerList;
class CVexilDoc;

class CByeResultsPage : public CSheetPage {
    Q_OBJECT
public:
    CByeResultsPage(CVexilDoc& document, QWidget* parent = nullptr);
    QString Title() const override { return QStringLiteral("Bye Results"); }
    void OnSetActive() override;

private:
    void FillLists();
    void OnGive(ByeResult result);
    void OnRemove();

    CVexilDoc& m_Document;
    CPairingPlayerList* m_Players = nullptr;
    CPairingPlayerList* m_Byes = nullptr;
};
