#pragma once
// The "Pairing Numbers" page: orders the player list and hands out pairing numbers.
#include <QWidget>

class CPlayerListWidget;
class CVexilDoc;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

class CPlayersDlgPairingNumbers : public QWidget {
    Q_OBJECT
public:
    explicit CPlayersDlgPairingNumbers(CVexilDoc& document, QWidget* parent = nullptr);

    // The page is shown (again): the list is filled and the lock looked at.
    void OnSetActive();

    int m_Order = 0;

private:
    void FillList();
    void Move(int step);
    void PressGo();
    void PressReassign();

    CVexilDoc& m_Document;
    QButtonGroup* m_OrderGroup = nullptr;
    CPlayerListWidget* m_List = nullptr;
    QPushButton* m_Go = nullptr;
    QPushButton* m_Reassign = nullptr;
    QPushButton* m_MoveUp = nullptr;
    QPushButton* m_MoveDown = nullptr;
    QLabel* m_Notice = nullptr;
};
