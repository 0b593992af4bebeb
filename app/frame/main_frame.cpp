/*
 * Builds the main window from the command, menu and tool bar tables and routes commands to the
 * view, the document or the frame, in that order. Menus and tool bar share one action per id, kept
 * in m_Actions, so RefreshCommandStates can set them all in one pass; it runs after commands, view
 * updates and window changes. The views sit in MDI child windows, one per slot, and a slot without
 * a window reads as null. The current round is a global that the round box changes before the
 * views are updated.
 */
#include "app/frame/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMimeData>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <cstring>

#include "app/core/commands/command_ids.h"
#include "app/core/commands/command_state.h"
#include "app/core/commands/command_table.h"
#include "app/core/rounds/round_texts.h"
#include "app/core/session.h"
#include "app/core/settings_store.h"
#include "app/frame/frame_commands.h"
#include "app/frame/program_icon.h"
#include "app/frame/toolbar_icons.h"
#include "app/views/slot_views.h"
#include "app/views/splitter_view.h"
#include "app/views/qt_text.h"
#include "app/views/vexil_view.h"

namespace {

constexpr int ROUND_COMBO_WIDTH = 60;
constexpr const char* WINDOW_TITLE = "Vantrel";
constexpr int CASCADE_STEP = 24;
constexpr int CASCADE_STEPS = 8;

QString MenuText(std::string_view text)
{
    return ToQString(text);
}

}  // namespace

CMainFrame::CMainFrame(CVexilSession& session, IUi& ui, ISettingsStore& settings)
    : m_Settings(settings), m_Document(session, ui, *this)
{
    setObjectName("main_frame");
    m_Document.SetRoundWindows(m_RoundWindows);
    m_MdiArea = new QMdiArea(this);
    m_MdiArea->setObjectName("mdi_area");
    setCentralWidget(m_MdiArea);
    // The actions come first: the menus and the tool bar look them up in m_Actions.
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    setWindowIcon(ProgramIcon());
    setAcceptDrops(true);
    // Which commands are available depends on the active view.
    connect(m_MdiArea, &QMdiArea::subWindowActivated, this, [this] { RefreshCommandStates(); });
    RefreshCommandStates();
}

CMainFrame::~CMainFrame()
{
    // The views refer to the document, which goes before the child widgets would.
    for (QMdiSubWindow* window : m_MdiArea->subWindowList())
        delete window;
}

