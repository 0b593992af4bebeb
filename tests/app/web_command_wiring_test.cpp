// The web commands reach the document from the main window's actions.
#include <QAction>

#include "app/core/commands/command_ids.h"
#include "main_frame_fixture.h"

namespace {

class WebCommandWiringTest : public MainFrameFixture {
protected:
    WebCommandWiringTest()
    {
        frame->Document().OnFileNew();
    }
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
