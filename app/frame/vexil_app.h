#pragma once
// The desktop program: its settings, its session and its main window, from start-up to exit.
#include <QPointer>

#include <filesystem>
#include <memory>

#include "app/core/command_line.h"
#include "app/core/session.h"
#include "app/frame/main_frame.h"
#include "app/qt/qt_settings_store.h"
#include "app/qt/qt_ui.h"

class CVexilApp {
public:
    CVexilApp(std::filesystem::path resourceFolder, std::filesystem::path documentsFolder);
    ~CVexilApp();
    CVexilApp(const CVexilApp&) = delete;
    CVexilApp& operator=(const CVexilApp&) = delete;

    // Reads the settings, shows the main window and opens the file of the command line;
    // false when the program should end (the file could not be opened).
    bool InitInstance(const sCommandLine& commandLine);
    // Writes the rating lists, the template list and the recent files back.
    void ExitInstance();

    CVexilSession& Session() { return m_Session; }
    CMainFrame& MainFrame() { return *m_MainFrame; }
    ISettingsStore& Settings() { return m_Settings; }
    // The start-up splash while it is shown.
    QWidget* Splash() const { return m_Splash; }

private:
    CQtSettingsStore m_Settings;
    CVexilSession m_Session;
    CQtUi m_Ui;
    std::unique_ptr<CMainFrame> m_MainFrame;
    QPointer<QWidget> m_Splash;
};

// The folder of the shipped resources: beside the program, else ../share/vexil.
std::filesystem::path ResourceFolder();