void CMainFrame::CreateActions()
{
    for (const sCommandInfo& command : CommandTable()) {
        auto* action = new QAction(MenuText(command.menuText), this);
        action->setObjectName(QString("cmd_%1").arg(command.id));
        if (!command.shortcut.empty())
            action->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut.data(), command.shortcut.size())));
        action->setStatusTip(MenuText(command.statusText));
        // Qt flips the check of such an action on a click; the refresh at the end of RunCommand
        // then sets it to the real state.
        const bool checkable = ViewSlotFromCommand(command.id) >= 0 || command.id == ID_VIEW_TOOLBAR ||
                               command.id == ID_VIEW_STATUS_BAR;
        action->setCheckable(checkable);
        const int id = command.id;
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        m_Actions[id] = action;
    }
    // Replaces the shortcut from the table, so it has to follow the loop.
    m_Actions[ID_EDIT_COPY]->setShortcuts({QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Insert")});
    // The recent-file ids follow one another from ID_FILE_MRU_FILE1. These actions have no text
    // until RefreshRecentFiles sets it.
    for (int i = 0; i < MRU_FILE_COUNT; ++i) {
        auto* action = new QAction(this);
        const int id = ID_FILE_MRU_FILE1 + i;
        action->setObjectName(QString("cmd_%1").arg(id));
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        m_Actions[id] = action;
    }
}

void CMainFrame::CreateMenus()
{
    for (const sMenu& menu : MenuBar()) {
        QMenu* qmenu = menuBar()->addMenu(MenuText(menu.title));
        for (const int item : menu.items) {
            // Zero stands for a separator. Any item other than zero and MENU_RECENT_FILES must
            // have an action, as at() throws for an unknown id.
            if (item == 0) {
                qmenu->addSeparator();
            } else if (item == MENU_RECENT_FILES) {
                m_RecentMenu = qmenu->addMenu("Recent File");
                for (int i = 0; i < MRU_FILE_COUNT; ++i)
                    m_RecentMenu->addAction(m_Actions[ID_FILE_MRU_FILE1 + i]);
            } else {
                qmenu->addAction(m_Actions.at(item));
            }
        }
    }
}

void CMainFrame::CreateToolBar()
{
    m_ToolBar = addToolBar("Toolbar");
    m_ToolBar->setObjectName("toolbar_128");
    m_ToolBar->setIconSize(QSize(20, 20));
    for (const int button : ToolbarButtons()) {
        if (button == 0) {
            m_ToolBar->addSeparator();
        } else if (button == TOOLBAR_ROUND_BOX) {
            m_RoundCombo = new QComboBox(m_ToolBar);
            m_RoundCombo->setObjectName("ctl_104");
            m_RoundCombo->setMinimumWidth(ROUND_COMBO_WIDTH);
            m_RoundCombo->setToolTip("Round");
            m_ToolBar->addWidget(m_RoundCombo);
            // The activated signal comes only from the user's choice, so FillRoundCombo can set
            // the index without ending up in RoundChosen.
            connect(m_RoundCombo, &QComboBox::activated, this, &CMainFrame::RoundChosen);
        } else {
            QAction* action = m_Actions.at(button);
            action->setIcon(ToolbarIcon(button, style()));
            m_ToolBar->addAction(action);
        }
    }
}

void CMainFrame::CreateStatusBar()
{
    m_RoundPane = new QLabel(this);
    m_RoundPane->setObjectName("ctl_101");
    // Room for a sample text, so the pane does not change width with each shorter text.
    m_RoundPane->setMinimumWidth(m_RoundPane->fontMetrics().horizontalAdvance("before round xx of xx"));
    statusBar()->addPermanentWidget(m_RoundPane);
}

QAction* CMainFrame::Action(int id) const
{
    const auto found = m_Actions.find(id);
    return found == m_Actions.end() ? nullptr : found->second;
}

QMdiSubWindow* CMainFrame::SlotWindow(int slot) const
{
    // A slot out of range gives null, like a slot without a window.
    return slot >= 0 && slot < VIEW_SLOT_COUNT ? m_ViewSlots[slot].data() : nullptr;
}

CVexilView* CMainFrame::SlotView(int slot) const
{
    QMdiSubWindow* window = SlotWindow(slot);
    return window == nullptr ? nullptr : qobject_cast<CVexilView*>(window->widget());
}

CVexilView* CMainFrame::ActiveView() const
{
    QMdiSubWindow* active = m_MdiArea->activeSubWindow();
    if (active == nullptr)
        return nullptr;
    // The pane with the focus, when the active window is the overview.
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr && widget != active;
         widget = widget->parentWidget())
        if (auto* view = qobject_cast<CVexilView*>(widget))
            return view;
    // Reached when no view lies above the focus widget, for example while the round box has the
    // focus.
    return qobject_cast<CVexilView*>(active->widget());
}

CVexilView* CMainFrame::CommandView(int id) const
{
    // The list exports of the Report menu run on the list the user sees: the list's own view
    // or the overview's pane when one of them is active, else the overview's pane while the
    // overview is shown, else the list's own view.
    CVexilView* const active = ActiveView();
    // Any other command gets -1 here and goes to the active view.
    const int listSlot = id == ID_EXCEL_PAIRING ? SLOT_RESULTS : id == ID_EXCEL_RANKING ? SLOT_PLAYERS : -1;
    if (listSlot < 0)
        return active;
    CVexilView* const own = SlotView(listSlot);
    CVexilView* pane = nullptr;
    if (const auto* overview = qobject_cast<CSplitterView*>(SlotView(SLOT_OVERVIEW)))
        pane = listSlot == SLOT_RESULTS ? overview->ResultsPane() : overview->PlayersPane();
    if (active != nullptr && (active == own || active == pane))
        return active;
    if (pane != nullptr && IsViewShown(SLOT_OVERVIEW))
        return pane;
    // When the list is not shown at all, the active view remains, which may be null; RunCommand
    // checks for that.
    return own != nullptr && IsViewShown(listSlot) ? own : active;
}

