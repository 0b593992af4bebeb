#pragma once
// Rating-list fixtures under tests/fixtures/ratinglist, and their dumps as golden files.
// With VEXIL_UPDATE_GOLDEN=1 the tests write the actual dump instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/fixture_files.h"
#include "tournament/rating_lists/rating_list_entry.h"

inline std::string RatingListFixture(std::string_view name)
{
    return FixturePath("ratinglist/" + std::string(name));
}

inline void ExpectMatchesRatingListGolden(std::string_view name, std::string_view actual)
{
    const std::string relativePath = "ratinglist/" + std::string(name);
    const char* const update = std::getenv("VEXIL_UPDATE_GOLDEN");
    if (update != nullptr && std::string_view(update) == "1") {
        std::ofstream out(FixturePath(relativePath), std::ios::binary | std::ios::trunc);
        out.write(actual.data(), static_cast<std::streamsize>(actual.size()));
        ASSERT_TRUE(out.good()) << "cannot write " << relativePath;
        return;
    }
    EXPECT_EQ(ReadFixture(relativePath), actual)
        << "dump differs from " << FixturePath(relativePath) << " (regenerate with VEXIL_UPDATE_GOLDEN=1)";
}

// One line per entry: id|name|rating|federation|birthday|title|sex|flags, "(absent)" for a
// text the file left out.
inline std::string DumpEntries(const std::vector<sRatinglistEntry>& entries)
{
    std::string dump;
    for (const sRatinglistEntry& entry : entries) {
        for (int column = 0; column < RATING_LIST_COLUMNS; ++column) {
            if (column > 0)
                dump += '|';
            dump += entry.IsAbsent(column) ? std::string("(absent)") : std::string(entry.Text(column));
        }
        dump += '\n';
    }
    return dump;
}
