#pragma once
// The main window over the program's resources and scripted answers, with the documents
// folder in the scratch folder; each test sizes and shows it as it needs.
#include <memory>

#include "app/core/session.h"
#include "app/frame/main_frame.h"
#include "app/qt/qt_settings_store.h"
#include "app_fixture.h"

class MainFrameFixture : public AppFixture {
protected:
    MainFrameFixture()
        : session(VEXIL_RESOURCE_DIR, folder.Path() / "documents"),
          frame(std::make_unique<CMainFrame>(session, ui, settings))
    {
    }

    CQtSettingsStore settings;
    CScriptedUi ui;
    CVexilSession session;
    std::unique_ptr<CMainFrame> frame;
};