void CMainFrame::RunCommand(int id)
{
    CVexilView* view = CommandView(id);
    // The first one to return true ends the search. The view is asked before the document, so it
    // can handle a command in its own way.
    if (!(view != nullptr && view->OnCommand(id)) && !m_Document.OnCommand(id))
        OnFrameCommand(id);
    RefreshCommandStates();
}

bool CMainFrame::OnFrameCommand(int id)
{
    if (ViewSlotFromCommand(id) >= 0) {
        // ID_VIEW_PAIRINGS_RESULTS opens the window of ID_VIEW_RESULTS instead of one of its own.
        ShowView(id == ID_VIEW_PAIRINGS_RESULTS ? ID_VIEW_RESULTS : id);
        return true;
    }
    switch (id) {
    case ID_APP_EXIT:
        // Goes through closeEvent, so the document still gets its say about unsaved changes.
        close();
        return true;
    case ID_VIEW_TOOLBAR:
        m_ToolBar->setVisible(!m_ToolBar->isVisible());
        return true;
    case ID_VIEW_STATUS_BAR:
        statusBar()->setVisible(!statusBar()->isVisible());
        return true;
    case ID_WINDOW_CASCADE:
        m_MdiArea->cascadeSubWindows();
        return true;
    // QMdiArea has a single tile arrangement, so both commands lead to it.
    case ID_WINDOW_TILE_HORZ:
    case ID_WINDOW_TILE_VERT:
        m_MdiArea->tileSubWindows();
        return true;
    case ID_NEXT_PANE:
        m_MdiArea->activateNextSubWindow();
        return true;
    case ID_PREV_PANE:
        m_MdiArea->activatePreviousSubWindow();
        return true;
    default:
        return RunFrameDialogCommand(id, *this);
    }
}

// Asks the active view about each command first; an empty answer leaves the decision to the
// general GetCommandState. Also brings the round pane, the title and the recent files up to date.
void CMainFrame::RefreshCommandStates()
{
    const CVexilView* view = ActiveView();
    for (const auto& [id, action] : m_Actions) {
        // RefreshRecentFiles takes care of these at the end.
        if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + MRU_FILE_COUNT)
            continue;
        std::optional<sCommandState> state;
        if (view != nullptr)
            state = view->GetCommandState(id);
        if (!state) {
            state = GetCommandState(id, m_Document, *this);
            // A command meant for views stays disabled unless the active view handles it, whatever
            // the general state says.
            if (IsViewCommand(id) && !(view != nullptr && view->HandlesViewCommand(id)))
                state->enabled = false;
        }
        action->setEnabled(state->enabled);
        if (action->isCheckable())
            action->setChecked(state->checked);
    }
    // Read from the bars themselves, so it has to come after the loop, which set these two as
    // well. While the frame is hidden, both count as checked.
    m_Actions[ID_VIEW_TOOLBAR]->setChecked(m_ToolBar->isVisibleTo(this) || !isVisible());
    m_Actions[ID_VIEW_STATUS_BAR]->setChecked(statusBar()->isVisibleTo(this) || !isVisible());
    m_RoundPane->setText(ToQString(RoundPaneText()));
    const std::string& title = m_Document.GetTitle();
    // Qt shows its modified mark at the place of "[*]" and needs it for setWindowModified. A
    // document titled Open gives "Vantrel - Open[*]".
    setWindowTitle((title.empty() ? QString(WINDOW_TITLE) : QString("%1 - %2").arg(WINDOW_TITLE, ToQString(title))) +
                   "[*]");
    setWindowModified(m_Document.IsModified());
    RefreshRecentFiles();
}

