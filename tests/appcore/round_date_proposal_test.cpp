/*
 * Runs ProposedRoundDate over a table of event dates, previous-round dates and current days, and
 * compares each proposal with the expected date. All rows work on the one tournament of the
 * fixture, so each row rewrites the dates it depends on before asking.
 */
#include "app/core/pairing_sheet/round_date_proposal.h"

#include <gtest/gtest.h>

#include "support/tournament_fixture.h"
#include "tournament/tournament.h"

namespace {

class RoundDateProposalTest : public TournamentFixture {};

TEST_F(RoundDateProposalTest, TodayInsideTheEventElseItsStartOrThePreviousRound)
{
    struct sCase {
        const char* what;
        CDate start, end, previousRound, today;
        int round;
        CDate expected;
    };
    const CDate start(2026, 7, 10);
    const CDate end(2026, 7, 18);
    const sCase cases[] = {
        {"today within the dates", start, end, {}, CDate(2026, 7, 12), 3, CDate(2026, 7, 12)},
        {"event ahead, first round", start, end, {}, CDate(2026, 5, 2), 0, start},
        {"event ahead, later round", start, end, CDate(2026, 7, 11), CDate(2026, 5, 2), 1, CDate(2026, 7, 11)},
        {"event past, later round", start, end, CDate(2026, 7, 15), CDate(2026, 9, 1), 5, CDate(2026, 7, 15)},
        {"event past, undated previous round", start, end, {}, CDate(2026, 9, 1), 5, start},
        {"no dates at all", {}, {}, {}, CDate(2026, 9, 1), 2, CDate(2026, 9, 1)},
        {"start only, today after it", start, {}, {}, CDate(2026, 9, 1), 2, CDate(2026, 9, 1)},
        {"start only, today before it", start, {}, {}, CDate(2026, 6, 1), 0, start},
    };
    for (const sCase& c : cases) {
        tournament.m_StartDate = c.start;
        tournament.m_EndDate = c.end;
        // Without clearing, the 15 July that the fourth row stores for round index 4 would still
        // stand in the fifth row, which expects the event's start. For round 0 the index is held
        // at 0 instead of -1.
        tournament.ClearRoundDate(c.round - 1 >= 0 ? c.round - 1 : 0);
        // Rows with a previous date have a round of at least 1, so this index is not negative.
        if (c.previousRound.IsSet())
            tournament.SetRoundDateValue(c.round - 1, c.previousRound);
        const CDate proposed = ProposedRoundDate(tournament, c.round, c.today);
        EXPECT_EQ(proposed.FormatDashed(DATEFMT_YYYY_MM_DD), c.expected.FormatDashed(DATEFMT_YYYY_MM_DD)) << c.what;
    }
}

}  // namespace
