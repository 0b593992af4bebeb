#pragma once
// Golden report files under tests/fixtures/reports, compared byte for byte.
// With VEXIL_UPDATE_GOLDEN=1 in the environment the tests write the actual text
// instead, so that a changed report can be reviewed and committed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

inline std::filesystem::path GoldenPath(std::string_view name)
{
    return std::filesystem::path(VEXIL_FIXTURES_DIR) / "reports" / name;
}

inline void ExpectMatchesGolden(std::string_view name, std::string_view actual)
{
    const std::filesystem::path path = GoldenPath(name);
    const char* const update = std::getenv("VEXIL_UPDATE_GOLDEN");
    if (update != nullptr && std::string_view(update) == "1") {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(actual.data(), static_cast<std::streamsize>(actual.size()));
        ASSERT_TRUE(out.good()) << "cannot write " << path;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.is_open()) << "missing golden file " << path << " (regenerate with VEXIL_UPDATE_GOLDEN=1)";
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(expected, actual) << "report differs from " << path;
}