void CMainFrame::RefreshRecentFiles()
{
    const auto& files = m_Document.RecentFiles();
    for (int i = 0; i < MRU_FILE_COUNT; ++i) {
        QAction* action = m_Actions[ID_FILE_MRU_FILE1 + i];
        const bool used = static_cast<std::size_t>(i) < files.size();
        // Entries beyond the list are hidden. The first file gets "&1" before its path, which
        // makes 1 its menu key; the path is inserted last, so a percent sign in it is not taken
        // for a place marker.
        action->setVisible(used);
        if (used)
            action->setText(QString("&%1 %2").arg(i + 1).arg(QString::fromStdString(files[i].string())));
    }
    m_RecentMenu->setEnabled(!files.empty());
}

void CMainFrame::UpdateAllViews(int hint)
{
    for (int slot = 0; slot < VIEW_SLOT_COUNT; ++slot)
        if (CVexilView* view = SlotView(slot))
            view->OnUpdate(hint);
    RefreshCommandStates();
}

// Opens the view of a command or brings its window to the front. True means that a new window was
// created; an unknown command and an already open slot both give false.
bool CMainFrame::ShowView(int commandId)
{
    const int slot = ViewSlotFromCommand(commandId);
    if (slot < 0)
        return false;
    if (QMdiSubWindow* open = SlotWindow(slot)) {
        m_MdiArea->setActiveSubWindow(open);
        open->raise();
        return false;
    }
    auto* window = new QMdiSubWindow;
    window->setObjectName(QString("slot_%1").arg(slot));
    // Closing destroys the window instead of hiding it, so the next call builds the view afresh.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(ProgramIcon());
    CVexilView* view = CreateSlotView(slot, m_Document, window);
    window->setWidget(view);
    window->setWindowTitle(ToQString(ViewSlotTable()[slot].title));
    m_MdiArea->addSubWindow(window);
    m_ViewSlots[slot] = window;
    // The signal fires while the window is still being destroyed. Queued, the refresh waits until
    // that is over.
    connect(window, &QObject::destroyed, this, [this] { RefreshCommandStates(); }, Qt::QueuedConnection);
    view->RefreshView();
    // The new window is already counted, so 1 means that it is alone.
    const int count = static_cast<int>(m_MdiArea->subWindowList().size());
    const bool first = count == 1;
    // A child window's own size hint is a few pixels; it opens large enough to read,
    // cascaded from the others and wholly inside the frame.
    const QSize area = m_MdiArea->viewport()->size();
    // At least three quarters of the area, at most all of it: an area of 800 by 600 gives 600 by
    // 450, unless the hint is larger.
    const QSize size = window->sizeHint().expandedTo(area * 3 / 4).boundedTo(area);
    // The third window is offset by 48, the eighth by 168, and the ninth starts again at 0.
    const int step = CASCADE_STEP * ((count - 1) % CASCADE_STEPS);
    // The offset is cut to the room left over: with 800 by 600 and a window of 600 by 450, a step
    // of 168 gives x 168 but y 150.
    window->setGeometry(QRect(QPoint(std::min(step, area.width() - size.width()), std::min(step, area.height() - size.height())), size));
    if (first)
        window->showMaximized();
    else
        window->show();
    m_MdiArea->setActiveSubWindow(window);
    RefreshCommandStates();
    return true;
}

// A maximized window hides the others, so then it alone counts as shown. With none maximized each
// open window counts, even when others overlap it.
bool CMainFrame::IsViewShown(int slot) const
{
    const QMdiSubWindow* window = SlotWindow(slot);
    if (window == nullptr)
        return false;
    for (int other = 0; other < VIEW_SLOT_COUNT; ++other)
        if (const QMdiSubWindow* candidate = SlotWindow(other); candidate != nullptr && candidate->isMaximized())
            return candidate == window;
    return true;
}

