// The template dialog's choice in the template list, and the clamping of the last choice.
#include <gtest/gtest.h>

#include "reports/excel/template_choice.h"

namespace {

// Index 0 means no template, index 1 the default, and user templates follow from index 2 with the
// latest choice first. The tests work on copies, because a choice reorders the list.
const std::vector<std::string> kList = {"--- no template ---", "- default template -", "/t/mine.xltx",
                                        "/t/older.xltx"};

// selectedRow counts the rows that the dialog offers, with -1 for no selection, whereas
// expectedLast is an index into the full list. For the reports the two differ by one, as they are
// not offered entry 0.
struct sChoiceCase {
    const char* name;
    ExcelExportKind kind;
    int selectedRow;
    std::string text;
    int expectedLast;
    std::vector<std::string> expectedList;
};

TEST(TemplateChoice, OkChoosesByRowOrByTypedText)
{
    // For the cross table, row 2 means entry 3 of the full list, /t/older.xltx. It moves to index
    // 2, pushes /t/mine.xltx to index 3 and becomes the last choice, 2. Typed text that differs
    // from the selected row wins over the row, and a new path is inserted at index 2.
    const sChoiceCase cases[] = {
        {"no template offered first", EXCEL_PAIRING_LIST, 0, "--- no template ---", 0, kList},
        {"default of a list", EXCEL_PAIRING_LIST, 1, "- default template -", 1, kList},
        {"default row of a report", EXCEL_TOURNAMENT_REPORT, 0, "- default template -", 1, kList},
        {"older user template moves up", EXCEL_CROSS_TABLE, 2, "/t/older.xltx", 2,
         {"--- no template ---", "- default template -", "/t/older.xltx", "/t/mine.xltx"}},
        {"typed text, report", EXCEL_NORM_LIST, -1, "/t/typed.xltx", 2,
         {"--- no template ---", "- default template -", "/t/typed.xltx", "/t/mine.xltx", "/t/older.xltx"}},
        {"typed over a selected row", EXCEL_NORM_DETAILS, 0, "/t/typed.xltx", 2,
         {"--- no template ---", "- default template -", "/t/typed.xltx", "/t/mine.xltx", "/t/older.xltx"}},
        {"no selection, no text, report", EXCEL_TOURNAMENT_REPORT, -1, "", 1, kList},
        {"no selection, no text, list", EXCEL_PLAYERS_RANKING, -1, "", 1, kList},
        {"typed default text", EXCEL_CROSS_TABLE, -1, "- default template -", 1, kList},
    };
    for (const sChoiceCase& c : cases) {
        std::vector<std::string> templates = kList;
        int last = 0;
        std::string defaultTemplate;
        // The state refers to these locals, which is why the checks below can read the result from
        // them.
        sExcelTemplateState state{templates, last, defaultTemplate};
        ApplyTemplateChoice(state, c.kind, c.selectedRow, c.text);
        EXPECT_EQ(last, c.expectedLast) << c.name;
        EXPECT_EQ(templates, c.expectedList) << c.name;
    }
}

TEST(TemplateChoice, TheLastChoiceIsClampedToWhatTheKindAndListOffer)
{
    const std::vector<std::string> shortList(kList.begin(), kList.begin() + 2);
    // The lower bound is 0 for lists and 1 for reports. The upper bound is 2 even though kList
    // reaches index 3, so 7 becomes 2, and it drops to 1 when there is no user template.
    EXPECT_EQ(ClampedLastTemplate(kList, 0, EXCEL_PAIRING_LIST), 0);
    EXPECT_EQ(ClampedLastTemplate(kList, 0, EXCEL_TOURNAMENT_REPORT), 1);
    EXPECT_EQ(ClampedLastTemplate(kList, 2, EXCEL_CROSS_TABLE), 2);
    EXPECT_EQ(ClampedLastTemplate(shortList, 2, EXCEL_CROSS_TABLE), 1);
    EXPECT_EQ(ClampedLastTemplate(kList, 7, EXCEL_PAIRING_LIST), 2);
    EXPECT_EQ(ClampedLastTemplate(kList, -3, EXCEL_NORM_LIST), 1);
    // Rows of the offered entries: the reports start at the default template.
    EXPECT_EQ(PreselectedTemplateRow(kList, 0, EXCEL_TOURNAMENT_REPORT), 0);
    // A report's row is the clamped index less one: 2 gives row 1, and 0 is first raised to 1 and
    // then gives row 0.
    EXPECT_EQ(PreselectedTemplateRow(kList, 2, EXCEL_TOURNAMENT_REPORT), 1);
    EXPECT_EQ(PreselectedTemplateRow(kList, 2, EXCEL_PAIRING_LIST), 2);
    EXPECT_EQ(OfferedTemplates(kList, EXCEL_NORM_DETAILS).front(), "- default template -");
}

TEST(TemplateChoice, ALoadedTemplateBecomesUserTemplateTwoAtOnce)
{
    std::vector<std::string> templates = kList;
    int last = 0;
    std::string defaultTemplate;
    sExcelTemplateState state{templates, last, defaultTemplate};
    // The path is already in the list, so it moves from index 3 to 2 and the list keeps its four
    // entries. The cross table offers no entry 0, hence row 1 for index 2.
    ApplyLoadedTemplate(state, EXCEL_CROSS_TABLE, "/t/older.xltx");
    EXPECT_EQ(last, 2);
    EXPECT_EQ(templates, (std::vector<std::string>{"--- no template ---", "- default template -", "/t/older.xltx",
                                                   "/t/mine.xltx"}));
    EXPECT_EQ(PreselectedTemplateRow(templates, last, EXCEL_CROSS_TABLE), 1);
}

TEST(TemplateChoice, RemovingTheLastUserTemplateLeavesTheDefault)
{
    std::vector<std::string> templates(kList.begin(), kList.begin() + 3);
    int last = 2;
    std::string defaultTemplate;
    sExcelTemplateState state{templates, last, defaultTemplate};
    // Index 2 no longer exists once the only user template is gone, so the last choice must fall
    // back to 1.
    RemoveFailedTemplate(state, EXCEL_TOURNAMENT_REPORT, "/t/mine.xltx");
    EXPECT_EQ(templates.size(), 2u);
    EXPECT_EQ(last, 1);
}

}  // namespace
