#pragma once
// The "Tournament Info" sheet: header data, size, pairing options, ranking order,
// forbidden pairs and absences.
#include <QDialog>

#include <functional>

#include "app/core/rounds/round_tournament_info.h"

class CTournamentInfoPage;
class CPairingOptionsPage;
class CVexilDoc;
class QTabWidget;

class CTournamentSheet : public QDialog {
    Q_OBJECT
public:
    CTournamentSheet(CVexilDoc& document, const sTournamentInfo& info, QWidget* parent = nullptr);

    // Checked on OK; false keeps the sheet open with the entered values.
    void SetAcceptCheck(std::function<bool(const sTournamentInfo&)> check) { m_AcceptCheck = std::move(check); }
    sTournamentInfo Values() const;
    QTabWidget& Tabs() const { return *m_Tabs; }

    void accept() override;

private:
    bool DatesAreValid();

    CVexilDoc& m_Document;
    sTournamentInfo m_Info;
    QTabWidget* m_Tabs = nullptr;
    CTournamentInfoPage* m_InfoPage = nullptr;
    CPairingOptionsPage* m_OptionsPage = nullptr;
    std::function<bool(const sTournamentInfo&)> m_AcceptCheck;
    int m_ShownPage = 0;
};
