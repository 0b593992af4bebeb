// The wait cursor over the commands that keep the program busy: pairing, publishing, exporting.
#include <gtest/gtest.h>

#include "app/core/commands/command_ids.h"
#include "app/core/doc/vexil_doc.h"
#include "platform/excel/xl_drivers.h"
#include "support/pairing_road.h"
#include "support/scratch_folder.h"
#include "support/scripted_round_windows.h"
#include "support/scripted_ui.h"
#include "support/tournament_fixture.h"

namespace {

// The road's tournament with its first round paired.
class WaitCursor : public ::testing::Test {
protected:
    WaitCursor() : session(folder.Path() / "program", folder.Path()), document(session, ui, views)
    {
        platform::SetDateOverride(pairing_road::TODAY);
        std::filesystem::create_directories(folder.Path() / "program");
        for (const char* file : {"vexil_web.ini", "vexil.css"})
            std::filesystem::copy_file(std::filesystem::path(VEXIL_RESOURCE_DIR) / file, folder.Path() / "program" / file);
        document.SetRoundWindows(windows);
        document.OnFileNew();
        windows.ExpectTournamentInfo(pairing_road::EditInfo);
        document.OnCommand(ID_TOURNAMENT_INFO);
        pairing_road::EnterPlayers();
    }
    ~WaitCursor() override { EXPECT_TRUE(windows.Done()); }

    void PairFirstRound()
    {
        ui.ExpectMessage("Did you assign pairing numbers to the players?", platform::MessageAnswer::Ok);
        windows.ExpectPairingSheet({[](sPairingSheetRun& run) { run.roundDate = CDate(2026, 3, 1); }});
        document.OnCommand(ID_MAKE_NEW_PAIRING);
        ASSERT_EQ(g_RoundsPaired, 1);
    }

    // The cursor came on once for the command and is off again after it.
    void ExpectOneWaitOver(int command)
    {
        const int before = ui.BusySpans();
        document.OnCommand(command);
        EXPECT_EQ(ui.BusySpans(), before + 1) << command;
        EXPECT_FALSE(ui.IsBusy()) << command;
    }

    sGlobalStateReset globalReset;
    CScratchFolder folder;
    CScriptedUi ui;
    CRecordingViews views;
    CScriptedRoundWindows windows;
    CVexilSession session;
    CVexilDoc document;
};

TEST_F(WaitCursor, WhilePairing)
{
    const int before = ui.BusySpans();
    PairFirstRound();
    EXPECT_EQ(ui.BusySpans(), before + 1);
    EXPECT_FALSE(ui.IsBusy());
}

TEST_F(WaitCursor, WhilePublishingAndExporting)
{
    PairFirstRound();
    session.m_DefPaths[DEFPATH_PUBLISH].value = (folder.Path() / "Web Publish").string();
    ui.ExpectWebDialog([](sWebDialogValues values) { return std::optional(values); });
    ExpectOneWaitOver(ID_PUBLISH_WEB);
    ASSERT_EQ(ui.OpenedUrls().size(), 1u);

    session.m_ExcelTemplates = {NO_TEMPLATE_ENTRY, DEFAULT_TEMPLATE_ENTRY};
    session.m_LastTemplate = 0;
    session.m_DefPaths[DEFPATH_USER_DATA].value = (folder.Path() / "Vantrel").string();
    int shown = 0;
    xl::SetWorkbookOpener([&shown](const std::filesystem::path&) {
        ++shown;
        return true;
    });
    ui.ExpectExcelDialog([](ExcelExportKind, sExcelTemplateState&, bool&) { return true; });
    ExpectOneWaitOver(ID_EXCEL_RANKING);
    xl::SetWorkbookOpener({});
    EXPECT_EQ(shown, 1);
}

}  // namespace
