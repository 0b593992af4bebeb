/*
 * Checks the CPlayer record against hand-worked cases: text fields, results and byes, opponent
 * links, colour history and the choice of colours, floats and ranking order. Apart from the last
 * test, the tests run on TournamentFixture with ten players, building a past with Play, Bye, Game
 * or History and then asking one player about it. Positions and rounds count from 0. What a player
 * answers also depends on globals such as g_CurrentRound, g_RoundCount and g_TeamTournament, so a
 * test sets those it needs before it asks.
 */
#include "tournament/player.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tournament_fixture.h"

namespace {

// Ten players whose list order follows their array order. Player 9 serves as the opponent in the
// one-sided histories, so the tests that use them compare players other than 9.
class PlayerTest : public TournamentFixture {
protected:
    // A drawn over-the-board game of one side only: enough for colour histories.
    void Game(int player, int r, int color, int opponent)
    {
        // Only this player's record is written: the false given to SetResult keeps the result from
        // being mirrored. Several players can therefore have "played" player 9 in the same round
        // without overwriting each other.
        Player(player).SetOpponent(r, &Player(opponent));
        Player(player).SetColor(r, color);
        Player(player).SetResult(r, RESULT_DRAW, GAME_NORMAL, false);
    }
    // Colours oldest first, "W" or "B", each against the spare player 9.
    void History(int player, const std::string& colors)
    {
        for (std::size_t r = 0; r < colors.size(); ++r)
            Game(player, static_cast<int>(r), colors[r] == 'W' ? COLOR_WHITE : COLOR_BLACK, 9);
    }
    void SetUp() override
    {
        // Ratings fall from 2000 to 1910 in steps of 10, so a lower position is also the higher
        // ranked player, which the tests that decide by rank rely on.
        for (int k = 0; k < 10; ++k)
            AddPlayer("Player " + std::to_string(k + 1), 2000 - 10 * k);
    }
};

TEST_F(PlayerTest, InitGivesTheBlankRecord)
{
    // Absence, rank and sex are set first because Init must leave them alone; everything else
    // checked below is rewritten. The default name is the position plus one in three digits, so 4
    // gives "#005".
    CPlayer& player = Player(4);
    player.SetAbsent(3, true);
    player.SetRank(2, 7);
    player.m_Sex = 'F';
    player.Init(4);
    EXPECT_STREQ(player.GetName(), "#005");
    EXPECT_EQ(player.GetTitle(), TITLE_NONE);
    EXPECT_EQ(player.GetListPosition(), 4);
    EXPECT_EQ(player.GetPairingNumber(), 4);
    EXPECT_EQ(player.GetIndex(), 4);
    EXPECT_EQ(player.GetInitialColor(), COLOR_WHITE);
    for (int r = 0; r < MAX_ROUNDS; ++r) {
        // A blank round holds FLOAT_DOWN, not FLOAT_NONE; FreshRecordReadsAsDownfloat shows what
        // follows from that.
        EXPECT_EQ(player.GetFloat(r), FLOAT_DOWN);
        EXPECT_EQ(player.GetResultCode(r), 2);
        EXPECT_EQ(player.GetOpponent(r), nullptr);
        // Round 3 is let through because the absence entered before Init is still there.
        EXPECT_TRUE(player.CanBePaired(r) || r == 3);
    }
    EXPECT_TRUE(player.IsAbsent(3));
    EXPECT_EQ(player.GetRank(2), 7);
    EXPECT_EQ(player.GetSex(), 'F');

    // The blank result code depends on the kind of tournament at the time of the call: 2 for
    // individuals, 8 for teams.
    g_TeamTournament = 1;
    player.Init(4);
    EXPECT_EQ(player.GetResultCode(0), 8);
}

TEST_F(PlayerTest, TextSettersCutAndTerminate)
{
    CPlayer& player = Player(0);
    player.SetName("Carlsen, Magnus  \t\r\n");
    EXPECT_STREQ(player.GetName(), "Carlsen, Magnus");
    // Names keep 26 characters and lose trailing blanks, tabs and line ends.
    player.SetName(std::string(30, 'x'));
    EXPECT_EQ(std::string(player.GetName()), std::string(26, 'x'));
    player.SetName("");
    EXPECT_STREQ(player.GetName(), "");

    // Three letters are kept. The last case passes its length explicitly so that the zero byte is
    // part of the string; the stored text must end there and not pick up "EU".
    const std::pair<std::string, std::string> federations[] = {
        {"NOR", "NOR"}, {"NORWAY", "NOR"}, {"", ""}, {"DE", "DE"}, {std::string("D\0EU", 4), "D"}};
    for (const auto& [text, stored] : federations) {
        player.SetFederation(text);
        EXPECT_EQ(std::string(player.GetFederation()), stored);
    }

    // Ids are right-aligned in nine characters and longer ones keep their first nine. Leading
    // blanks are dropped and the text ends at the next blank, so "  12 34" becomes "12" behind
    // seven blanks. Nothing but blanks is stored as empty, not as padding.
    const std::pair<std::string, std::string> ids[] = {
        {"1503014", "  1503014"},   {"123456789", "123456789"}, {"1234567890", "123456789"},
        {"  12 34", "       12"},     {"", ""},                    {"   ", ""},
        {"  1234567", "  1234567"},
    };
    for (const auto& [text, stored] : ids) {
        player.SetId(text);
        EXPECT_EQ(std::string(player.GetId()), stored) << '"' << text << '"';
        // IdAsStored gives the same id without the padding. The min is needed for an empty id:
        // find_first_not_of then returns npos, and substr would throw on it.
        EXPECT_EQ(CPlayer::IdAsStored(text), stored.substr(std::min(stored.find_first_not_of(' '), stored.size())))
            << '"' << text << '"';
    }

    // Flags are cut to 15 characters.
    player.SetFlags("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(std::string(player.GetFlags()), "abcdefghijklmno");
}

TEST_F(PlayerTest, SexLetters)
{
    // 'W' is taken as another letter for 'F', lower case is raised, and a letter outside the known
    // ones becomes a blank.
    const std::pair<char, char> cases[] = {{'F', 'F'}, {'f', 'F'}, {'W', 'F'}, {'w', 'F'}, {'M', 'M'},
                                           {'m', 'M'}, {'X', 'X'}, {'x', 'X'}, {'?', ' '}, {'\0', ' '}};
    for (const auto& [given, stored] : cases) {
        Player(0).SetSex(given);
        EXPECT_EQ(Player(0).GetSex(), stored) << given;
    }
}

TEST_F(PlayerTest, Letters)
{
    EXPECT_EQ(CPlayer::ColorChar(COLOR_BLACK), 'B');
    EXPECT_EQ(CPlayer::ColorChar(COLOR_NONE), '-');
    EXPECT_EQ(CPlayer::ColorChar(COLOR_WHITE), 'W');
    EXPECT_EQ(CPlayer::ColorChar(5), ' ');
    EXPECT_EQ(CPlayer::FloatChar(FLOAT_DOWN), 'v');
    EXPECT_EQ(CPlayer::FloatChar(FLOAT_UP), '^');
    EXPECT_EQ(CPlayer::FloatChar(FLOAT_NONE), ' ');
    const std::pair<int, char> types[] = {{GAME_NONE, ' '}, {GAME_NORMAL, ' '}, {GAME_PAB, 'd'}, {GAME_BYE, 'd'},
                                          {GAME_FORFEIT, 'd'}, {GAME_ADJOURNED, 'a'}, {GAME_UNRATED, ' '}};
    for (const auto& [type, letter] : types)
        EXPECT_EQ(CPlayer::GameTypeChar(type), letter);
}

TEST_F(PlayerTest, TeamResultsReadAgainstTheBoards)
{
    g_TeamTournament = 1;
    Player(0).PairBoth(0, COLOR_WHITE, Player(1));
    // A team result is the side's own share of 8, so 5 leaves 3 for the opponent. More than 4
    // reads as a win, exactly 4 as a draw and less as a loss.
    Player(0).SetResult(0, 5, GAME_NORMAL, true);
    EXPECT_EQ(Player(0).GetResult(0), RESULT_WIN);
    EXPECT_EQ(Player(1).GetResultCode(0), 3);
    EXPECT_EQ(Player(1).GetResult(0), RESULT_LOSS);
    Player(0).SetResult(0, 4, GAME_NORMAL, true);
    EXPECT_EQ(Player(0).GetResult(0), RESULT_DRAW);
    EXPECT_EQ(Player(1).GetResult(0), RESULT_DRAW);
    // The records were made in SetUp, before the team flag was set, and still a bye entered now
    // must read as 8, the blank code of a team tournament.
    Player(2).SetGameType(0, GAME_BYE);
    EXPECT_EQ(Player(2).GetResultCode(0), 8);
}

TEST_F(PlayerTest, IndividualResultMirror)
{
    Play(0, 0, 1, RESULT_WIN);
    EXPECT_EQ(Player(1).GetResult(0), RESULT_LOSS);
    EXPECT_EQ(Player(1).GetGameType(0), GAME_NORMAL);
    // Mirroring works from either side and carries the game type along with the result.
    Player(1).SetResult(0, RESULT_DRAW, GAME_FORFEIT, true);
    EXPECT_EQ(Player(0).GetResult(0), RESULT_DRAW);
    EXPECT_EQ(Player(0).GetGameType(0), GAME_FORFEIT);
}

TEST_F(PlayerTest, OpponentLookupChecksTheRange)
{
    Play(0, 0, 1, RESULT_WIN);
    EXPECT_EQ(Player(0).GetOpponent(0), &Player(1));
    // Identities after a deletion no longer match the slots.
    Player(1).SetIndex(42);
    // The link is set again because a record holds its opponent's identity number: the one Play
    // stored was 1, and player 1 now answers to 42.
    Player(0).SetOpponent(0, &Player(1));
    EXPECT_EQ(Player(0).GetOpponent(0), &Player(1));
    Player(3).SetIndex(250);
    Player(2).SetOpponent(0, &Player(3));
    EXPECT_EQ(Player(2).GetOpponent(0), &Player(3));
    // A stored number no player in use carries means no opponent.
    Player(5).SetOpponent(0, &Player(4));
    Player(4).SetIndex(77);
    EXPECT_EQ(Player(5).GetOpponent(0), nullptr);
    Player(6).SetIndex(299);
    Player(7).SetOpponent(0, &Player(6));
    // With six players in use, positions 0 to 5 are searched. Player 6 still carries 299 but lies
    // beyond them, so the lookup must not find it.
    g_PlayerCount = 6;
    EXPECT_EQ(Player(7).GetOpponent(0), nullptr);
}

TEST_F(PlayerTest, StateTests)
{
    CPlayer& player = Player(0);
    EXPECT_TRUE(player.IsUnpaired(0));
    player.SetAbsent(0, true);
    EXPECT_TRUE(player.IsUnavailable(0));
    EXPECT_FALSE(player.CanBePaired(0));
    player.SetAbsent(0, false);
    // A withdrawal makes the player unavailable without an absence being entered for the round;
    // setting 0 takes it back.
    player.SetWithdrawn(7);
    EXPECT_TRUE(player.IsWithdrawn());
    EXPECT_TRUE(player.IsUnavailable(5));
    player.SetWithdrawn(0);

    // A bye counts as unplayed by what it scores: with a draw's result it does, with a win's it
    // does not. A forfeit follows the same line, unplayed for the loser but not for the winner,
    // and is a real game for neither.
    Bye(1, 0, GAME_BYE, RESULT_DRAW);
    EXPECT_TRUE(player.IsUnplayedRound(1));
    Bye(1, 0, GAME_BYE, RESULT_WIN);
    EXPECT_FALSE(player.IsUnplayedRound(1));
    Play(2, 0, 1, RESULT_LOSS, GAME_FORFEIT);
    EXPECT_TRUE(player.IsUnplayedRound(2));
    EXPECT_FALSE(Player(1).IsUnplayedRound(2));
    EXPECT_FALSE(player.HasRealGame(2));
    Player(0).PairBoth(3, COLOR_WHITE, Player(1));
    EXPECT_TRUE(player.HasRealGame(3));
    EXPECT_TRUE(player.IsGamePending(3));
    EXPECT_FALSE(player.IsScored(3));
    // An adjourned game with a result sits between two states: it scores already, yet stays
    // pending and unfinished.
    Player(0).SetResult(3, RESULT_WIN, GAME_ADJOURNED, true);
    EXPECT_TRUE(player.IsScored(3));
    EXPECT_FALSE(player.IsFinished(3));
    EXPECT_TRUE(player.IsGamePending(3));
    g_CurrentRound = 4;
    // Of rounds 0 to 3 just the adjourned one counts: round 0 is empty, round 1 a bye and round 2
    // a forfeit.
    EXPECT_EQ(player.RealGameCount(), 1);
}

TEST_F(PlayerTest, FreshRecordReadsAsDownfloat)
{
    g_CurrentRound = 1;
    // Round 0 was never played, but its blank float is FLOAT_DOWN, so it reads as a downfloat.
    // Rounds before the start have no float at all, hence the last two answers.
    EXPECT_FALSE(Player(0).NoDownfloatPrevRound());
    EXPECT_TRUE(Player(0).NoUpfloatPrevRound());
    EXPECT_TRUE(Player(0).NoDownfloatTwoRoundsBack());
    EXPECT_EQ(Player(0).FloatRoundBefore(0), FLOAT_NONE);
}

TEST_F(PlayerTest, ColorPreferenceWithoutGames)
{
    g_CurrentRound = 0;
    // The initial colour is the preference in the first round only. Later a player without a real
    // game has preference 0, and byes and forfeits do not change that.
    Player(0).SetInitialColor(COLOR_BLACK);
    EXPECT_EQ(Player(0).ColorPreference(), COLOR_BLACK);
    g_CurrentRound = 3;
    Bye(0, 1, GAME_PAB, RESULT_WIN);
    Play(1, 1, 2, RESULT_WIN, GAME_FORFEIT);
    Bye(2, 1, GAME_BYE, RESULT_DRAW);
    EXPECT_EQ(Player(1).ColorPreference(), 0);
    EXPECT_EQ(Player(5).ColorPreference(), 0);
}

// The sign of a preference is the colour wanted, plus for white and minus for black, and the size
// is its strength: 1 after balanced colours, 2 for a difference of one, 3 for a difference of two
// or the same colour twice running.
struct sPreferenceCase {
    const char* colors;
    bool lastRound;
    bool topscorer;
    int preference;
};

TEST_F(PlayerTest, ColorPreferenceFromHistory)
{
    // "WWBW" is three whites to one black, so -3, eased to -2 only for a topscorer in the last
    // round. "BBWW" is balanced but ends in two whites, and that stays -3 even then.
    const sPreferenceCase cases[] = {
        {"W", false, false, -2},  {"B", false, false, +2},  {"WB", false, false, +1},
        {"BBWW", false, false, -3}, {"BBWW", true, true, -3}, {"WWBW", false, false, -3},
        {"WWBW", true, true, -2}, {"WWBW", true, false, -3}, {"WBW", false, false, -2},
        {"BWB", false, false, +2}, {"BBW", false, false, +2}, {"BWBB", false, false, +3},
    };
    for (const auto& c : cases) {
        const int rounds = static_cast<int>(std::string(c.colors).size());
        // Starts each case from a blank record, so that no round of a longer history before it
        // remains.
        Player(0).Init(0);
        History(0, c.colors);
        // More than half the points makes a topscorer; a draw in each round does not.
        for (int r = 0; r < rounds; ++r)
            Player(0).SetResult(r, c.topscorer ? RESULT_WIN : RESULT_DRAW, GAME_NORMAL, false);
        g_CurrentRound = rounds;
        // The current round equals the number of rounds played, so one round more makes it the
        // last one and three more do not.
        g_RoundCount = c.lastRound ? rounds + 1 : rounds + 3;
        EXPECT_EQ(Player(0).ColorPreference(), c.preference) << c.colors << (c.lastRound ? " last" : "");
    }
}

TEST_F(PlayerTest, ForfeitsAreLeftOutOfTheColorDifference)
{
    History(0, "WW");
    Player(0).SetResult(1, RESULT_WIN, GAME_FORFEIT, false);
    // Both games were white, but the forfeited one is left out: the difference is 1 and the
    // preference -2. Counting it would give two whites in a row and -3.
    EXPECT_EQ(Player(0).ColorDifference(2), 1);
    g_CurrentRound = 2;
    EXPECT_EQ(Player(0).ColorPreference(), -2);
}

TEST_F(PlayerTest, MeetingByForfeitDoesNotBlock)
{
    Play(0, 0, 1, RESULT_WIN, GAME_FORFEIT);
    Play(0, 2, 3, RESULT_WIN);
    g_CurrentRound = 1;
    EXPECT_TRUE(Player(0).CanPairWith(Player(1)));
    EXPECT_FALSE(Player(2).CanPairWith(Player(3)));
    EXPECT_FALSE(Player(3).CanPairIgnoringColors(Player(2), true));
    EXPECT_TRUE(Player(0).CanPairIgnoringColors(Player(1), true));
    // The same pair in the same round is refused when the flag is false, although CanPairWith
    // accepts it, so the flag matters to callers even where colours play no part.
    EXPECT_FALSE(Player(0).CanPairIgnoringColors(Player(1), false));
}

TEST_F(PlayerTest, AbsolutePreferencesBlockOutsideTheLastRound)
{
    History(0, "WW");
    History(1, "WW");
    g_CurrentRound = 2;
    g_RoundCount = 9;
    // Two whites each make both players insist on black. With the flag false CanPairIgnoringColors
    // still heeds that.
    EXPECT_FALSE(Player(0).CanPairWith(Player(1)));
    EXPECT_FALSE(Player(0).CanPairIgnoringColors(Player(1), false));
    // Round 2 is now the last, and two wins make player 0 a topscorer. One topscorer is enough to
    // lift the ban: player 1 has two draws, exactly half, and is none.
    g_RoundCount = 3;
    Player(0).SetResult(0, RESULT_WIN, GAME_NORMAL, false);
    Player(0).SetResult(1, RESULT_WIN, GAME_NORMAL, false);
    EXPECT_TRUE(Player(0).CanPairWith(Player(1)));
    EXPECT_TRUE(Player(0).CanPairIgnoringColors(Player(1), false));
}

TEST_F(PlayerTest, TopscorerCountsOnTheHalfPointScale)
{
    tournament.m_ScoringSystem = SCORING_3_1_0;
    History(0, "WB");
    Player(0).SetResult(0, RESULT_WIN, GAME_NORMAL, false);  // 6 + 0 on the 3-1-0 scale
    Player(0).SetResult(1, RESULT_LOSS, GAME_NORMAL, false);
    g_RoundCount = 3;
    // A win and a loss are 2 of 4 half points, not more than half. Measuring the 6 of the 3-1-0
    // scale against that limit would pass. A win and a draw make 3 of 4.
    EXPECT_FALSE(Player(0).IsTopscorerInLastRound(2));
    Player(0).SetResult(1, RESULT_DRAW, GAME_NORMAL, false);
    EXPECT_TRUE(Player(0).IsTopscorerInLastRound(2));
}

TEST_F(PlayerTest, ForbiddenPairsBlock)
{
    // Forbidden pairs hold numbers counted from 1, so 8 and 3 are players 7 and 2. The ban holds
    // in both directions and also when colours are ignored.
    tournament.m_ForbiddenPairs[0][0] = 8;
    tournament.m_ForbiddenPairs[0][1] = 3;
    g_ForbiddenPairCount = 1;
    EXPECT_FALSE(Player(2).CanPairWith(Player(7)));
    EXPECT_FALSE(Player(7).CanPairIgnoringColors(Player(2), true));
    EXPECT_TRUE(Player(2).CanPairWith(Player(6)));
}

TEST_F(PlayerTest, AllocateColorByStrength)
{
    History(0, "BBW");   // one black too many: +2
    History(1, "BWWB");  // balanced, black last: +1
    g_CurrentRound = 4;
    ASSERT_EQ(Player(0).ColorPreference(), 2);
    ASSERT_EQ(Player(1).ColorPreference(), 1);
    int reason = 0;
    // Both want white and the stronger wish wins. AllocateColor answers for the player it is
    // called on, so the swapped call must give the other colour for the same reason.
    EXPECT_EQ(Player(0).AllocateColor(Player(1), &reason), COLOR_WHITE);
    EXPECT_EQ(reason, COLOR_REASON_STRENGTH);
    EXPECT_EQ(Player(1).AllocateColor(Player(0), &reason), COLOR_BLACK);
    EXPECT_EQ(reason, COLOR_REASON_STRENGTH);
}

TEST_F(PlayerTest, AllocateColorByHistory)
{
    History(0, "BWWB");
    History(1, "WBWB");
    g_CurrentRound = 4;
    ASSERT_EQ(Player(0).ColorPreference(), 1);
    ASSERT_EQ(Player(1).ColorPreference(), 1);
    int reason = 0;
    // Equal wishes go back to the latest round in which the colours differed. Rounds 3 and 2 are
    // alike; in round 1 player 0 had white and player 1 black, so they now swap. Round 0 would say
    // the opposite, so searching from the oldest round fails here.
    EXPECT_EQ(Player(0).AllocateColor(Player(1), &reason), COLOR_BLACK);
    EXPECT_EQ(reason, COLOR_REASON_HISTORY);
    // The reason is optional; a null pointer is accepted.
    EXPECT_EQ(Player(1).AllocateColor(Player(0), nullptr), COLOR_WHITE);
}

TEST_F(PlayerTest, AllocateColorOppositePreferences)
{
    History(0, "B");
    History(1, "W");
    g_CurrentRound = 1;
    int reason = 0;
    EXPECT_EQ(Player(0).AllocateColor(Player(1), &reason), COLOR_WHITE);
    EXPECT_EQ(reason, COLOR_REASON_PREFERENCE);
    // A player without preference takes the colour the other does not want.
    EXPECT_EQ(Player(2).AllocateColor(Player(0), &reason), COLOR_BLACK);
    EXPECT_EQ(reason, COLOR_REASON_PREFERENCE);
}

TEST_F(PlayerTest, AllocateColorByRankWhenHistoriesRunOut)
{
    // Identical histories leave neither strength nor an earlier round to decide by, so score and
    // then list position do.
    History(0, "B");
    History(1, "B");
    Player(1).SetResult(0, RESULT_WIN, GAME_NORMAL, false);
    g_CurrentRound = 1;
    // Both +1 after one black game; player 1 scored more and gets white.
    int reason = 0;
    EXPECT_EQ(Player(0).AllocateColor(Player(1), &reason), COLOR_BLACK);
    EXPECT_EQ(reason, COLOR_REASON_RANK);
    // Equal scores: the lower list position gets its preference.
    Player(1).SetResult(0, RESULT_DRAW, GAME_NORMAL, false);
    EXPECT_EQ(Player(0).AllocateColor(Player(1), &reason), COLOR_WHITE);
    EXPECT_EQ(Player(1).AllocateColor(Player(0), &reason), COLOR_BLACK);
}

TEST_F(PlayerTest, AllocateColorFirstRoundGivesWhiteToTheHigherRanked)
{
    g_CurrentRound = 0;
    int reason = 0;
    EXPECT_EQ(Player(0).AllocateColor(Player(1), &reason), COLOR_WHITE);
    EXPECT_EQ(reason, COLOR_REASON_RANK);
    // Without an initial colour on either side the answer must be the same, white for the higher
    // ranked player.
    Player(0).SetInitialColor(COLOR_NONE);
    Player(1).SetInitialColor(COLOR_NONE);
    EXPECT_EQ(Player(0).AllocateColor(Player(1), &reason), COLOR_WHITE);
    EXPECT_EQ(Player(1).AllocateColor(Player(0), &reason), COLOR_BLACK);
}

struct sFirstBoardCase {
    int firstColor;
    int higherPairingNumber;  // 0-based
    int higherGets;
};

TEST_F(PlayerTest, AllocateColorWithoutPreferencesFollowsTheFirstBoard)
{
    // The smaller pairing number of the two decides. Even numbers, counted from 0, get the first
    // board's colour and odd ones the other: with black first, 0 gets black and 3 gets white. A
    // colour still set to random acts as black here.
    const sFirstBoardCase cases[] = {
        {FIRST_COLOR_WHITE, 0, COLOR_WHITE}, {FIRST_COLOR_WHITE, 1, COLOR_BLACK},
        {FIRST_COLOR_WHITE, 4, COLOR_WHITE}, {FIRST_COLOR_BLACK, 0, COLOR_BLACK},
        {FIRST_COLOR_BLACK, 3, COLOR_WHITE}, {FIRST_COLOR_RANDOM, 0, COLOR_BLACK},
    };
    // Past the first round the initial colour no longer counts, so players 5 and 6, without games,
    // have no preference.
    g_CurrentRound = 3;
    for (const auto& c : cases) {
        tournament.m_FirstColor = c.firstColor;
        Player(5).SetPairingNumber(c.higherPairingNumber);
        Player(6).SetPairingNumber(c.higherPairingNumber + 1);
        int reason = 0;
        EXPECT_EQ(Player(5).AllocateColor(Player(6), &reason), c.higherGets);
        EXPECT_EQ(reason, COLOR_REASON_PREFERENCE);
        EXPECT_EQ(Player(6).AllocateColor(Player(5), &reason), -c.higherGets);
    }
}

TEST_F(PlayerTest, PairingWritesBothSidesAndFloats)
{
    Play(0, 0, 1, RESULT_WIN);
    Play(0, 2, 3, RESULT_DRAW);
    g_CurrentRound = 1;
    // PairWith writes to g_CurrentRound. Player 0 comes with a win and player 2 with a draw, so
    // the higher score is marked as floating down and the lower as floating up.
    const int reason = Player(0).PairWith(Player(2));
    EXPECT_GE(reason, COLOR_REASON_PREFERENCE);
    EXPECT_EQ(Player(0).GetOpponent(1), &Player(2));
    EXPECT_EQ(Player(2).GetOpponent(1), &Player(0));
    EXPECT_EQ(Player(0).GetColor(1), -Player(2).GetColor(1));
    EXPECT_EQ(Player(0).GetFloat(1), FLOAT_DOWN);
    EXPECT_EQ(Player(2).GetFloat(1), FLOAT_UP);
    EXPECT_EQ(Player(0).GetGameType(1), GAME_NONE);
    EXPECT_EQ(Player(0).GetResultCode(1), 2);

    Player(4).SetAbsent(1, true);
    Player(4).PairBoth(1, COLOR_WHITE, Player(5));
    // Clearing one side clears both. The absent player goes back to code 0, the other to the blank
    // 2. The float becomes FLOAT_NONE here, unlike the FLOAT_DOWN that Init leaves.
    Player(5).ClearPairing(1);
    EXPECT_EQ(Player(4).GetOpponent(1), nullptr);
    EXPECT_EQ(Player(5).GetOpponent(1), nullptr);
    EXPECT_EQ(Player(4).GetResultCode(1), 0);
    EXPECT_EQ(Player(5).GetResultCode(1), 2);
    EXPECT_EQ(Player(5).GetColor(1), COLOR_NONE);
    EXPECT_EQ(Player(5).GetFloat(1), FLOAT_NONE);
}

TEST_F(PlayerTest, PairingAllocatedByeGoesToThoseWithFewest)
{
    Bye(0, 0, GAME_PAB, RESULT_WIN);
    EXPECT_FALSE(Player(0).MayGetPairingAllocatedBye(1));
    EXPECT_TRUE(Player(1).MayGetPairingAllocatedBye(1));
    for (int k = 1; k < g_PlayerCount; ++k)
        Bye(1, k, GAME_PAB, RESULT_WIN);
    // Everyone has now had one such bye, so player 0 is no longer ahead of the rest and may get
    // another. The forfeit win below counts like a bye and shuts him out again.
    EXPECT_TRUE(Player(0).MayGetPairingAllocatedBye(2));
    Play(2, 0, 1, RESULT_WIN, GAME_FORFEIT);
    EXPECT_FALSE(Player(0).MayGetPairingAllocatedBye(3));
}

TEST_F(PlayerTest, InitialRankingOrder)
{
    CPlayer& a = Player(0);
    CPlayer& b = Player(1);
    b.SetRating(a.GetRating());
    a.SetTitle(TITLE_FM);
    b.SetTitle(TITLE_WIM);
    EXPECT_TRUE(a.RanksBefore(b));
    b.SetTitle(TITLE_FM);
    a.SetName("alpha");
    b.SetName("ALPHA");
    // Names are compared without regard to case, and a full tie answers true both ways.
    // RanksBefore is thus no strict ordering, which std::sort demands of its comparison.
    EXPECT_TRUE(a.RanksBefore(b));
    EXPECT_TRUE(b.RanksBefore(a));
    b.SetName("Beta");
    EXPECT_FALSE(b.RanksBefore(a));
    const std::pair<int, int> orders[] = {{TITLE_GM, 0}, {TITLE_IM, 1}, {TITLE_WGM, 2}, {TITLE_FM, 3},
                                          {TITLE_WIM, 4}, {TITLE_CM, 5}, {TITLE_WFM, 6}, {TITLE_WCM, 7},
                                          {TITLE_NM, 8}, {TITLE_WNM, 8}, {TITLE_NONE, 8}};
    for (const auto& [title, order] : orders) {
        a.SetTitle(title);
        EXPECT_EQ(a.TitleOrder(), order);
    }
}

TEST_F(PlayerTest, AbsentRoundsText)
{
    g_RoundCount = 11;
    // Three or more rounds in a row are written as a range, two are listed singly: 5, 6, 7 become
    // "5-7" but 9, 10 stay apart. The text counts rounds from 1, and a player without absences
    // replaces the old text with an empty one.
    for (const int r : {1, 3, 5, 6, 7, 9, 10})
        Player(0).SetAbsent(r - 1, true);
    std::string text;
    EXPECT_EQ(Player(0).GetAbsentRoundsText(text), 1);
    EXPECT_EQ(text, "1,3,5-7,9,10");
    EXPECT_EQ(Player(1).GetAbsentRoundsText(text), 1);
    EXPECT_EQ(text, "");
}

TEST_F(PlayerTest, MarkerRecordIsNeverAvailable)
{
    // A marker is withdrawn from construction on, which keeps it out of the pairing in every
    // round.
    const CPlayer marker(-1, &tournament, 2300, TITLE_IM, "Split");
    EXPECT_STREQ(marker.GetName(), "Split");
    EXPECT_EQ(marker.GetRating(), 2300);
    EXPECT_EQ(marker.GetTitle(), TITLE_IM);
    EXPECT_TRUE(marker.IsWithdrawn());
    for (int r = 0; r < MAX_ROUNDS; ++r)
        EXPECT_FALSE(marker.CanBePaired(r));
}

TEST(PlayerRecord, IsTriviallyCopyable)
{
    // Trivially copyable records may be copied as raw bytes. A std::string or other owning member
    // would end that, so text has to stay in fixed arrays.
    EXPECT_TRUE(std::is_trivially_copyable_v<CPlayer>);
    EXPECT_TRUE(std::is_trivially_copyable_v<CDate>);
}

}  // namespace
