#pragma once
// The document over a fresh session in a scratch folder, with scripted answers and
// recorded views: the fixture of the tests that drive the document's commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "app/core/doc/vexil_doc.h"
#include "support/scratch_folder.h"
#include "support/scripted_round_windows.h"
#include "support/scripted_ui.h"
#include "support/tournament_fixture.h"

class DocumentFixture : public ::testing::Test {
protected:
    // The program's and the documents' folders by their names below the scratch folder;
    // an empty name is the scratch folder itself.
    explicit DocumentFixture(std::string_view programFolder = {}, std::string_view documentsFolder = {})
        : session(Below(programFolder), Below(documentsFolder)), document(session, ui, views)
    {
    }

    CTournament& Tournament() { return session.m_Tournament; }

    // The web captions and style sheet in the program's folder, where publishing reads them.
    void InstallWebFiles() const
    {
        std::filesystem::create_directories(session.ProgramDir());
        for (const char* file : {"vexil_web.ini", "vexil.css"})
            std::filesystem::copy_file(std::filesystem::path(VEXIL_RESOURCE_DIR) / file, session.ProgramDir() / file);
    }

    sGlobalStateReset globalReset;
    CScratchFolder folder;
    CScriptedUi ui;
    CRecordingViews views;
    CVexilSession session;
    CVexilDoc document;

private:
    std::filesystem::path Below(std::string_view name) const
    {
        return name.empty() ? folder.Path() : folder.Path() / name;
    }
};

// The same with scripted round windows, each of them used up by the end of the test.
class RoundWindowsFixture : public DocumentFixture {
protected:
    explicit RoundWindowsFixture(std::string_view programFolder = {}) : DocumentFixture(programFolder)
    {
        document.SetRoundWindows(windows);
    }
    ~RoundWindowsFixture() override { EXPECT_TRUE(windows.Done()); }

    CScriptedRoundWindows windows;
};
