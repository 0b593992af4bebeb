#pragma once
// The main window: menus, toolbar with the round selector, status bar with the round
// pane, and the child windows of the views, at most one per view slot.
#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <array>
#include <map>

#include "app/core/doc/vexil_doc.h"
#include "app/core/commands/view_slots.h"
#include "app/core/views.h"
#include "app/qt/round_windows_qt.h"

class ISettingsStore;
class IUi;
class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class CVexilView;

class CMainFrame : public QMainWindow, public IViews {
    Q_OBJECT
public:
    CMainFrame(CVexilSession& session, IUi& ui, ISettingsStore& settings);
    ~CMainFrame() override;

    CVexilDoc& Document() { return m_Document; }
    ISettingsStore& Settings() { return m_Settings; }
    // The action of a command id; null for an id without one.
    QAction* Action(int id) const;
    QComboBox* RoundCombo() const { return m_RoundCombo; }
    QMdiArea* MdiArea() const { return m_MdiArea; }
    // The child window of a slot; null when the slot is empty.
    QMdiSubWindow* SlotWindow(int slot) const;
    // The view shown in a slot's child window; null when the slot is empty.
    CVexilView* SlotView(int slot) const;

    // Runs a command: the active view first, then the document, then the frame.
    void RunCommand(int id);
    // Enables and checks every action from the command states; refreshes caption and pane.
    void RefreshCommandStates();

    void UpdateAllViews(int hint) override;
    bool ShowView(int commandId) override;
    bool IsViewShown(int slot) const override;
    void FillRoundCombo(int count) override;
    void ResetViews() override;

    // Opens the first local file of a drop by its extension; false when there is none.
    bool OpenDroppedFile(const QList<QUrl>& urls);

    void LoadWindowPlacement();
    void SaveWindowPlacement();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Files dropped on the window are opened, the first of them.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    bool OnFrameCommand(int id);
    void RoundChosen(int index);
    void RefreshRecentFiles();
    CVexilView* ActiveView() const;
    // The view that carries out a command first: the active one, or the list a list export runs on.
    CVexilView* CommandView(int id) const;

    ISettingsStore& m_Settings;
    CVexilDoc m_Document;
    CQtRoundWindows m_RoundWindows{m_Document, this};
    QMdiArea* m_MdiArea = nullptr;
    QComboBox* m_RoundCombo = nullptr;
    QLabel* m_RoundPane = nullptr;
    QMenu* m_RecentMenu = nullptr;
    QToolBar* m_ToolBar = nullptr;
    std::map<int, QAction*> m_Actions;
    std::array<QPointer<QMdiSubWindow>, VIEW_SLOT_COUNT> m_ViewSlots;
};
