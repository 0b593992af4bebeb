#pragma once
// The "Pairing Options" page: pairing type, engine, first round, bye score, scoring, Baku
// acceleration, strict mode and players per team.
#include <QWidget>

#include "app/core/rounds/round_tournament_info.h"

class CVexilDoc;
class QCheckBox;
class QRadioButton;
class QSpinBox;

class CPairingOptionsPage : public QWidget {
    Q_OBJECT
public:
    CPairingOptionsPage(CVexilDoc& document, const sTournamentInfo& info, QWidget* parent = nullptr);
    void ReadInto(sTournamentInfo& info) const;

private:
    void UpdateControls();
    void Show(const sTournamentInfo& info);

    CVexilDoc& m_Document;
    QRadioButton* m_Type[3] = {};
    QRadioButton* m_Engine[3] = {};
    QRadioButton* m_FirstRound[2] = {};
    QRadioButton* m_Color[3] = {};
    QRadioButton* m_Bye[2] = {};
    QRadioButton* m_Scoring[2] = {};
    QCheckBox* m_Baku = nullptr;
    QCheckBox* m_Strict = nullptr;
    QSpinBox* m_Boards = nullptr;
};
