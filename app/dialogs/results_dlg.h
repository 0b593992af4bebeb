#pragma once
// "Edit Results": results of the current round entered board by board, by key or by line.
#include <QDialog>

#include "app/core/results/results_shortcuts.h"

class CPlayer;
class CPairingPlayerList;
class CVexilDoc;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

class CResultsDlg : public QDialog {
    Q_OBJECT
public:
    CResultsDlg(CVexilDoc& document, QWidget* parent = nullptr);

    // The board to select when the dialog opens.
    void SetSelectPlayer(CPlayer* player) { m_pSelectPlayer = player; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillBoards();
    void OnBoardKey(int key, const QString& text);
    void ApplyLine(int line);
    void OnSetResult();
    void OnLineChosen(int line);
    void OnPairingNumber(const QString& text);
    // Rewrites the board's row and moves on to the next board.
    void Advance(int row, bool refill);

    CVexilDoc& m_Document;
    CPlayer* m_pSelectPlayer = nullptr;
    sShortcutTable m_Shortcuts;
    CPairingPlayerList* m_Boards = nullptr;
    QLineEdit* m_PairingNumber = nullptr;
    QListWidget* m_Lines = nullptr;
    QComboBox* m_WhitePoints = nullptr;
    QComboBox* m_BlackPoints = nullptr;
    QComboBox* m_Kind = nullptr;
    QCheckBox* m_UnfinishedOnly = nullptr;
    bool m_Shown = false;
};
