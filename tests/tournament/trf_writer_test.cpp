/*
 * Checks the text that WriteTrf produces, in report form and in engine form, against fixture
 * files, literal text or fragments at fixed columns. A test puts players, results and settings
 * into the fixture's tournament and the globals beside it, then calls Write. The range given to
 * Write counts rounds from 0 and excludes its end, so 0 and 4 mean the first four rounds. The last
 * test goes the other way as well: it imports the written report and compares the players with a
 * dump taken before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/fixture_files.h"
#include "support/message_recorder.h"
#include "support/tournament_fixture.h"
#include "trf_test_support.h"

namespace {

class TrfWriterTest : public TournamentFixture {
protected:
    // The canonical file, with the standings that its rank column shows.
    void ImportIndividual()
    {
        // ASSERT_TRUE needs a function that returns void, and a failure leaves this helper, not
        // the test that called it.
        bool flags[4];
        bool xxa = false;
        ASSERT_TRUE(tournament.ImportTrf(ReadFixture("trf/individual.trf"), flags, xxa));
        tournament.ComputeRanks(0);
    }
    std::string Write(int first, int last, bool engineForm, bool oldLetters = false) const
    {
        // The text put in beforehand shows that WriteTrf replaces the string; if it appended, the
        // exact comparisons would fail.
        std::string out = "left over";
        tournament.WriteTrf(out, first, last, engineForm, oldLetters);
        return out;
    }

    // Read by the import-back test alone, which expects it to have stayed empty.
    CMessageRecorder messages;
};

TEST_F(TrfWriterTest, ReportFormWritesTheCanonicalFileBackByteForByte)
{
    ImportIndividual();
    EXPECT_EQ(Write(0, 4, false), ReadFixture("trf/individual.trf"));
}

TEST_F(TrfWriterTest, ReportFormWithOldLetters)
{
    ImportIndividual();
    EXPECT_EQ(Write(0, 4, false, true), ReadFixture("trf/individual_old_letters.trf"));
}

TEST_F(TrfWriterTest, EngineFormForTheNextRound)
{
    ImportIndividual();
    // The import brings four rounds. Raising the count makes index 4 a round of the tournament
    // that is still to be paired.
    g_RoundCount = 6;
    // Serves twice: as the index of the fifth round in the settings below, and as the excluded end
    // of the range given to Write, so the played rounds are 0 to 3.
    const int next = 4;
    Player(3).SetWithdrawn(1);
    Player(4).SetResult(next, RESULT_DRAW, GAME_BYE, false);  // a half-point bye given before pairing
    Player(4).SetPairable(next, false);
    Player(5).SetAbsent(next, true);
    Player(1).PairBoth(next, COLOR_WHITE, Player(0));  // forced: 2 with white against 1
    // Names the same two players as the PairBoth call, in the same order, white first.
    g_ForcedPairs[0] = {1, 0};
    g_ForcedPairCount = 1;
    tournament.m_ForbiddenPairs[0][0] = 3;
    tournament.m_ForbiddenPairs[0][1] = 4;
    tournament.m_ForbiddenPairs[1][0] = 1;
    // With this entry the comparison also fixes how a pair with a nonexistent partner is written.
    tournament.m_ForbiddenPairs[1][1] = 9;  // no player holds it
    g_ForbiddenPairCount = 2;
    // The accelerated group ends with player 2; an equal player counts as inside it.
    tournament.m_BakuAcceleration = 1;
    // A separate object and not a pointer to player 2, so the end of the group can be found by
    // comparing values but not by comparing addresses.
    tournament.m_pBakuSplitPlayer = std::make_unique<CPlayer>(-1, &tournament, 2210, TITLE_WIM, "Castillo, Dana");

    EXPECT_EQ(Write(0, next, true), ReadFixture("trf/individual_engine.trfx"));
}

TEST_F(TrfWriterTest, TeamTournamentWritesMatchResults)
{
    g_TeamTournament = 1;
    g_BoardsPerMatch = 4;
    g_RoundCount = 3;
    std::snprintf(tournament.m_Name, sizeof tournament.m_Name, "Club Team Cup");
    const char* const teams[] = {"Alpha Chess Club", "Bishops United", "Castle Rooks", "Dragon Gambit"};
    // Ratings run 2100, 2050, 2000, 1950, so the order of adding, of strength and of rank agree.
    // The ranks are set directly, without ComputeRanks.
    for (int k = 0; k < 4; ++k)
        AddPlayer(teams[k], 2100 - 50 * k).SetRank(2, k);
    // A team result is the first team's board points counted in halves: of the 8 halves on four
    // boards, 5 give it 2.5 and leave 3, or 1.5, to the other team.
    Play(0, 0, 1, 5);  // 2.5 : 1.5
    Play(0, 2, 3, 4);  // 2 : 2
    Play(1, 3, 0, 2);  // 1 : 3
    Play(1, 1, 2, 8);  // 4 : 0

    EXPECT_EQ(Write(0, 2, false), ReadFixture("trf/team.trf"));
}

TEST_F(TrfWriterTest, WithoutPlayersOnlyTheHeaderIsWritten)
{
    // The 132 line is 4 characters and 85 blanks, together 89, which is the width of a 001 line
    // before its first round block.
    const std::string report = "012 \n022 \n032 \n042 \n052 \n062 0\n072 0\n082 0\n"
                               "092 Individual: Swiss Dutch (Vantrel 5.8 build 1)\n102 \n112 \n122 \n132 " +
                               std::string(85, ' ') + "\n\n";
    EXPECT_EQ(Write(0, 0, false), report);
    // The engine form keeps just the two player counts of the header. XXR gives the round count of
    // the tournament, 9, although the range covers no round.
    EXPECT_EQ(Write(0, 0, true), "062 0\n072 0\nXXR 9\n"
                                 "XXS W=1.0 D=0.5 L=0.0 FW=1.0 FL=0.0 FPB=1.0 HPB=0.5 ZPB=0.0\nXXS PAB=1.0\n");
}

TEST_F(TrfWriterTest, PointValuesMatchTheScoringForBothEngines)
{
    const std::string bbDefaults = "BBL  0.0\nBBZ  0.0\nBBF  0.0\n";
    struct sCase {
        int scoring;
        int pab;
        std::string records;
    };
    // BBW, BBD and BBU give the win, the draw and the pairing-allocated bye. The first row has
    // none of them, since 1 / 0.5 / 0 with a bye worth a win needs no BB records. The last two
    // rows use values that stand for no known setting: a bye score of 0 makes the PAB record a #
    // line, and scoring 2 leaves a single # line in place of all point records.
    const sCase cases[] = {
        {SCORING_1_HALF_0, PAB_SCORE_WIN, "XXS W=1.0 D=0.5 L=0.0 FW=1.0 FL=0.0 FPB=1.0 HPB=0.5 ZPB=0.0\nXXS PAB=1.0\n"},
        {SCORING_1_HALF_0, PAB_SCORE_DRAW,
         "XXS W=1.0 D=0.5 L=0.0 FW=1.0 FL=0.0 FPB=1.0 HPB=0.5 ZPB=0.0\nXXS PAB=0.5\n"
         "BBW  1.0\nBBD  0.5\n" + bbDefaults + "BBU  0.5\n"},
        {SCORING_3_1_0, PAB_SCORE_WIN,
         "XXS W=3.0 D=1.0 L=0.0 FW=3.0 FL=0.0 FPB=3.0 HPB=1.0 ZPB=0.0\nXXS PAB=3.0\n"
         "BBW  3.0\nBBD  1.0\n" + bbDefaults + "BBU  3.0\n"},
        {SCORING_3_1_0, PAB_SCORE_DRAW,
         "XXS W=3.0 D=1.0 L=0.0 FW=3.0 FL=0.0 FPB=3.0 HPB=1.0 ZPB=0.0\nXXS PAB=1.0\n"
         "BBW  3.0\nBBD  1.0\n" + bbDefaults + "BBU  1.0\n"},
        {SCORING_1_HALF_0, 0, "XXS W=1.0 D=0.5 L=0.0 FW=1.0 FL=0.0 FPB=1.0 HPB=0.5 ZPB=0.0\n#XXS PAB=?\n"},
        {2, PAB_SCORE_WIN, "#XXS should not be here\n"},
    };
    for (const sCase& c : cases) {
        tournament.m_ScoringSystem = c.scoring;
        tournament.m_PabScore = c.pab;
        EXPECT_EQ(Write(0, 0, true), "062 0\n072 0\nXXR 9\n" + c.records) << c.scoring << " " << c.pab;
    }
}

TEST_F(TrfWriterTest, FirstBoardColourIsWrittenWhenKnown)
{
    // The text searched for runs on into the XXS record, so the random case also shows that no XXC
    // line stands between XXR and XXS.
    const std::pair<int, std::string> cases[] = {
        {FIRST_COLOR_WHITE, "XXR 9\nXXC white1\nXXS"}, {FIRST_COLOR_BLACK, "XXR 9\nXXC black1\nXXS"},
        {FIRST_COLOR_RANDOM, "XXR 9\nXXS"}};
    for (const auto& [color, expected] : cases) {
        tournament.m_FirstColor = color;
        EXPECT_NE(Write(0, 0, true).find(expected), std::string::npos) << color;
    }
}

TEST_F(TrfWriterTest, ThreeOneZeroWritesThreePointsForAWin)
{
    tournament.m_ScoringSystem = SCORING_3_1_0;
    AddPlayer("Winner", 2000);
    AddPlayer("Loser", 1900);
    Play(0, 0, 1, RESULT_WIN);
    Play(1, 1, 0, RESULT_DRAW);
    for (const bool engineForm : {false, true}) {
        const std::string text = Write(0, 2, engineForm);
        const std::size_t line = text.find("001    1 ");
        ASSERT_NE(line, std::string::npos);
        // Points are the 4 characters at offset 80, and the 10-character round blocks start at
        // offset 89. A win and a draw make 3 + 1 = 4.0, while the result letters stay 1 and =.
        EXPECT_EQ(text.substr(line + 80, 4), " 4.0") << engineForm;
        EXPECT_EQ(text.substr(line + 89, 20), "     2 w 1     2 b =");
    }
}

TEST_F(TrfWriterTest, FullPointByeCountsAsPairingAllocatedOnlyWhileThatIsWorthAWin)
{
    AddPlayer("Bye taker", 2000);
    Bye(0, 0, GAME_BYE, RESULT_WIN);
    // Writes the text anew on every call, so the second check sees the changed bye score.
    const auto firstBlock = [this] {
        const std::string text = Write(0, 1, true);
        return text.substr(text.find("001    1 ") + 89, 10);
    };
    EXPECT_EQ(firstBlock(), "  0000 - U");
    // The stored bye stays as it is; only its letter depends on this setting. U needs a
    // pairing-allocated bye worth the full point.
    tournament.m_PabScore = PAB_SCORE_DRAW;
    EXPECT_EQ(firstBlock(), "  0000 - F");
}

TEST_F(TrfWriterTest, FirstEqualToLastWritesNoRoundBlock)
{
    AddPlayer("Solo", 1500);
    Bye(0, 0, GAME_BYE, RESULT_WIN);
    const std::string name = "Solo" + std::string(29, ' ');
    // The bye lies in round 0, before the range, so both its block and its point are left out and
    // the score reads 0.0.
    const std::string report = Write(1, 1, false);
    EXPECT_EQ(report.substr(report.find("001 ")),
              "001    1      " + name + " 1500 " + std::string(16, ' ') + "    /  /    0.0    1\n");

    // The engine form replaces the name, the rating of 1500 and the birth date with neutral
    // values. It also ends in ten blanks, the width of one round block, where the report form
    // stops after the rank.
    const std::string engine = Write(1, 1, true);
    EXPECT_EQ(engine.substr(engine.find("001 ")), "001    1      Player    1" + std::string(22, ' ') + " 2000 " +
                                                      std::string(16, ' ') + "1970/01/01  0.0    1" +
                                                      std::string(10, ' ') + "\n");
}

TEST_F(TrfWriterTest, NonFideRatingIsWrittenAsZeroAndNotCounted)
{
    AddPlayer("Rated", 2100);
    AddPlayer("National only", 1800).SetRatingNonFide(true);
    AddPlayer("Unrated", 0);
    // Of the three players the national rating and the rating of 0 do not count, which leaves 1 in
    // the 072 line.
    const std::string text = Write(0, 0, false);
    EXPECT_NE(text.find("\n072 1\n"), std::string::npos);
    EXPECT_NE(text.find("National only                     0000 "), std::string::npos);
    EXPECT_NE(text.find("Rated                             2100 "), std::string::npos);
}

TEST_F(TrfWriterTest, ResultCodeOutsideTheCodesIsWrittenAsQuestionMark)
{
    AddPlayer("A");
    AddPlayer("B");
    AddPlayer("C");
    Bye(0, 0, GAME_BYE, 5);
    Play(0, 1, 2, RESULT_WIN);
    // Replaces the result after Play has set the opponent and the colour, so the block still reads
    // 3 and w before the question mark.
    Player(1).SetResult(0, 7, GAME_NORMAL, false);
    ::testing::internal::CaptureStdout();
    const std::string text = Write(0, 1, false);
    // One message per bad code, in the order of the players: 5 from the first, 7 from the second.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "unknown value: 5\nunknown value: 7\n");
    EXPECT_NE(text.find("  0000 - ?\n"), std::string::npos);
    EXPECT_NE(text.find("     3 w ?\n"), std::string::npos);
}

TEST_F(TrfWriterTest, ImportOfTheReportFormGivesTheSameTournament)
{
    ImportIndividual();
    // The dump, the text and the colour have to be taken before Reset, as they describe the
    // tournament it clears.
    const std::string players = DumpPlayers();
    const std::string written = Write(0, g_RoundsPaired, false);
    const int firstColor = tournament.m_FirstColor;

    tournament.Reset();
    bool flags[4];
    // Starts as true so that the check below proves that the import sets it to false.
    bool xxa = true;
    ASSERT_TRUE(tournament.ImportTrf(written, flags, xxa));
    EXPECT_EQ(DumpPlayers(), players);
    EXPECT_EQ(tournament.m_FirstColor, firstColor);
    EXPECT_STREQ(tournament.m_DeputyArbiters, "Deputy, First; Deputy, Second");
    EXPECT_EQ(tournament.m_EndDate, CDate(2024, 4, 4));
    EXPECT_EQ(tournament.GetRoundDate(3), CDate(2024, 4, 4));
    EXPECT_EQ(g_RoundCount, 4);
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(xxa);
    EXPECT_TRUE(messages.Messages().empty());
}

}  // namespace
