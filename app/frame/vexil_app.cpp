/*
 * Runs the program's start and end around the event loop. InitInstance loads the settings into the
 * session, builds the main window on it and opens a document; ExitInstance writes the session and
 * the recent files back through the same store.
 */
#include "app/frame/vexil_app.h"

#include "app/core/commands/command_ids.h"
#include "app/dialogs/dlg_logo.h"
#include "platform/format.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace {

constexpr const char* RECENT_FILES_SECTION = "Recent File List";
constexpr int SPLASH_MILLISECONDS = 2000;

}  // namespace

std::filesystem::path ResourceFolder()
{
    if (const auto ini = platform::FindResource("vexil.ini"))
        return ini->parent_path();
    return platform::ProgramFolder();
}

// The sink captures this object, so the destructor has to take it out again.
CVexilApp::CVexilApp(std::filesystem::path resourceFolder, std::filesystem::path documentsFolder)
    : m_Session(std::move(resourceFolder), std::move(documentsFolder))
{
    // The shared code's messages appear over the main window too.
    platform::SetMessageSink([this](const platform::sMessage& message) { return m_Ui.ShowMessage(message); });
}

CVexilApp::~CVexilApp()
{
    // The splash has no parent to delete it. The QPointer turns null if the dialog is already
    // gone, and deleting null does nothing.
    delete m_Splash;
    platform::SetMessageSink({});
}

bool CVexilApp::InitInstance(const sCommandLine& commandLine)
{
    // Comes before the frame is built, so the frame's constructor receives a session with its
    // settings loaded.
    m_Session.LoadSettings(m_Settings);
    m_MainFrame = std::make_unique<CMainFrame>(m_Session, m_Ui, m_Settings);
    m_Ui.SetParentWindow(m_MainFrame.get());
    m_Ui.SetHelpFolder(m_Session.HelpFolder());
    CVexilDoc& document = m_MainFrame->Document();

    std::vector<std::filesystem::path> recent;
    // Keys count from 1: File1, File2 and so on. Empty entries are skipped, so a gap closes up and
    // the order stays.
    for (int i = 1; i <= MRU_FILE_COUNT; ++i) {
        const std::string file = m_Settings.GetString(RECENT_FILES_SECTION, platform::FormatText("File%d", i), "");
        if (!file.empty())
            recent.emplace_back(file);
    }
    document.SetRecentFiles(recent);

    m_MainFrame->LoadWindowPlacement();
    m_MainFrame->show();
    if (commandLine.file) {
        m_Session.m_OpenMode = OPEN_BY_EXTENSION;
        // A failure returns before the splash is made, and main then ends without calling
        // ExitInstance.
        if (!document.OpenDocumentFile(*commandLine.file))
            return false;
    } else {
        document.OnFileNew();
    }
    m_Splash = new CDlgLogo(nullptr, SPLASH_MILLISECONDS);
    m_MainFrame->RefreshCommandStates();
    return true;
}

void CVexilApp::ExitInstance()
{
    m_Session.SaveSettings(m_Settings);
    if (m_MainFrame) {
        const auto& recent = m_MainFrame->Document().RecentFiles();
        for (int i = 1; i <= MRU_FILE_COUNT; ++i) {
            const std::string key = platform::FormatText("File%d", i);
            // With two recent files, File1 and File2 are written and the remaining keys up to
            // MRU_FILE_COUNT are removed, so old entries do not return at the next start.
            if (static_cast<std::size_t>(i) <= recent.size())
                m_Settings.WriteString(RECENT_FILES_SECTION, key, recent[i - 1].string());
            else
                m_Settings.Remove(RECENT_FILES_SECTION, key);
        }
    }
    m_Settings.Sync();
}