void CMainFrame::FillRoundCombo(int count)
{
    m_RoundCombo->clear();
    for (const std::string& entry : RoundComboEntries(count))
        m_RoundCombo->addItem(ToQString(entry));
    // Kept within the list: round 5 with three entries selects index 2, and an empty list gives
    // -1, no selection.
    m_RoundCombo->setCurrentIndex(std::min(g_CurrentRound, m_RoundCombo->count() - 1));
    RefreshCommandStates();
}

// The row is taken as the round number. Rounds after the last paired one are refused before the
// global changes, and the accepted number is still capped at g_RoundCount.
void CMainFrame::RoundChosen(int index)
{
    if (index < 0 || index > g_RoundsPaired || index >= MAX_ROUNDS + 1)
        return;
    g_CurrentRound = std::min(index, g_RoundCount);
    m_Document.UpdateAllViews(HINT_ROUND_CHOSEN);
}

void CMainFrame::ResetViews()
{
    // The list returned is a copy, so deleting windows does not disturb the loop.
    for (QMdiSubWindow* window : m_MdiArea->subWindowList())
        delete window;
    ShowView(ID_VIEW_OVERVIEW);
    // Not checked for null: all slots were just emptied, so ShowView has created this window.
    SlotWindow(SLOT_OVERVIEW)->showMaximized();
    RefreshCommandStates();
}

// Without a stored block of exactly four 32-bit numbers the frame keeps its geometry and opens
// maximized. The size check also has to come before the copy into rect.
void CMainFrame::LoadWindowPlacement()
{
    const std::optional<std::vector<uint8_t>> stored = m_Settings.ReadBinary(SETTINGS_SECTION, "WindowPos");
    bool maximized = true;
    if (stored && stored->size() == 4 * sizeof(int32_t)) {
        int32_t rect[4];
        std::memcpy(rect, stored->data(), sizeof rect);
        // The stored right and bottom lie one past the edge, while QRect's corners are inclusive:
        // 100, 50, 900, 650 gives a width of 800 and a height of 600.
        const QRect geometry(QPoint(rect[0], rect[1]), QPoint(rect[2] - 1, rect[3] - 1));
        if (geometry.isValid())
            setGeometry(geometry);
        maximized = m_Settings.GetInt(SETTINGS_SECTION, "WindowMax", 0) != 0;
    }
    setWindowState(maximized ? windowState() | Qt::WindowMaximized : windowState() & ~Qt::WindowMaximized);
}

void CMainFrame::SaveWindowPlacement()
{
    // For a maximized or minimized frame the normal rectangle is stored, so that restoring it
    // later gives back a usable size.
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    // One is added to match the subtraction in LoadWindowPlacement; the two have to change
    // together.
    const int32_t rect[4] = {normal.left(), normal.top(), normal.right() + 1, normal.bottom() + 1};
    std::vector<uint8_t> bytes(sizeof rect);
    std::memcpy(bytes.data(), rect, sizeof rect);
    m_Settings.WriteBinary(SETTINGS_SECTION, "WindowPos", bytes);
    m_Settings.WriteInt(SETTINGS_SECTION, "WindowMax", isMaximized() ? 1 : 0);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // A false answer keeps the frame open, and the placement is not stored either.
    if (!m_Document.SaveModified()) {
        event->ignore();
        return;
    }
    SaveWindowPlacement();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Checks only that there are URLs; whether one is a local file is decided on the drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    if (OpenDroppedFile(event->mimeData()->urls()))
        event->acceptProposedAction();
}

// Opens the first local file and ignores the rest; false when there is none, and the drop is then
// not accepted.
bool CMainFrame::OpenDroppedFile(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls)
        if (url.isLocalFile()) {
            activateWindow();
            // The mode is not an argument of OpenDocumentFile, so it has to be in the session
            // before the call.
            m_Document.Session().m_OpenMode = OPEN_BY_EXTENSION;
            m_Document.OpenDocumentFile(url.toLocalFile().toStdString());
            RefreshCommandStates();
            return true;
        }
    return false;
}
