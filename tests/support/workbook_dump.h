/*
 * Turns a workbook into text with an external Python script and compares that text with a stored
 * golden file. DumpWorkbook reports a failed run as an empty string, which ExpectDumpMatchesGolden
 * treats as a failure. In update mode the golden file is overwritten and nothing is compared.
 */
#pragma once
// Workbooks read back by openpyxl (tests/support/dump_workbook.py) and compared with golden
// dumps under tests/fixtures/excel. With VEXIL_UPDATE_GOLDEN=1 the dumps are rewritten.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/process.h"
#include "support/fixture_files.h"
#include "support/scratch_folder.h"

#ifndef VEXIL_DUMP_WORKBOOK_SCRIPT
#error "workbook suites define VEXIL_DUMP_WORKBOOK_SCRIPT"
#endif

// The dump of the workbook file; empty when the reader failed.
inline std::string DumpWorkbook(const std::filesystem::path& workbook)
{
    const CScratchFolder scratch;
    const std::filesystem::path out = scratch.Path() / "dump.txt";
    const platform::sProcessResult result =
        platform::RunProcess({"/usr/bin/python3", VEXIL_DUMP_WORKBOOK_SCRIPT, workbook.string(), out.string()});
    if (!result.started || result.exitStatus != 0)
        return {};
    return ReadFileBytes(out);
}

inline void ExpectDumpMatchesGolden(std::string_view name, std::string_view dump)
{
    // Comes before the update branch, so a failed read cannot replace a golden file with an empty
    // one. ASSERT leaves only this function; the calling test goes on.
    ASSERT_FALSE(dump.empty()) << "openpyxl could not read the workbook";
    const std::string relativePath = "excel/" + std::string(name);
    const char* const update = std::getenv("VEXIL_UPDATE_GOLDEN");
    // Only the exact value 1 updates; 0 or true still compares.
    if (update != nullptr && std::string_view(update) == "1") {
        const std::filesystem::path path = FixturePath(relativePath);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(dump.data(), static_cast<std::streamsize>(dump.size()));
        return;
    }
    EXPECT_EQ(ReadFixture(relativePath), dump)
        << "workbook differs from " << FixturePath(relativePath) << " (regenerate with VEXIL_UPDATE_GOLDEN=1)";
}
