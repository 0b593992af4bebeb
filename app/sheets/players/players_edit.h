/*
 * Holds the page's state beside its controls: the current player, two modes of which at most one
 * is set by the page's own handlers, and guards that tell the user's changes from the page's. The
 * controls are children of Qt parents, so the plain pointers here do not own them.
 */
#pragma once
// The "Edit Players" page: adds players to the pool, changes them by hand or from the
// attached rating list, and removes them.
#include <QWidget>

#include "app/core/players/player_fields.h"

class CCboFed;
class CPlayer;
class CPlayerListWidget;
class CSpinButtons;
class CUDEdit;
class CVexilDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class CSpinButtons;

class CPlayersEdit : public QWidget {
    Q_OBJECT
public:
    CPlayersEdit(CVexilDoc& document, CPlayer* preset, QWidget* parent = nullptr);

    // The page is shown (again).
    void OnSetActive();

    // Not owned. Follows the selected row and may be null, so test it before use.
    CPlayer* m_pCurPlayer = nullptr;
    bool m_EditMode = false;
    bool m_LookupMode = false;

private:
    void BuildControls();
    void FillList();
    void RowSelected();
    void RowDoubleClicked();
    void PressEdit();
    void PressLookup();
    void PressClear();
    void PressAction();
    void PressDelete();
    void RatingListChosen(int line);
    void RefreshRatingListControls();
    void NameEdited(const QString& text);
    bool NameKey(int key);
    void SpinStepped(int value);
    void StepMatch(int step);
    void IdEdited(const QString& text);

    void SetModes(bool edit, bool lookup);
    void ClearFields(bool keepName);
    void LoadPlayer(const CPlayer& player);
    void LookUpCurrentPlayer();
    void FillFromEntry(int entry);
    sPlayerFields ReadControls() const;
    void ShowFields(const sPlayerFields& fields);
    void ShowMarks();
    void ChooseFederation(const std::string& code);

    CVexilDoc& m_Document;
    // True while the page itself writes to the controls; the name and spin handlers then do
    // nothing.
    bool m_Busy = false;
    // Set when the user picks or types a federation, which stops IdEdited from changing it;
    // ShowFields resets it.
    bool m_FederationChosen = false;
    // Which fields are shown in red; takes effect when ShowMarks runs.
    sRedMarks m_Marks;
    // The last spin value seen; only the direction of change from it matters.
    int m_SpinValue = 0;

    CUDEdit* m_Name = nullptr;
    CSpinButtons* m_Spin = nullptr;
    QLineEdit* m_Id = nullptr;
    QLineEdit* m_Rating = nullptr;
    QCheckBox* m_Fide = nullptr;
    QComboBox* m_Title = nullptr;
    CCboFed* m_Federation = nullptr;
    QLineEdit* m_BirthDate = nullptr;
    QComboBox* m_Gender = nullptr;
    QLineEdit* m_Flags = nullptr;
    QPushButton* m_Action = nullptr;
    QPushButton* m_Clear = nullptr;
    QPushButton* m_Delete = nullptr;
    QPushButton* m_Edit = nullptr;
    QPushButton* m_Lookup = nullptr;
    CPlayerListWidget* m_List = nullptr;
    QComboBox* m_RatingList = nullptr;
    QLabel* m_RecordCount = nullptr;
};
