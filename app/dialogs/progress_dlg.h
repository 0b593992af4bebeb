#pragma once
// The modeless progress windows: "Make Pairing" during a pairing run with two lines that
// the engine writes, and "Exporting to Excel" with a bar the export drives.
#include <QDialog>

#include "app/core/ui.h"

class QLabel;
class QProgressBar;

class CProgressDlg : public QDialog {
    Q_OBJECT
public:
    CProgressDlg(ProgressKind kind, QWidget* parent);

    // Level 1 writes the first line, every other level the second; painted at once,
    // since the work runs on this thread.
    void SetText(int level, const QString& text);
    void UpdateBar(int op, int value);

private:
    QLabel* m_Line1 = nullptr;
    QLabel* m_Line2 = nullptr;
    QProgressBar* m_Bar = nullptr;
    int m_Step = 10;
};
