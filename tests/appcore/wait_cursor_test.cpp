// The wait cursor over the commands that keep the program busy: pairing, publishing, exporting.
#include <gtest/gtest.h>

#include "support/document_road.h"
#include "support/shown_workbooks.h"

namespace {

// The road's tournament, with the web files where the program keeps them.
class WaitCursor : public DocumentRoad {
protected:
    WaitCursor() : DocumentRoad("program")
    {
        InstallWebFiles();
        StartRoadTournament();
    }

    // The cursor came on once for the command and is off again after it.
    void ExpectOneWaitOver(int command)
    {
        const int before = ui.BusySpans();
        document.OnCommand(command);
        EXPECT_EQ(ui.BusySpans(), before + 1) << command;
        EXPECT_FALSE(ui.IsBusy()) << command;
    }
};

TEST_F(WaitCursor, WhilePairing)
{
    const int before = ui.BusySpans();
    PairRound(0);
    EXPECT_EQ(ui.BusySpans(), before + 1);
    EXPECT_FALSE(ui.IsBusy());
}

TEST_F(WaitCursor, WhilePublishingAndExporting)
{
    PairRound(0);
    session.m_DefPaths[DEFPATH_PUBLISH].value = (folder.Path() / "Web Publish").string();
    ui.ExpectWebDialog([](sWebDialogValues values) { return std::optional(values); });
    ExpectOneWaitOver(ID_PUBLISH_WEB);
    ASSERT_EQ(ui.OpenedUrls().size(), 1u);

    session.m_ExcelTemplates = {NO_TEMPLATE_ENTRY, DEFAULT_TEMPLATE_ENTRY};
    session.m_LastTemplate = 0;
    session.m_DefPaths[DEFPATH_USER_DATA].value = (folder.Path() / "Vantrel").string();
    const CShownWorkbooks shown;
    ui.ExpectExcelDialog([](ExcelExportKind, sExcelTemplateState&, bool&) { return true; });
    ExpectOneWaitOver(ID_EXCEL_RANKING);
    EXPECT_EQ(shown.files.size(), 1u);
}

}  // namespace
