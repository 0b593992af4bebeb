/*
 * The slots are public so that the owner of the page and the controls share them: each reads the
 * present state of the boxes and the document, and can be called at any time after construction.
 * The document is held by reference and must outlive the page.
 */
#pragma once
// The "Load Players" page: the attached rating list through filters, the choice of a
// registered list, and the chosen entry entered as a new player.
#include <QWidget>

#include "app/core/players/player_list_filter.h"

class CPlayerListModel;
class CVexilDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class CPlayers : public QWidget {
    Q_OBJECT
public:
    explicit CPlayers(CVexilDoc& document, QWidget* parent = nullptr);

    void OnSetActive();
    void OnApplyFilter();
    void OnClearFilter();
    void OnAddPlayer();
    void OnColumnClick(int column);
    void OnRatingListChange(int line);
    void OnLoadList();

    // Model and view are children of the page; callers may use them while it lives but must not
    // delete them.
    CPlayerListModel* Model() const { return m_Model; }
    QTableView* List() const { return m_List; }

private:
    void FillRatingListCombo();
    void ShowTip();
    sPlayerListFilterTexts ReadFilterTexts() const;

    CVexilDoc& m_Document;
    // Holds the filter too, so table rows make sense only together with it.
    CPlayerListModel* m_Model = nullptr;
    QTableView* m_List = nullptr;
    QLineEdit* m_Name = nullptr;
    QLineEdit* m_Id = nullptr;
    QLineEdit* m_Rating = nullptr;
    QComboBox* m_Title = nullptr;
    QLineEdit* m_BirthDate = nullptr;
    QComboBox* m_Federation = nullptr;
    QLineEdit* m_Flags = nullptr;
    QComboBox* m_Gender = nullptr;
    QCheckBox* m_Fide = nullptr;
    QComboBox* m_RatingList = nullptr;
    QPushButton* m_Load = nullptr;
    QLabel* m_RecordCount = nullptr;
};
