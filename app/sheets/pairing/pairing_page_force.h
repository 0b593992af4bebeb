/*
 * Declares a sheet page that turns a choice of two players into a pair and lists the registered
 * pairs, which can be swapped or removed.
 */
#pragma once
// The Force Pairing page: two players chosen by click or number are paired by hand.
#include <vector>

#include "app/core/pairing_sheet/pairing_sheet_choice.h"
#include "app/qt/sheet_page.h"

class CPlayer;
class CPairingPlayerList;
class CVexilDoc;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class CForcePairingPage : public CSheetPage {
    Q_OBJECT
public:
    CForcePairingPage(CVexilDoc& document, QWidget* parent = nullptr);
    QString Title() const override { return QStringLiteral("Force Pairing"); }
    void OnSetActive() override;

private:
    void FillLists();
    void FillRegistered();
    void ShowChoice();
    void OnPlayerClicked(int row);
    void OnWhiteEdited(const QString& text);
    void OnBlackEdited(const QString& text);
    void OnForce();
    void OnSwap();
    void OnRemove();
    void Changed(int hint);

    CVexilDoc& m_Document;
    sPlayerChoice m_Choice;
    // Reloaded by FillLists, which also drops a chosen player who is not in it.
    std::vector<CPlayer*> m_Candidates;
    // Parallel to the rows of m_Registered: the white player of each row, or null. Change it only
    // together with the list.
    std::vector<CPlayer*> m_RowWhites;
    CPairingPlayerList* m_Players = nullptr;
    QLineEdit* m_White = nullptr;
    QLineEdit* m_Black = nullptr;
    QPushButton* m_Force = nullptr;
    QTreeWidget* m_Registered = nullptr;
    QPlainTextEdit* m_Remarks = nullptr;
};
