#pragma once
// The real windows of the round commands.
#include "app/core/rounds/round_windows.h"

class CPairingSheet;
class CVexilDoc;
class QWidget;

// The pages of the Make Pairing or the Edit Pairings sheet.
void AddPairingSheetPages(CPairingSheet& sheet, CVexilDoc& document, PairingSheetKind kind);

class CQtRoundWindows : public IRoundWindows {
public:
    CQtRoundWindows(CVexilDoc& document, QWidget* parent) : m_Document(document), m_Parent(parent) {}

    bool RunPairingSheet(sPairingSheetRun& run, const std::function<bool(const CDate&)>& accept) override;
    bool RunTournamentInfo(sTournamentInfo& info, const std::function<bool(const sTournamentInfo&)>& accept) override;
    void RunResultsDialog(CPlayer* select) override;

private:
    CVexilDoc& m_Document;
    QWidget* m_Parent;
};
