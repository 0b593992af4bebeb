/*
 * Declares a form page that is filled once on construction and read back through ReadInto.
 */
#pragma once
// The "Tournament" page: names, place, federation, dates, counts and arbiters.
#include <QWidget>

#include "app/core/rounds/round_tournament_info.h"

class CVexilDoc;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;

class CTournamentInfoPage : public QWidget {
    Q_OBJECT
public:
    CTournamentInfoPage(CVexilDoc& document, const sTournamentInfo& info, QWidget* parent = nullptr);
    // Overwrites the fields this page edits and leaves the others alone, so info can come in
    // already filled.
    void ReadInto(sTournamentInfo& info) const;
    void FocusDates();

private:
    CVexilDoc& m_Document;
    QLineEdit* m_Name = nullptr;
    QLineEdit* m_Place = nullptr;
    QComboBox* m_Federation = nullptr;
    // Read-only; follows the code chosen in m_Federation.
    QLineEdit* m_FederationName = nullptr;
    // DatePicker sets this and the next three pointers.
    QCheckBox* m_StartOn = nullptr;
    QDateEdit* m_Start = nullptr;
    QCheckBox* m_EndOn = nullptr;
    QDateEdit* m_End = nullptr;
    QSpinBox* m_Players = nullptr;
    QSpinBox* m_Rounds = nullptr;
    QSpinBox* m_FirstTable = nullptr;
    QLineEdit* m_RateOfPlay = nullptr;
    QLineEdit* m_ChiefArbiter = nullptr;
    QLineEdit* m_Deputies = nullptr;
};
