#pragma once
// Golden site files under tests/fixtures/web, compared byte for byte.
// With VEXIL_UPDATE_GOLDEN=1 in the environment the tests write the actual text
// instead, so that a changed file can be reviewed and committed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/fixture_files.h"

inline void ExpectMatchesWebGolden(std::string_view name, std::string_view actual)
{
    const std::string relativePath = "web/" + std::string(name);
    const char* const update = std::getenv("VEXIL_UPDATE_GOLDEN");
    if (update != nullptr && std::string_view(update) == "1") {
        const std::filesystem::path path = FixturePath(relativePath);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(actual.data(), static_cast<std::streamsize>(actual.size()));
        ASSERT_TRUE(out.good()) << "cannot write " << path;
        return;
    }
    EXPECT_EQ(ReadFixture(relativePath), actual)
        << "file differs from " << FixturePath(relativePath) << " (regenerate with VEXIL_UPDATE_GOLDEN=1)";
}
