#include "platform/profile.h"

#include <gtest/gtest.h>

namespace {

const char* const INI = "; settings\r\n"
                        "[Rating]\r\n"
                        "Minimal = 1000 \r\n"
                        "minimal=900\r\n"
                        "Quoted=\" spaced \"\r\n"
                        "Word=abc\r\n"
                        "Negative=-12x\r\n"
                        "\r\n"
                        "[ federations ]\n"
                        "1 AAA Aland;\n"
                        "  2 BBB Bland;  \n"
                        "[rating]\n"
                        "Minimal=800\n";

// Sections and keys match in any case, and the first match counts.
TEST(Profile, KeysByPrivateProfileRules)
{
    const platform::CProfile profile(INI);
    EXPECT_EQ(profile.GetInt("RATING", "MINIMAL", 5), 1000);
    EXPECT_EQ(profile.GetString("Rating", "Quoted"), " spaced ");
    EXPECT_EQ(profile.GetRawString("Rating", "Quoted"), "\" spaced \"");
    EXPECT_EQ(profile.GetRawString("rating", "minimal"), "1000");
    EXPECT_EQ(profile.GetInt("Rating", "Word", 5), 0);
    EXPECT_EQ(profile.GetInt("Rating", "Negative", 5), -12);
    EXPECT_EQ(profile.GetInt("Rating", "Missing", 5), 5);
    EXPECT_EQ(profile.GetInt("Nowhere", "Minimal", 5), 5);
    EXPECT_EQ(platform::CProfile::Load("/nonexistent/vexil.ini").GetInt("Rating", "Minimal", 1200), 1200);
}

// A section reads as its trimmed lines; a small buffer cuts the line that no longer fits.
TEST(Profile, SectionLinesFitTheirBuffer)
{
    const platform::CProfile profile(INI);
    EXPECT_EQ(profile.GetSectionLines("Federations", 10240), (std::vector<std::string>{"1 AAA Aland;", "2 BBB Bland;"}));
    // 13 bytes for the first line and its terminator, two closing terminators: 5 bytes are left.
    EXPECT_EQ(profile.GetSectionLines("Federations", 20), (std::vector<std::string>{"1 AAA Aland;", "2 BB"}));
    EXPECT_EQ(profile.GetSectionLines("Federations", 2), std::vector<std::string>{});
}

// Section names come in file order, and Windows-1252 letters are bytes that neither fold
// nor count as blanks.
TEST(Profile, SectionNamesAndWindows1252BytesAsWritten)
{
    const platform::CProfile profile("[Fran\xE7" "ais]\r\nBlanc=\xA0" "Blanc\xA0\r\n[FRAN\xC7" "AIS]\r\nNoir=Noir\r\n[Deutsch]\r\n");
    EXPECT_EQ(profile.SectionNames(), (std::vector<std::string>{"Fran\xE7" "ais", "FRAN\xC7" "AIS", "Deutsch"}));
    EXPECT_EQ(profile.GetRawString("fran\xE7" "ais", "BLANC"), "\xA0" "Blanc\xA0");
    EXPECT_EQ(profile.GetRawString("Fran\xE7" "ais", "Noir"), std::nullopt);
    EXPECT_EQ(platform::CProfile().SectionNames(), std::vector<std::string>{});
}

}  // namespace
