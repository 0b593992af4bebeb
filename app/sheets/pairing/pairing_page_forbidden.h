/*
 * Declares a sheet page that keeps a choice of two players, the candidates it is made from and the
 * widgets that show both, all working on one document.
 */
#pragma once
// The Forbidden Pairings page: pairs of players that must never meet.
#include <vector>

#include "app/core/pairing_sheet/pairing_sheet_choice.h"
#include "app/qt/sheet_page.h"
#include "reports/list_column_table.h"

class CPlayer;
class CPairingPlayerList;
class CVexilDoc;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CForbiddenPairsPage : public CSheetPage {
    Q_OBJECT
public:
    CForbiddenPairsPage(CVexilDoc& document, QWidget* parent = nullptr);
    QString Title() const override { return QStringLiteral("Forbidden Pairings"); }
    void OnSetActive() override;

private:
    void FillLists();
    void ShowChoice();
    void OnPlayerClicked(int row);
    void OnNumberEdited(ChoiceSide side);
    void OnForbid();
    void OnRemove();

    // Held by reference, so the document has to outlive the page.
    CVexilDoc& m_Document;
    sListColumnTable m_Columns;
    sPlayerChoice m_Choice;
    // The vector does not delete the players it points to.
    std::vector<CPlayer*> m_Candidates;
    CPairingPlayerList* m_Players = nullptr;
    QLineEdit* m_First = nullptr;
    QLineEdit* m_Second = nullptr;
    QPushButton* m_Forbid = nullptr;
    QTreeWidget* m_Pairs = nullptr;
};
