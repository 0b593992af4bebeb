/*
 * Runs the cell formats and compare functions of the player lists over small tournaments, then the
 * column table that sorts by them. Two tables of named functions drive the broad tests: formats
 * are written into one text for a golden file, and compares are checked for a consistent order.
 * The later tests use g_PlayerViewColumns, where building the columns, clicking a heading and
 * sorting the rows are separate steps that have to come in that order. Players, current round,
 * ranking order and columns are globals, so a test sets them before it asks for a cell or a sort.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden.h"
#include "reports/list_column_table.h"
#include "reports/list_columns.h"
#include "support/tournament_fixture.h"

namespace {

struct sNamedFormat {
    const char* name;
    ListFormat format;
};

// Wraps RatingChangeCell, which takes a third argument, so that it fits the two-argument
// ListFormat of the table.
void FormatWWeRoundCell(const CPlayer* player, std::string& text)
{
    RatingChangeCell(player, text, true);
}

// The golden texts get one line per entry in this order, so adding, moving or renaming an entry
// changes all three golden files. The null player test walks the same table and covers a new entry
// without further work.
const sNamedFormat g_AllFormats[] = {
    {"Rank", ColFormatRank},
    {"PNo", ColFormatPairingNo},
    {"Name", ColFormatName},
    {"RankingScore", ColFormatRankingScore},
    {"BoardSc", ColFormatBoardPoints},
    {"Title", ColFormatTitle},
    {"Fed", ColFormatFed},
    {"RatingId", ColFormatRatingId},
    {"Birthday", ColFormatBirthday},
    {"Gender", ColFormatGender},
    {"Flags", ColFormatFlags},
    {"Rating", ColFormatRating},
    {"Buchholz", ColFormatBuchholz},
    {"SB", ColFormatSb},
    {"PS", ColFormatProgressive},
    {"Rat-HiLo", ColFormatRatingAvgCut},
    {"Col.Bal.", ColFormatColorBalance},
    {"TPR", ColFormatTpr},
    {"TPR Mixed", ColFormatTprMixed},
    {"Buchholz-HiLo", ColFormatBuchholzCut},
    {"Mutual", ColFormatMutual},
    {"ListPosition", ColFormatListPosition},
    {"Avg", ColFormatAvgOpponentRating},
    {"NormTPR", ColFormatNormPerformance},
    {"Norm", ColFormatAchievedNorm},
    {"Table", ColFormatTable},
    {"Nrs", ColFormatPairNumbers},
    {"Black", ColFormatOpponentName},
    {"Score", ColFormatScore},
    {"OppScore", ColFormatOpponentScore},
    {"BFed.", ColFormatOpponentFed},
    {"OppPNo", ColFormatOpponentPairingNo},
    {"OppRating", ColFormatOpponentRating},
    {"OppTitle", ColFormatOpponentTitle},
    {"N", ColFormatRatedGames},
    {"W", ColFormatRatedPoints},
    {"Result", ResultCell},
    {"WWeTotal", ColFormatWWeTotal},
    {"WWeRound", FormatWWeRoundCell},
};

struct sNamedCompare {
    const char* name;
    ListCompare compare;
};

// This list is shorter than the format table: OppRating and WWeTotal, for example, have a format
// but no compare here. The name serves only as the label in failure messages.
const sNamedCompare g_AllCompares[] = {
    {"Rank", ColCompareRank},
    {"PNo", ColComparePairingNo},
    {"Name", ColCompareName},
    {"Score", ColCompareScore},
    {"BoardSc", ColCompareBoardPoints},
    {"Title", ColCompareTitle},
    {"Fed", ColCompareFed},
    {"RatingId", ColCompareRatingId},
    {"Birthday", ColCompareBirthday},
    {"Gender", ColCompareGender},
    {"Flags", ColCompareFlags},
    {"Rating", ColCompareRating},
    {"Buchholz", ColCompareBuchholz},
    {"SB", ColCompareSb},
    {"PS", ColCompareProgressive},
    {"Rat-HiLo", ColCompareRatingAvgCut},
    {"Col.Bal.", ColCompareColorBalance},
    {"TPR", ColCompareTpr},
    {"TPR Mixed", ColCompareTprMixed},
    {"Buchholz-HiLo", ColCompareBuchholzCut},
    {"Mutual", ColCompareMutual},
    {"ListPosition", ColCompareListPosition},
    {"Avg", ColCompareAvgOpponentRating},
    {"NormTPR", ColCompareNormPerformance},
    {"Norm", ColCompareAchievedNorm},
    {"Table", ColCompareTable},
    {"Nrs", ColComparePairNumbers},
    {"Black", ColCompareOpponentName},
    {"OppScore", ColCompareOpponentScore},
    {"BFed.", ColCompareOpponentFed},
    {"Result", ColCompareResult},
};

// Compares may return any positive or negative number, so only the sign is compared when the
// arguments are swapped. A 7 gives 1 - 0 = 1 and a -3 gives 0 - 1 = -1.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

class ListColumnsTest : public TournamentFixture {
protected:
    // The column table is a global that keeps its sort column across a rebuild, so without this
    // reset a test would start with the sorting of the one before.
    ListColumnsTest() { g_PlayerViewColumns = {}; }

    // Identity fields, some of them left unset on purpose.
    void AddIdentities()
    {
        // Needs at least four players. Players 0 and 3 share id and birth date to create ties,
        // player 1 has a birth year without month and day, and later players stay entirely unset.
        Player(0).SetFederation("GER");
        Player(0).SetId("4611111");
        Player(0).m_BirthDate = CDate(1990, 5, 17);
        Player(0).SetSex('M');
        // The leading blanks here and in the id "  1601" put padded values through the formats and
        // compares.
        Player(0).SetFlags("  wx");
        Player(1).SetFederation("AUT");
        Player(1).SetId("  1601");
        Player(1).m_BirthDate.SetYear(1990);
        Player(2).SetFederation("GER");
        Player(2).m_BirthDate = CDate(1985, 12, 1);
        Player(2).SetSex('X');
        Player(3).SetId("4611111");
        Player(3).m_BirthDate = CDate(1990, 5, 17);
    }

    std::vector<const CPlayer*> PlayersAndNull() const
    {
        // Slot 0 of g_Players is not used for a player, so the range runs from slot 1 to slot
        // g_PlayerCount inclusive.
        std::vector<const CPlayer*> players(g_Players + 1, g_Players + 1 + g_PlayerCount);
        players.push_back(nullptr);
        return players;
    }

    // Every column for every player, then every web result of every round.
    static std::string AllCells()
    {
        std::string out;
        for (const auto& [name, format] : g_AllFormats) {
            out += name;
            for (int slot = 1; slot <= g_PlayerCount; ++slot)
                out += "|" + CellText(format, g_Players[slot]);
            out += "\n";
        }
        for (int r = 0; r < g_RoundsPaired; ++r) {
            // Each flag combination gets its own line, so a difference in the golden file points
            // to one round and one set of flags.
            for (const int flags : {0, 1, 3, 4, 7}) {
                out += "Round " + std::to_string(r + 1) + " flags " + std::to_string(flags);
                for (int slot = 1; slot <= g_PlayerCount; ++slot) {
                    std::string text;
                    FormatGameResult(g_Players[slot], text, r, "&frac12;", flags);
                    out += "|" + text;
                }
                out += "\n";
            }
        }
        return out;
    }

    // Cells of the last paired round: the opponent columns have something to show.
    std::string GoldenText()
    {
        // Ranks and table numbers are worked out before any cell is formatted, because the Rank
        // and Table columns show them. Rounds count from 0, so g_RoundsPaired - 1 is the last
        // paired one, and AssignTableNumbers needs it set first.
        tournament.ComputeRanks(0);
        g_CurrentRound = g_RoundsPaired - 1;
        tournament.AssignTableNumbers(g_CurrentRound);
        return AllCells();
    }
};

TEST_F(ListColumnsTest, EveryColumnOfAnIndividualTournament)
{
    BuildSampleTournament();
    AddIdentities();
    ExpectMatchesGolden("list_columns_individual.txt", GoldenText());
}

TEST_F(ListColumnsTest, EveryColumnOfATeamTournament)
{
    BuildTeamTournament();
    ExpectMatchesGolden("list_columns_team.txt", GoldenText());
}

TEST_F(ListColumnsTest, EveryColumnUnderThreeOneZeroScoring)
{
    tournament.m_ScoringSystem = SCORING_3_1_0;
    BuildSampleTournament();
    // AddIdentities is not called here, so this golden file also shows the columns without the
    // federations, ids and dates that it sets.
    ExpectMatchesGolden("list_columns_3_1_0.txt", GoldenText());
}

TEST_F(ListColumnsTest, EveryFormatLeavesANullPlayerEmpty)
{
    BuildSampleTournament();
    for (const auto& [name, format] : g_AllFormats) {
        // The old content shows that a format replaces the text for a null player. One that merely
        // returned early would leave "stale" in the cell.
        std::string text = "stale";
        format(nullptr, text);
        EXPECT_EQ(text, "") << name;
    }
    std::string text = "stale";
    FormatGameResult(nullptr, text, 0, "=", 0);
    EXPECT_EQ(text, "");
}

// Brute force over every pair and triple: irreflexive, antisymmetric, transitive, and
// equivalence transitive, so that a list sorts the same whatever the algorithm.
TEST_F(ListColumnsTest, EveryCompareIsAStrictWeakOrderWithUnsetValues)
{
    BuildSampleTournament();
    AddIdentities();
    AddPlayer("Late", 1700);  // no opponent, no birth date, nothing set
    tournament.ComputeRanks(0);
    // The null pointer takes part as one more row, so the compares have to place it consistently
    // among the real players as well.
    const std::vector<const CPlayer*> players = PlayersAndNull();
    // The opponent, table and result columns depend on the current round, so each compare is
    // checked for two of them.
    for (const int round : {3, 4}) {
        g_CurrentRound = round;
        for (const auto& [name, compare] : g_AllCompares) {
            const auto less = [compare](const CPlayer* a, const CPlayer* b) { return compare(a, b) < 0; };
            for (const CPlayer* a : players) {
                // A row compared with itself has to be equal. For the null entry this also means
                // that two null pointers are equal.
                EXPECT_EQ(compare(a, a), 0) << name;
                for (const CPlayer* b : players) {
                    EXPECT_EQ(Sign(compare(a, b)), -Sign(compare(b, a))) << name;
                    for (const CPlayer* c : players) {
                        if (less(a, b) && less(b, c)) {
                            EXPECT_TRUE(less(a, c)) << name << " round " << round;
                        }
                        // Neither one less than the other means equal rank. If an unset date
                        // counted as equal to both 1985 and 1990, this check would fail, since
                        // those two differ from each other.
                        if (!less(a, b) && !less(b, a) && !less(b, c) && !less(c, b)) {
                            EXPECT_TRUE(!less(a, c) && !less(c, a)) << name << " round " << round;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(ListColumnsTest, UnsetValuesAndNullPlayersSortTogetherAtTheEnd)
{
    BuildSampleTournament();
    AddIdentities();
    g_CurrentRound = 3;
    // Makes sure that one real player has no birth date, so that an unset value and the null row
    // can be told apart at the end.
    Player(4).m_BirthDate.Clear();
    std::vector<CPlayer*> rows(g_Players + 1, g_Players + 1 + g_PlayerCount);
    rows.push_back(nullptr);
    // A table with a single column is enough: it starts sorted by that column in ascending order.
    sListColumnTable table{{{"Birthday", ColCompareBirthday, ColFormatBirthday, 70}}};
    SortByColumn(rows, table);
    std::vector<std::string> order;
    for (const CPlayer* player : rows)
        order.push_back(player != nullptr ? player->GetName() : "null");
    // The year alone comes before the full dates of its year.
    EXPECT_EQ(order, (std::vector<std::string>{"alpha", "Young", "Zeta", "Delta", "Beta", "null"}));

    table.ascending = false;
    SortByColumn(rows, table);
    // Descending order turns the end around too: Beta, null becomes null, Beta. Code that reads
    // the first row after a sort has to expect a null pointer.
    EXPECT_EQ(rows.front(), nullptr);
    EXPECT_EQ(rows[1], &Player(4));
}

TEST_F(ListColumnsTest, HeaderClicksSortAndReverse)
{
    BuildSampleTournament();
    g_CurrentRound = 4;
    // The ranking order is set before the columns are built, because the build reads it to choose
    // the columns after the fixed ones.
    g_RankingOrder[0] = 1;
    BuildPlayerViewColumns();
    std::vector<CPlayer*> rows(g_Players + 1, g_Players + 1 + g_PlayerCount);
    // Captures rows by reference, so the same lambda reads the new order after each sort.
    const auto names = [&rows] {
        std::string text;
        for (const CPlayer* player : rows)
            text += std::string(player->GetName()) + " ";
        return text;
    };
    // A click only records the column and direction; the rows move in SortByColumn. Index 3 is
    // right for an individual tournament, where Rank, PNo and Name come before it.
    ClickColumn(g_PlayerViewColumns, 3);  // "Score"
    SortByColumn(rows, g_PlayerViewColumns);
    EXPECT_EQ(names(), "Zeta alpha Beta Young Delta ");
    ClickColumn(g_PlayerViewColumns, 3);
    SortByColumn(rows, g_PlayerViewColumns);
    // Zeta, alpha and Beta have equal scores and keep their order while the groups around them are
    // reversed. Reading the first result backwards would give Beta alpha Zeta instead.
    EXPECT_EQ(names(), "Delta Young Zeta alpha Beta ");
    // A click on another column starts in ascending order again, although Score was just sorted
    // the other way.
    ClickColumn(g_PlayerViewColumns, 2);  // "Name": byte order puts capitals first
    SortByColumn(rows, g_PlayerViewColumns);
    EXPECT_EQ(names(), "Beta Delta Young Zeta alpha ");
}

std::vector<std::string> Headings()
{
    std::vector<std::string> headings;
    for (const sListColumn& column : g_PlayerViewColumns.columns)
        headings.emplace_back(column.name);
    return headings;
}

TEST_F(ListColumnsTest, PlayerViewHeadingsFollowTheRankingOrder)
{
    const std::vector<std::string> fixed = {"Rank", "PNo", "Name", "Score", "Title", "Fed.",
                                            "Rating Id", "Birthday", "Gender", "Flags"};
    // Entries of 0 add no column, so only the codes set next can show up. Code 2 gives Buchholz, 5
    // gives nothing and 3 gives SB, without a gap between them.
    std::fill(std::begin(g_RankingOrder), std::end(g_RankingOrder), 0);
    g_RankingOrder[0] = 2;
    g_RankingOrder[1] = 5;
    g_RankingOrder[2] = 3;
    BuildPlayerViewColumns();
    std::vector<std::string> expected = fixed;
    expected.insert(expected.end(), {"Buchholz", "SB"});
    EXPECT_EQ(Headings(), expected);

    g_TeamTournament = 1;
    BuildPlayerViewColumns();
    // The board score goes in right after Score, which moves Title and everything behind it one
    // place to the right.
    expected.insert(expected.begin() + 4, "BoardSc");
    EXPECT_EQ(Headings(), expected);
    // Back to an individual tournament, since the next expectation starts from the fixed headings
    // without BoardSc.
    g_TeamTournament = 0;

    // Every code but 5 and 6 makes a column; twelve of them fill only the ten places.
    const int codes[RANKING_ORDER_SIZE] = {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 1, 2};
    // Copies all the codes over the old ones. The first ten become columns, and the closing 1 and
    // 2, a second Rating and Buchholz, find no place.
    std::copy(std::begin(codes), std::end(codes), std::begin(g_RankingOrder));
    BuildPlayerViewColumns();
    expected = fixed;
    expected.insert(expected.end(), {"Rating", "Buchholz", "SB", "PS", "Rat-HiLo", "Col.Bal.", "TPR", "TPR Mixed",
                                     "Buchholz-HiLo", "Mutual"});
    EXPECT_EQ(Headings(), expected);
}

TEST_F(ListColumnsTest, SortColumnPastARebuiltTableGoesBackToTheFirst)
{
    BuildPlayerViewColumns();
    const int last = static_cast<int>(g_PlayerViewColumns.columns.size()) - 1;
    ClickColumn(g_PlayerViewColumns, last);
    // The second click on the same heading turns the order to descending, so the test can see that
    // both the column and the direction are reset.
    ClickColumn(g_PlayerViewColumns, last);
    std::fill(std::begin(g_RankingOrder), std::end(g_RankingOrder), 0);
    // Without ranking codes only the ten fixed columns remain, indexes 0 to 9. The test needs the
    // first build to have had at least one more, so that the remembered index no longer exists.
    BuildPlayerViewColumns();
    EXPECT_EQ(g_PlayerViewColumns.sortColumn, 0);
    EXPECT_TRUE(g_PlayerViewColumns.ascending);

    ClickColumn(g_PlayerViewColumns, 2);
    BuildPlayerViewColumns();
    // Name is a fixed column and still exists after the rebuild, so the user's choice stays.
    EXPECT_EQ(g_PlayerViewColumns.sortColumn, 2);
}

TEST_F(ListColumnsTest, UnratedPlayerAboveHalfOfRatedGamesShowsThePointsAbove)
{
    AddPlayer("Unrated", 0);
    for (const int rating : {2000, 2100, 2200})
        AddPlayer("Rated", rating);
    g_RoundCount = 3;
    Play(0, 0, 1, RESULT_WIN);
    // Results are given from White's side, so the loss in the second game is a win for the unrated
    // player as Black. With the draw that makes 2.5 points from 3 games; half of 3 is 1.5, and the
    // difference is the +1.00 below.
    Play(1, 2, 0, RESULT_LOSS);
    Play(2, 0, 3, RESULT_DRAW);
    g_RoundsPaired = 3;
    g_CurrentRound = 3;
    EXPECT_EQ(CellText(ColFormatWWeTotal, &Player(0)), "+1.00");
    g_CurrentRound = 2;
    // With the current round at 2 the cell is a bare 0, without sign or decimals.
    EXPECT_EQ(CellText(ColFormatWWeTotal, &Player(0)), "0");
}

}  // namespace
