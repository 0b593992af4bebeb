/*
 * Declares a sheet page that edits the order of a round's pairs in m_Rows and applies it on
 * request.
 */
#pragma once
// The Table Numbers page: the boards of a paired round in a new order.
#include <vector>

#include "app/qt/sheet_page.h"

class CPlayer;
class CVexilDoc;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

class CTableNumbersPage : public CSheetPage {
    Q_OBJECT
public:
    CTableNumbersPage(CVexilDoc& document, QWidget* parent = nullptr);
    QString Title() const override { return QStringLiteral("Table Numbers"); }
    void OnSetActive() override;

private:
    void Fill();
    void WriteRows();
    void Move(int step);
    void OnGo();
    void OnReassign();

    CVexilDoc& m_Document;
    // Index i belongs to list row i; moves wait here until OnReassign.
    std::vector<CPlayer*> m_Rows;
    QRadioButton* m_Standard = nullptr;
    QRadioButton* m_Manual = nullptr;
    QLineEdit* m_MoveTo = nullptr;
    QTreeWidget* m_List = nullptr;
    // Set by OnGo and reset by Fill; TableRowTexts receives it inverted.
    bool m_PlainNumbers = false;
};
