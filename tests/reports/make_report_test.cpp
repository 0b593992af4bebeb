/*
 * Checks that MakeReport picks the right generator for a report kind and starts from an empty
 * buffer. The expected text comes from calling the generator directly, so these tests cover the
 * choice and the arguments, not the wording of the reports. All texts pass through one shared
 * report buffer, which is why the helpers return copies. Further tests cover the cross table's
 * choice by player count, very long reports and kinds that produce nothing.
 */
#include "reports/make_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "reports/report_buffer.h"
#include "reports/report_kind.h"
#include "support/tournament_fixture.h"

namespace {

class MakeReportTest : public TournamentFixture {
protected:
    void SetUp() override { ClearReport(); }
    void TearDown() override { ClearReport(); }

    void AddPlayers(int count)
    {
        // Ratings fall by one point per player, so no two are equal and the rating order is the
        // order of adding.
        for (int k = 0; k < count; ++k)
            AddPlayer("Player " + std::to_string(k + 1), 2200 - k);
        g_RoundCount = 3;
        // Neighbours play each other: 0 with 1, 2 with 3. With an odd count the last player gets
        // no game.
        for (int k = 0; k + 1 < count; k += 2)
            Play(0, k, k + 1, RESULT_WIN);
        g_RoundsPaired = 1;
        g_CurrentRound = 1;
    }

    // The text that a generator writes into an empty buffer.
    static std::string Generated(const std::function<void()>& generator)
    {
        // Clearing first keeps text of an earlier call out of the expected value.
        ClearReport();
        generator();
        return std::string(ReportText());
    }
    std::string Made(int kind, int startRound = 0, bool oldTrf06 = false)
    {
        // Leaves old text in the buffer on purpose. If MakeReport appended to it, every comparison
        // with a fresh text would fail.
        ReportPrintf("left over from the last report\n");
        MakeReport(tournament, kind, startRound, oldTrf06);
        return std::string(ReportText());
    }
};

TEST_F(MakeReportTest, EachKindRunsItsGenerator)
{
    AddPlayers(6);
    const CTournament& t = tournament;
    struct sCase {
        int kind;
        std::function<void()> generator;
    };
    const sCase cases[] = {
        {REPORT_RATING_RESULTS, [&] { t.WriteRankingReport(REPORT_RATING_RESULTS); }},
        {REPORT_TOURNAMENT_RESULTS, [&] { t.WriteRankingReport(REPORT_TOURNAMENT_RESULTS); }},
        {REPORT_RANKING, [&] { t.WriteRankingReport(REPORT_RANKING); }},
        {REPORT_RANKING_GAMES, [&] { t.WriteRankingReport(REPORT_RANKING_GAMES); }},
        {REPORT_PAIRINGS, [&] { t.WritePairingList(); }},
        {REPORT_PAIRING_LOG, [&] { t.WritePairingLog(); }},
        {REPORT_SHORT_RANKING, [&] { t.WriteShortRanking(REPORT_SHORT_RANKING); }},
        {REPORT_FIDE_RATING, [&] { t.WriteFideRatingReport(0, false); }},
        {REPORT_IT3, [&] { t.WriteIt3Report(); }},
        {REPORT_BOARD_LIST, [&] { t.WriteBoardList(); }},
    };
    for (const sCase& c : cases) {
        const std::string expected = Generated(c.generator);
        // Two empty texts would be equal, so a kind that wrote nothing could pass the comparison
        // below without this check.
        EXPECT_FALSE(expected.empty()) << "kind " << c.kind;
        EXPECT_EQ(Made(c.kind), expected) << "kind " << c.kind;
    }
}

TEST_F(MakeReportTest, TheFideReportTakesStartRoundAndLetters)
{
    AddPlayers(6);
    // The two calls may run in either order, because each one prepares the buffer itself and
    // returns its own string.
    EXPECT_EQ(Made(REPORT_FIDE_RATING, 1, true), Generated([&] { tournament.WriteFideRatingReport(1, true); }));
}

TEST_F(MakeReportTest, TheCrossTableFollowsThePlayerCount)
{
    struct sCase {
        int players;
        int effectiveKind;
    };
    // 24 and 25 players are the two sides of the limit: up to 24 get the normal table, from 25 on
    // the wide one.
    for (const sCase c : {sCase{10, REPORT_CROSS_TABLE}, sCase{24, REPORT_CROSS_TABLE}, sCase{25, REPORT_CROSS_TABLE_WIDE},
                          sCase{30, REPORT_CROSS_TABLE_WIDE}}) {
        // Without the reset the players of the last case would stay and the second case would have
        // 34 instead of 24.
        tournament.Reset();
        AddPlayers(c.players);
        const std::string expected = Generated([&] { tournament.WriteRankingReport(c.effectiveKind); });
        const int otherKind = c.effectiveKind == REPORT_CROSS_TABLE ? REPORT_CROSS_TABLE_WIDE : REPORT_CROSS_TABLE;
        // If both layouts gave the same text, the checks below could not tell which one was
        // chosen.
        ASSERT_NE(expected, Generated([&] { tournament.WriteRankingReport(otherKind); }));
        EXPECT_EQ(Made(REPORT_CROSS_TABLE), expected) << c.players << " players";
        // Asking for the wide table does not force it: with 10 players both kinds give the normal
        // one.
        EXPECT_EQ(Made(REPORT_CROSS_TABLE_WIDE), expected) << c.players << " players";
    }
}

TEST_F(MakeReportTest, LargeReportsKeepTheirLastPlayer)
{
    // 300 players over 64 rounds: far more text than the old fixed buffer held.
    char name[16];
    for (int k = 0; k < MAX_PLAYERS; ++k) {
        std::snprintf(name, sizeof name, "Player %03d", k + 1);
        AddPlayer(name, 2500 - k);
    }
    g_RoundCount = MAX_ROUNDS;
    for (int r = 0; r < MAX_ROUNDS; ++r)
        for (int k = 0; k < MAX_PLAYERS; k += 2)
            Play(r, (k + 2 * r) % MAX_PLAYERS, (k + 2 * r + 1) % MAX_PLAYERS, RESULT_DRAW);
    g_RoundsPaired = MAX_ROUNDS;
    g_CurrentRound = MAX_ROUNDS - 1;

    for (const int kind : {REPORT_TOURNAMENT_RESULTS, REPORT_FIDE_RATING}) {
        const std::string text = Made(kind);
        EXPECT_GT(text.size(), 100'000u) << "kind " << kind;
        // Player 300 has the lowest rating, 2201, and the final newline is checked as well, so a
        // text that is cut off does not pass.
        EXPECT_NE(text.find("Player 300"), std::string::npos) << "kind " << kind;
        EXPECT_EQ(text.back(), '\n') << "kind " << kind;
    }
}

TEST_F(MakeReportTest, KindsWithoutGeneratorLeaveAnEmptyText)
{
    AddPlayers(4);
    for (const int kind : {2, 7, 8, 11, 12, -1, 17}) {
        EXPECT_EQ(Made(kind), "") << "kind " << kind;
        EXPECT_EQ(GetReportExtent().lines, 1);
        EXPECT_EQ(GetReportLine(0), "");
    }
}

}  // namespace
