#pragma once
// A view of one text report: a title, the report's options (the short ranking, the
// FIDE report's start round and letters) and the report drawn in a scrolling pane.
// The report is regenerated into the shared report buffer whenever it is drawn,
// copied, printed or exported, because any other view may have refilled the buffer.
#include <QPrinter>

#include <memory>

#include "reports/report_view_kinds.h"
#include "app/views/vexil_view.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPainter;
class CReportsView;

class CRankingView : public CVexilView {
    Q_OBJECT
public:
    CRankingView(CVexilDoc& document, int kind, QWidget* parent);
    ~CRankingView() override;

    int Kind() const { return m_nKind; }
    QCheckBox* CheckBox() const { return m_CheckBox; }
    QComboBox* RoundBox() const { return m_RoundBox; }
    CReportsView* Pane() const { return m_Pane; }

    void RefreshView() override;
    void OnUpdate(int hint) override;
    bool OnCommand(int id) override;
    bool HandlesViewCommand(int id) const override;

    // Whether the main frame shows this view's slot; the pairing log always counts as shown.
    bool IsShown() const;
    // Regenerates the report and draws the lines that meet the exposed area.
    void DrawReportOnScreen(QPainter& painter, const QRect& exposed);
    // One print or preview pass: regenerates the report, counts its pages on this
    // printer's page and draws them. Returns the layout used.
    sReportPageLayout PrintReport(QPrinter& printer);
    // Portrait, or landscape for a report wider than 100 characters, from the report as it is now.
    void SetPrintOrientation(QPrinter& printer);

    bool CopyReportToClipboard();
    void OnExport();
    std::unique_ptr<QMenu> BuildContextMenu();
    void ShowContextMenu(const QPoint& globalPosition);

signals:
    // The help topic of the report, a file of the help folder ("" for the index).
    void HelpRequested(const QString& topic);

protected:
    // A right-click anywhere on the view, its text pane included, opens its menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The report of the view with its options, into the report buffer.
    void Regenerate();
    void SetUpControls();
    void FillRoundBox();
    void RepaintPane();
    void OnPrint();
    void OnPrintPreview();
    void OnHelp();

    const int m_nKind;
    QLabel* m_Title = nullptr;
    QCheckBox* m_CheckBox = nullptr;
    QLabel* m_RoundLabel = nullptr;
    QComboBox* m_RoundBox = nullptr;
    CReportsView* m_Pane = nullptr;
};
