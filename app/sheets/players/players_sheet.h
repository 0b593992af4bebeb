#pragma once
// The "Players Properties" sheet: Edit Players, Load Players and Pairing Numbers. The
// pages change the tournament action by action, so the sheet only has "Close".
#include <QDialog>

class CPlayer;
class CPlayers;
class CPlayersDlgPairingNumbers;
class CPlayersEdit;
class CVexilDoc;
class QTabWidget;

class CPlayersSheet : public QDialog {
    Q_OBJECT
public:
    // The edit page starts on preset when there is one.
    CPlayersSheet(CVexilDoc& document, CPlayer* preset, QWidget* parent = nullptr);

    QTabWidget* Tabs() const { return m_Tabs; }
    CPlayersEdit* EditPage() const { return m_Edit; }
    CPlayers* LoadPage() const { return m_Load; }
    CPlayersDlgPairingNumbers* NumbersPage() const { return m_Numbers; }

private:
    void PageShown(int index);

    QTabWidget* m_Tabs = nullptr;
    CPlayersEdit* m_Edit = nullptr;
    CPlayers* m_Load = nullptr;
    CPlayersDlgPairingNumbers* m_Numbers = nullptr;
};

// Runs the sheet modally over parent.
void RunPlayersSheet(CVexilDoc& document, CPlayer* preset, QWidget* parent);
