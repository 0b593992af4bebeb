// The web commands reach the document from the main window's actions.
#include <QAction>

#include "app/core/commands/command_ids.h"
#include "app/frame/main_frame.h"
#include "app/qt/qt_settings_store.h"
#include "app_fixture.h"

namespace {

class WebCommandWiringTest : public AppFixture {
protected:
    WebCommandWiringTest() : session(VEXIL_RESOURCE_DIR, folder.Path() / "documents")
    {
        frame = std::make_unique<CMainFrame>(session, ui, settings);
        frame->Document().OnFileNew();
    }

    CQtSettingsStore settings;
    CScriptedUi ui;
    CVexilSession session;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(WebCommandWiringTest, PublishToWebAndExportToPgnAskTheirQuestions)
{
    ui.ExpectWebDialog([](const sWebDialogValues&) { return std::nullopt; });
    frame->Action(ID_PUBLISH_WEB)->trigger();
    ASSERT_EQ(ui.WebDialogsShown().size(), 1u);
    EXPECT_EQ(ui.WebDialogsShown()[0].languages.front(), "Default (English)");
    EXPECT_TRUE(ui.OpenedUrls().empty());

    // A new tournament has no game yet: nothing to choose a file for.
    ui.ExpectMessage("Round 1 has no game to export.");
    frame->Action(ID_EXPORT_PGN)->trigger();
    EXPECT_TRUE(ui.FileChoices().empty());
}

}  // namespace
