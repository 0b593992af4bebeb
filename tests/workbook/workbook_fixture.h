#pragma once
// A running application whose shown workbooks land in a scratch folder and are recorded
// instead of opened, and small templates written from XML parts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/excel/xl_drivers.h"
#include "support/scratch_folder.h"

class WorkbookTest : public ::testing::Test {
protected:
    WorkbookTest();
    ~WorkbookTest() override;

    // A template of two sheets, "Report" with the given worksheet content (cols, sheetData,
    // mergeCells) and an empty "Colours", with an optional definedNames element.
    std::filesystem::path WriteTemplate(std::string_view name, std::string_view worksheet,
                                        std::string_view definedNames = {}) const;
    // Shows the application's workbooks and returns the file of the last one.
    std::filesystem::path ShowAndKeep(std::string_view testName) const;

    CScratchFolder scratch;
    CXlApplication application;
    std::vector<std::filesystem::path> opened;
    bool openerSucceeds = true;
};
