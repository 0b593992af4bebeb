// The application: its version, sheets by index, templates that do not open, and showing.
#include <gtest/gtest.h>

#include "platform/excel/ooxml_package.h"

#include "support/message_recorder.h"
#include "workbook_fixture.h"

namespace {

// The opener in the fixture is process-wide, so these tests see in opened every file that is
// shown, including files from an application they create themselves.
class ApplicationTest : public WorkbookTest {};

TEST_F(ApplicationTest, VersionIsSixteenUntilSet)
{
    EXPECT_EQ(application.Version(), "16.0");
    application.SetVersion("9.0");
    EXPECT_EQ(application.Version(), "9.0");
}

TEST_F(ApplicationTest, SheetsPastTheLastAreEmptyDriversAndEmptyDriversRaise)
{
    const CXlSheets sheets = application.Workbooks().Add(WriteTemplate("two.xltx", "<sheetData/>")).Sheets();
    EXPECT_EQ(sheets.Count(), 2);
    EXPECT_FALSE(sheets.Item(2).IsEmpty());
    // Sheets are counted from 1, so with two sheets item 3 is the first past the end. Asking for
    // it gives an empty driver and does not raise; the exception comes with the first use of that
    // driver.
    const CXlWorksheet missing = sheets.Item(3);
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_THROW(missing.Range("A1", "A1"), COleException);
    // Zero is refused at once with a dispatch exception, unlike an index past the last sheet.
    EXPECT_THROW(sheets.Item(0), COleDispatchException);
    EXPECT_THROW(CXlApplication().Workbooks(), COleException);
    EXPECT_THROW(CXlRange().Interior().GetColorIndex(), COleException);
}

TEST_F(ApplicationTest, TemplatesThatAreMissingOrNoWorkbookRaiseADispatchException)
{
    const auto notZip = scratch.Write("text.xltx", "just text");
    xl::PartMap parts{{"hello.txt", "hi"}};
    const auto notWorkbook = scratch.Write("other.xltx", *xl::PackageBytes(parts));
    // The four paths fail in different ways: no such file, a folder, a file that is no zip, and a
    // zip package without a workbook part. All must end in the same error code and name the path.
    for (const auto& path : {scratch.Path() / "missing.xltx", scratch.Path(), notZip, notWorkbook}) {
        try {
            application.Workbooks().Add(path);
            // Reached only if Add returns, so a template that opens is reported with its path.
            ADD_FAILURE() << path;
        } catch (const COleDispatchException& error) {
            EXPECT_EQ(error.m_wCode, XL_ERROR_CODE_REFUSED);
            EXPECT_NE(error.m_strDescription.find(path.string()), std::string::npos) << error.m_strDescription;
        }
    }
}

TEST_F(ApplicationTest, ShownWorkbooksGetNewFilesAndAreOpened)
{
    std::filesystem::create_directories(scratch.Path() / "shown");
    // The plain name is occupied before anything is shown, so numbering starts at workbook-2.xlsx,
    // and the last check proves the existing file was not overwritten.
    const auto taken = scratch.Write("shown/workbook.xlsx", "someone else's file");
    application.Workbooks().Add();
    application.SetVisible(true);
    application.Workbooks().Add();
    // The second show must write only the workbook added since the first. Writing the first one
    // again would put a third entry in both lists.
    application.SetVisible(true);

    const std::vector<std::filesystem::path> expected = {scratch.Path() / "shown/workbook-2.xlsx",
                                                         scratch.Path() / "shown/workbook-3.xlsx"};
    EXPECT_EQ(application.ShownFiles(), expected);
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(ReadFileBytes(taken), "someone else's file");
}

TEST_F(ApplicationTest, AWorkbookThatCannotBeOpenedIsNamedInAMessage)
{
    const CMessageRecorder messages;
    // The opener reads this flag when it runs, so it has to be set before SetVisible.
    openerSucceeds = false;
    application.Workbooks().Add();
    application.SetVisible(true);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find((scratch.Path() / "shown/workbook.xlsx").string()), std::string::npos);
}

TEST_F(ApplicationTest, AFolderThatCannotBeWrittenFailsTheShow)
{
    const auto blocker = scratch.Write("blocker", "a file where the folder should be");
    // The target folder lies below a regular file, so it cannot be created. The show has to raise
    // before the opener is called, hence the empty list at the end.
    const CXlApplication blocked = CXlApplication::Create({blocker / "sub", "workbook"});
    blocked.Workbooks().Add();
    EXPECT_THROW(blocked.SetVisible(true), COleDispatchException);
    EXPECT_TRUE(opened.empty());
}

}  // namespace
