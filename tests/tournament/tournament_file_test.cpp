/*
 * Checks how a tournament is written to its text file and read back, including older layouts,
 * damaged files and texts that could upset the format. The fixture builds a small individual
 * tournament and a large team tournament directly in the tournament object and the g_ globals.
 * Tests then write it, load the text through Load and compare state or text, often by writing a
 * second time. Helpers replace single lines, columns or tags of a valid file to get the odd ones.
 * The globals are shared by all tests, so Load resets the tournament before reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "support/fixture_files.h"
#include "support/message_recorder.h"
#include "support/replaced.h"
#include "support/tournament_fixture.h"
#include "tournament/tournament.h"

namespace {

// A fixture that is missing or empty is reported here by name, so a later mismatch is not mistaken
// for a fault of the reader. The test goes on nevertheless.
std::string ReadQvtFixture(const std::string& name)
{
    const std::string text = ReadFixture("qvt/" + name);
    EXPECT_FALSE(text.empty()) << name;
    return text;
}

// Cuts at LF and leaves a CR at the end of its line, which lets WithLine see which line end was
// used. A closing LF does not produce an empty last line: "a\nb\n" gives two lines.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // On a last line without LF, end is npos and the count is far too large; substr limits it
        // to the rest of the text.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> MessageTexts(const CMessageRecorder& recorder)
{
    std::vector<std::string> texts;
    for (const sShownMessage& message : recorder.Messages())
        texts.push_back(message.text);
    return texts;
}

class TournamentFileTest : public TournamentFixture {
protected:

    // Returns the number of characters read, which is the size of the text for a complete file and
    // 0 for a refused one. Without the reset, values that the file does not mention would survive
    // from the tournament before.
    std::size_t Load(const std::string& text)
    {
        ResetTournament();
        return tournament.ReadTournamentFile(text);
    }

    // Seven players, five rounds, three paired; round 3 is the current one and partly played.
    void BuildSmallTournament()
    {
        std::strcpy(tournament.m_Name, "Spring Open");
        std::strcpy(tournament.m_ChiefArbiter, "A. Arbiter");
        std::strcpy(tournament.m_City, "Riverton");
        std::strcpy(tournament.m_Federation, "NED");
        std::strcpy(tournament.m_TimeControl, "90 min + 30 s");
        tournament.m_StartDate = CDate(2026, 3, 1);
        // Sets the year alone. The file has no form for such a date on this line, so it comes back
        // unset, as the reading test expects.
        tournament.m_EndDate.SetYear(2026);
        tournament.m_FirstTable = 5;
        g_RoundCount = 5;
        g_RoundsPaired = 3;
        g_CurrentRound = 2;
        tournament.SetRoundDate(0, 2026, 3, 1);
        tournament.SetRoundDate(1, 2026, 3, 2);
        g_ForbiddenPairCount = 1;
        // Forbidden pairs are kept as list numbers counted from 1, so 3 and 6 mean Player(2) and
        // Player(5).
        tournament.m_ForbiddenPairs[0][0] = 3;
        tournament.m_ForbiddenPairs[0][1] = 6;
        for (int k = 0; k < RANKING_ORDER_SIZE; ++k)
            g_RankingOrder[k] = k < 4 ? k + 1 : 0;

        const char* const names[] = {"Alpha, Anna", "Bravo, Bert", "Charlie, Cor", "Delta, Dirk",
                                     "Echo, Eva", "Foxtrot, Fay", "Golf, Gus"};
        const int ratings[] = {2450, 2210, 2105, 1980, 1875, 0, 1650};
        // Pairing numbers count from 0 in memory and from 1 in the file, where this player gets k
        // + 1.
        for (int k = 0; k < 7; ++k)
            AddPlayer(names[k], ratings[k]).SetPairingNumber(k);
        Player(0).SetTitle(TITLE_GM);
        Player(0).SetFederation("NED");
        Player(0).SetId("123456789");
        Player(0).SetSex('F');
        Player(0).m_BirthDate = CDate(1990, 3, 1);
        Player(1).SetTitle(TITLE_WIM);
        Player(1).SetFederation("GER");
        // An id of four digits comes back from the file padded on the left to nine characters.
        Player(1).SetId("4711");
        Player(1).SetSex('M');
        Player(1).m_BirthDate.SetYear(1985);
        Player(2).SetSex('X');
        Player(2).SetFlags("i");
        Player(3).SetRatingNonFide(true);
        Player(3).SetSex('M');
        Player(4).SetSex('F');
        // Rounds count from 0 here, so this is round 5, which is not yet paired.
        Player(6).SetAbsent(4, true);
        Player(6).SetInitialColor(COLOR_BLACK);

        // Round 1: the last game unrated; Golf gets the pairing-allocated bye.
        Game(0, 5, 0, 1, RESULT_WIN);
        Game(0, 6, 2, 3, RESULT_DRAW);
        Game(0, 7, 4, 5, RESULT_LOSS, GAME_UNRATED);
        Bye(0, 6, GAME_PAB, PAB_SCORE_WIN);
        Player(6).SetFloat(0, FLOAT_DOWN);
        // Round 2: a forfeit win of white at table 7; Foxtrot took a half-point bye.
        Game(1, 5, 0, 2, RESULT_DRAW);
        Game(1, 6, 6, 1, RESULT_LOSS);
        Game(1, 7, 3, 4, RESULT_WIN, GAME_FORFEIT);
        Player(4).SetFloat(1, FLOAT_UP);
        Bye(1, 5, GAME_BYE, RESULT_DRAW);
        Player(5).SetPairable(1, false);
        // Round 3: one result in, one game pending, one adjourned; Delta got the bye.
        Game(2, 5, 0, 6, RESULT_WIN);
        // Pairs the two without a result, which leaves the game pending. The table has to be set
        // separately, since Game would enter a result as well.
        Player(1).PairBoth(2, COLOR_WHITE, Player(2));
        SetTables(2, 6, 1, 2);
        Game(2, 7, 4, 5, RESULT_DRAW, GAME_ADJOURNED);
        Bye(2, 3, GAME_PAB, PAB_SCORE_WIN);
    }

    // Thirteen teams of four boards over 52 rounds, 50 of them paired and dated, with every
    // kind of round and every tournament option away from its default.
    void BuildRichTeamTournament()
    {
        g_TeamTournament = 1;
        // Four boards give results from 0 to 8, because match results are counted in half points.
        g_BoardsPerMatch = 4;
        g_RoundCount = 52;
        g_RoundsPaired = 50;
        g_CurrentRound = 49;
        g_SpareFileValue = 7;
        const int teams = 13;
        for (int k = 0; k < teams; ++k) {
            CPlayer& team = AddPlayer("Team " + std::to_string(k + 1) + " Chess Club", k % 4 == 1 ? 0 : 2300 - 37 * k);
            // 5 and 13 have no common factor, so the thirteen teams get thirteen different
            // numbers: 0, 5, 10, 2, 7 and so on. List order and pairing order differ, and a reader
            // that mixed them up would be noticed.
            team.SetPairingNumber(k * 5 % teams);
            team.SetInitialColor(k % 2 ? COLOR_BLACK : COLOR_WHITE);
            team.SetSex(k % 3 == 0 ? 'F' : 'M');
        }
        // Ids of nine digits do not come from the player line alone: they are written again in a
        // LONGRATINGID tag. The four digits of Player(3) stay without one.
        Player(0).SetId("123456789");
        Player(5).SetId("987654321");
        Player(3).SetId("4711");
        Player(2).SetRatingNonFide(true);
        Player(2).SetTitle(TITLE_IM);
        Player(6).SetTitle(TITLE_WFM);
        Player(6).SetFederation("ENG");
        Player(7).m_BirthDate = CDate(2001, 12, 31);
        Player(8).m_BirthDate.SetYear(1999);
        Player(9).SetFlags("wi");
        Player(12).SetWithdrawn(1);
        for (const int team : {3, 4})
            for (const int r : {50, 51})
                Player(team).SetAbsent(r, true);

        // Six matches a round use tables 98 to 103, so the tables of each round cross from two
        // digits to three, where the file needs characters beyond the digits.
        tournament.m_FirstTable = 98;
        for (int r = 0; r < g_RoundsPaired; ++r) {
            // Circle method over the 13 teams and one empty seat: the team facing it sits out.
            std::vector<int> seats{teams};
            // Seat 0 stays empty while the teams move on by one each round. In round 0 seat 13
            // holds team 12, and in round 1 it holds team 0.
            for (int k = 0; k < teams; ++k)
                seats.push_back((k + r) % teams);
            int table = tournament.m_FirstTable;
            for (int k = 0; k < 7; ++k) {
                int white = seats[k];
                int black = seats[13 - k];
                // Every second round changes the colours, so a team is not tied to one colour by
                // its seat.
                if (r % 2)
                    std::swap(white, black);
                // The empty seat is seat 0, so the team without opponent turns up at k = 0. The
                // six matches follow with k - 1 running from 0 to 5, the range that Match expects.
                if (white == teams || black == teams)
                    SitOut(r, white == teams ? black : white);
                else
                    Match(r, table++, white, black, k - 1);
            }
            // Months of 28 days keep every date valid, February included. The last paired round, r
            // = 49, falls on day 1 + 21 of month 1 + 1, which is 22 February.
            tournament.SetRoundDate(r, 2026, 1 + r / 28, 1 + r % 28);
        }

        std::strcpy(tournament.m_Name, "Club Team Championship");
        std::strcpy(tournament.m_ChiefArbiter, "C. Chief");
        std::strcpy(tournament.m_DeputyArbiters, "D. Deputy; E. Deputy");
        std::strcpy(tournament.m_City, "Harbourtown");
        std::strcpy(tournament.m_Federation, "BEL");
        std::strcpy(tournament.m_TimeControl, "40/120, 30 min");
        std::strcpy(tournament.m_WebPath, "/srv/web/club");
        std::strcpy(tournament.m_WebCss, "club.css");
        std::strcpy(tournament.m_WebLanguage, "Nederlands");
        std::strcpy(tournament.m_TablePrefix, "T");
        tournament.m_StartDate = CDate(2026, 1, 1);
        tournament.m_EndDate = CDate(2026, 2, 28);
        tournament.m_ScoringSystem = SCORING_3_1_0;
        tournament.m_PabScore = PAB_SCORE_DRAW;
        tournament.m_FirstColor = FIRST_COLOR_WHITE;
        tournament.m_StrictFide = 0;
        tournament.SetPairingAlgorithm(PAIRINGALGO_WEIGHTED_MATCHING);
        tournament.m_DoubleRounded = 1;
        tournament.m_BakuAcceleration = 1;
        // The split player exists only to mark a place in the list. It belongs to the tournament
        // through the unique_ptr and is no entry of g_Players, hence the number -1.
        tournament.m_pBakuSplitPlayer = std::make_unique<CPlayer>(-1, &tournament, 2150, TITLE_FM, "Split line");
        tournament.m_WebStartPage = 2;
        tournament.m_WebCrossTableSize = 3;
        tournament.m_WebPicture = 1;
        tournament.m_WebLinkId = 1;
        tournament.m_WebFlags = 0;
        tournament.m_WebFemales = 0;
        g_ForbiddenPairCount = 3;
        const int forbidden[3][2] = {{1, 2}, {4, 13}, {7, 9}};
        // Copies three rows into the front of the larger table; g_ForbiddenPairCount says how many
        // of its rows count.
        std::memcpy(tournament.m_ForbiddenPairs, forbidden, sizeof forbidden);
        // Contains 12, the highest code a ranking position may have. The zeros stand for unused
        // positions.
        const int order[RANKING_ORDER_SIZE] = {3, 1, 7, 2, 12, 0, 0, 0, 0, 0, 0, 0};
        std::copy(std::begin(order), std::end(order), g_RankingOrder);
    }

    // The team without opponent in round r, by turns a pairing-allocated bye or a bye given
    // before pairing worth a win, a draw or nothing (then also registered absent).
    void SitOut(int r, int team)
    {
        // Results are half points of four boards, so 4 is a draw, 8 a win and 0 nothing. Byes
        // given before pairing also make the team unpairable for the round; the pairing-allocated
        // bye in the default branch does not.
        switch (r % 5) {
        case 1:
            Bye(r, team, GAME_BYE, 4);
            Player(team).SetPairable(r, false);
            break;
        case 2:
            Bye(r, team, GAME_BYE, 0);
            Player(team).SetPairable(r, false);
            Player(team).SetFloat(r, FLOAT_NONE);
            Player(team).SetAbsent(r, team != 12);
            break;
        case 3:
            Bye(r, team, GAME_BYE, 8);
            Player(team).SetPairable(r, false);
            break;
        default:
            Bye(r, team, GAME_PAB, 8);
        }
    }

    // The k-th match of round r: a forfeit, an unrated match, or board points that cycle 0..8;
    // in the current round the first match is still pending and the second adjourned.
    void Match(int r, int table, int white, int black, int k)
    {
        // The two special matches of the current round are handled first and return, so the rules
        // for forfeits and unrated matches below cannot change them.
        if (r == g_CurrentRound && k == 0) {
            Player(white).PairBoth(r, COLOR_WHITE, Player(black));
            SetTables(r, table, white, black);
            return;
        }
        if (r == g_CurrentRound && k == 1) {
            Game(r, table, white, black, 4, GAME_ADJOURNED);
            return;
        }
        if (k == 1 && r % 7 == 3) {
            Game(r, table, white, black, 8, GAME_FORFEIT);
            Player(black).SetFloat(r, FLOAT_NONE);
            return;
        }
        // The formula spreads the results over 0 to 8. For r = 5 and k = 2 it gives (35 + 6) % 9 =
        // 5, and because 5 % 7 is 5 that match is also unrated.
        Game(r, table, white, black, (r * 7 + k * 3) % 9, k == 2 && r % 7 == 5 ? GAME_UNRATED : GAME_NORMAL);
    }

    // Both sides must carry the same table. The reader uses the table to bring the two players of
    // a forfeit together again, since their lines alone do not name the opponent.
    void SetTables(int r, int table, int white, int black)
    {
        Player(white).SetTable(r, table);
        Player(black).SetTable(r, table);
    }

    // The result is seen from white; Play is given both players and enters the game for them.
    // Tables follow in a second step, so tests that need no tables can call Play alone.
    void Game(int r, int table, int white, int black, int whiteResult, int type = GAME_NORMAL)
    {
        Play(r, white, black, whiteResult, type);
        SetTables(r, table, white, black);
    }

};

// The lines of a file with their line ends (CR LF or LF) cut off.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines = SplitLines(text);
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    return lines;
}

// The text with line k (0-based) replaced; the line ends stay as they were.
std::string WithLine(const std::string& text, std::size_t k, const std::string& replacement)
{
    // The line k must exist. Every line is joined again with LF, so a text without a final line
    // end gains one, and the replaced line gets back the CR it had.
    std::vector<std::string> lines = SplitLines(text);
    const bool crlf = !lines[k].empty() && lines[k].back() == '\r';
    lines[k] = replacement + (crlf ? "\r" : "");
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\n";
    return joined;
}

std::string WithoutLinesStarting(const std::string& text, const std::string& start)
{
    std::string kept;
    // rfind with position 0 looks at the start of the line only, so a tag name further inside a
    // line does not remove it.
    for (const std::string& line : SplitLines(text))
        if (line.rfind(start, 0) != 0)
            kept += line + "\n";
    return kept;
}

// The first count lines of a text, each ended by CR LF.
std::string FirstLines(const std::string& text, std::size_t count)
{
    std::string first;
    for (std::size_t k = 0; k < count; ++k)
        first += Lines(text)[k] + "\r\n";
    return first;
}

// Finds a line by its whole content, without its line end. The line has to occur in the text:
// otherwise the result is the number of lines, which is no index for WithLine.
std::size_t LineIndexOf(const std::string& text, const std::string& line)
{
    const std::vector<std::string> lines = Lines(text);
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// The line after this one holds the ranking order, which is how the tests find it.
const std::string kTournamentDataMarker =
    "$Additional tournament data for Vantrel for Windows -- do not remove this line";

// Column where the first round starts in a player line; each round then takes kBlockWidth columns.
// Within a block the float is at offset 1, the table at 2 and 3, the colour at 4, the result at 5
// and the opponent from 6 on. A line with 52 rounds is 65 + 52 * 11 = 637 characters long.
constexpr std::size_t kRoundBlock = 65;
constexpr std::size_t kBlockWidth = 11;

// Records without a sex letter are written with a blank, which reads back as male.
std::string WithSexLetters(const std::string& text)
{
    // The pattern is a line that starts with a blank sex followed by a birth date without day and
    // month. Records with a sex letter or a full date are left alone.
    return Replaced(text, "\n  ..-..-", "\nM ..-..-");
}

TEST_F(TournamentFileTest, WritesTheSmallTournamentAsItsGoldenFile)
{
    BuildSmallTournament();
    EXPECT_EQ(tournament.WriteTournamentFile(), ReadQvtFixture("small.qvt"));
}

TEST_F(TournamentFileTest, ReadsTheSmallTournamentBack)
{
    // Has to exist before the file is loaded, because it collects the messages shown from then on.
    // An empty list below means the file was read without complaint.
    const CMessageRecorder recorder;
    const std::string golden = ReadQvtFixture("small.qvt");
    // The result equals the size only if the reader got to the end of the file, tags included.
    EXPECT_EQ(Load(golden), golden.size());
    EXPECT_TRUE(recorder.Messages().empty());

    EXPECT_EQ(g_PlayerCount, 7);
    EXPECT_EQ(g_RoundCount, 5);
    EXPECT_EQ(g_CurrentRound, 2);
    EXPECT_EQ(g_RoundsPaired, 3);
    EXPECT_STREQ(tournament.m_Name, "Spring Open");
    EXPECT_STREQ(tournament.m_ChiefArbiter, "A. Arbiter");
    EXPECT_STREQ(tournament.m_TimeControl, "90 min + 30 s");
    EXPECT_EQ(tournament.m_StartDate, CDate(2026, 3, 1));
    EXPECT_FALSE(tournament.m_EndDate.IsSet()) << "a year-only date is written as a bare $";
    EXPECT_EQ(tournament.m_FirstTable, 5);
    EXPECT_EQ(g_ForbiddenPairCount, 1);
    // Asked in the opposite order of the stored pair 3 and 6, so the check also shows that the
    // order of the two does not matter.
    EXPECT_TRUE(tournament.IsForbiddenPair(Player(5), Player(2)));
    EXPECT_EQ(tournament.GetRoundDate(1), CDate(2026, 3, 2));
    EXPECT_FALSE(tournament.HasRoundDate(2));
    EXPECT_EQ(g_RankingOrder[3], 4);
    EXPECT_EQ(g_RankingOrder[4], 0);

    EXPECT_STREQ(Player(0).GetId(), "123456789");
    EXPECT_EQ(Player(0).GetTitle(), TITLE_GM);
    EXPECT_EQ(Player(0).m_BirthDate, CDate(1990, 3, 1));
    EXPECT_STREQ(Player(1).GetId(), "     4711");
    EXPECT_EQ(Player(1).GetTitle(), TITLE_WIM);
    EXPECT_EQ(Player(1).m_BirthDate.GetKind(), DATE_YEAR);
    EXPECT_EQ(Player(2).GetSex(), SEX_NONBINARY);
    EXPECT_STREQ(Player(2).GetFlags(), "i");
    EXPECT_TRUE(Player(3).IsRatingNonFide());
    EXPECT_EQ(Player(5).GetSex(), SEX_MALE) << "a record without sex letter reads back as male";
    EXPECT_EQ(Player(6).GetInitialColor(), COLOR_BLACK);
    EXPECT_TRUE(Player(6).IsAbsent(4));

    // The forfeit of round 2 is restored from its table and the FFINFO tag.
    EXPECT_EQ(Player(3).GetOpponent(1), &Player(4));
    EXPECT_EQ(Player(4).GetOpponent(1), &Player(3));
    EXPECT_EQ(Player(3).GetColor(1), COLOR_WHITE);
    EXPECT_EQ(Player(4).GetColor(1), COLOR_BLACK);
    EXPECT_EQ(Player(4).GetGameType(1), GAME_FORFEIT);
    // The file's tag tells who had which colour, and the loss of black is the other side of
    // white's forfeit win.
    EXPECT_EQ(Player(4).GetResultCode(1), RESULT_LOSS);
    EXPECT_EQ(Player(6).GetGameType(0), GAME_PAB);
    EXPECT_EQ(Player(3).GetGameType(2), GAME_PAB);
    EXPECT_EQ(Player(5).GetGameType(1), GAME_BYE);
    EXPECT_EQ(Player(5).GetResultCode(1), RESULT_DRAW);
    EXPECT_FALSE(Player(5).CanBePaired(1));
    EXPECT_EQ(Player(4).GetGameType(0), GAME_UNRATED);
    EXPECT_EQ(Player(5).GetGameType(0), GAME_UNRATED);
    // The pending game was written as two wins and reads back unplayed.
    EXPECT_EQ(Player(1).GetOpponent(2), &Player(2));
    EXPECT_EQ(Player(1).GetGameType(2), GAME_NONE);
    EXPECT_EQ(Player(2).GetGameType(2), GAME_NONE);
    EXPECT_EQ(Player(4).GetGameType(2), GAME_ADJOURNED);
    EXPECT_EQ(Player(0).GetGameType(3), GAME_NONE);
    EXPECT_EQ(Player(0).GetFloat(3), FLOAT_DOWN);
    EXPECT_EQ(Player(0).GetOpponent(3), nullptr);

    // Writing what was read must give the file again, except for the blank sex letters, which have
    // become M by reading.
    EXPECT_EQ(tournament.WriteTournamentFile(), WithSexLetters(golden));
}

TEST_F(TournamentFileTest, ReadsLfLineEndsLikeCrLf)
{
    const std::string golden = ReadQvtFixture("small.qvt");
    // Only the reading side accepts bare LF. The text written afterwards is compared with the CR
    // LF original, so the writer does not take over the line ends it met.
    Load(Replaced(golden, "\r\n", "\n"));
    EXPECT_EQ(tournament.WriteTournamentFile(), WithSexLetters(golden));
}

TEST_F(TournamentFileTest, PairingAllocatedByeWithoutItsTagReadsAsAByeBeforePairing)
{
    Load(WithoutLinesStarting(ReadQvtFixture("small.qvt"), "[PABINFO"));
    // The player line is the same for both kinds of bye; the PABINFO tag makes the difference.
    // Without it the points stay, but the player also counts as not available for pairing.
    EXPECT_EQ(Player(6).GetGameType(0), GAME_BYE);
    EXPECT_FALSE(Player(6).CanBePaired(0));
    EXPECT_EQ(Player(6).GetResultCode(0), RESULT_WIN);
}

TEST_F(TournamentFileTest, ForfeitWithoutItsTagKeepsThePairButNotTheColours)
{
    Load(WithoutLinesStarting(ReadQvtFixture("small.qvt"), "[FFINFO"));
    EXPECT_EQ(Player(3).GetOpponent(1), &Player(4));
    // The tag would name white and black. Without it the reader can only go by the common table
    // and takes the players in list order.
    EXPECT_EQ(Player(3).GetColor(1), COLOR_WHITE) << "the first in list order becomes white";
    EXPECT_EQ(Player(3).GetGameType(1), GAME_FORFEIT);
}

// What a round of a player looks like, for comparing a tournament before and after a file.
struct sRoundState {
    // The opponent is stored as a list position and not as a pointer, so that states taken before
    // and after loading can be compared. -1 stands for no opponent.
    int type, result, opponent, color, table, floatCode;
    bool operator==(const sRoundState&) const = default;
};

std::vector<sRoundState> RoundStates()
{
    std::vector<sRoundState> states;
    // Slot 0 of g_Players is passed over. Slot 1 is the first player, the one the tests call
    // Player(0).
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& p = *g_Players[slot];
        for (int r = 0; r < g_RoundCount; ++r) {
            const CPlayer* const opponent = p.GetOpponent(r);
            // A pending pairing holds no result yet; its byte carries nothing.
            const bool pending = p.GetGameType(r) == GAME_NONE && opponent != nullptr;
            // The result of a pending game is set to -1 on both sides of the comparison, so a
            // leftover value there cannot make two equal rounds look different.
            states.push_back({p.GetGameType(r), pending ? -1 : p.GetResultCode(r),
                              opponent ? opponent->GetListPosition() : -1, p.GetColor(r), p.GetTable(r),
                              p.GetFloat(r)});
        }
    }
    return states;
}

TEST_F(TournamentFileTest, RichTeamTournamentSurvivesWriteReadWrite)
{
    BuildRichTeamTournament();
    // Taken before the tournament is written and before Load resets it; later there would be
    // nothing left to compare with.
    const std::vector<sRoundState> before = RoundStates();
    const std::string first = tournament.WriteTournamentFile();

    const std::vector<std::string> lines = Lines(first);
    EXPECT_EQ(lines[1].size(), kRoundBlock + 52 * kBlockWidth);
    // More than 512 characters makes sure that neither this line nor the date line below depends
    // on a line buffer of that size. Fifty dates of ten characters with their separators come to
    // about 550.
    EXPECT_GT(lines[1].size(), 512u);
    const auto dates = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("[RNDDATES", 0) == 0; });
    ASSERT_NE(dates, lines.end());
    EXPECT_GT(dates->size(), 512u);
    // The tag names the player by list number from 1, so Player(5) is 6. This tag ends with LF
    // alone and the next one with CR LF; both line ends are checked as part of the format.
    EXPECT_NE(first.find("[LONGRATINGID \"6;987654321\"]\n"), std::string::npos);
    EXPECT_NE(first.find("[BAKUACCELSPLIT \"2150;FM;Split line\"]\r\n"), std::string::npos);

    const CMessageRecorder recorder;
    EXPECT_EQ(Load(first), first.size());
    EXPECT_TRUE(recorder.Messages().empty());
    // No blank sex letters have to be allowed for here, since every team was given a sex, so the
    // second text must equal the first byte for byte.
    EXPECT_EQ(tournament.WriteTournamentFile(), first);
    EXPECT_TRUE(RoundStates() == before);

    EXPECT_EQ(g_TeamTournament, 1);
    EXPECT_EQ(g_BoardsPerMatch, 4);
    EXPECT_EQ(g_SpareFileValue, 7);
    EXPECT_STREQ(Player(0).GetId(), "123456789");
    EXPECT_TRUE(Player(12).IsWithdrawn());
    EXPECT_TRUE(Player(3).IsAbsent(51));
    // The last paired round is r = 49, with the date 1 + 49 % 28 = 22 in month 1 + 49 / 28 = 2.
    EXPECT_EQ(tournament.GetRoundDate(49), CDate(2026, 2, 22));
    EXPECT_EQ(tournament.m_WebCrossTableSize, 3);
    EXPECT_EQ(tournament.m_PabScore, PAB_SCORE_DRAW);
    EXPECT_EQ(g_RankingOrder[4], 12);
}

// Forfeits whose pairing was taken back (or that came without opponent from a TRF file):
// no opponent and no table. They stay forfeits, apart, and are no byes.
TEST_F(TournamentFileTest, ForfeitsWithoutOpponentStayForfeitsAndApart)
{
    // The same course is run for single players and for teams, because results are coded
    // differently: a full win is RESULT_WIN for a player and 4 half points for a team with two
    // boards.
    for (const int team : {0, 1}) {
        SCOPED_TRACE(team ? "team" : "individual");
        ResetTournament();
        g_TeamTournament = team;
        g_BoardsPerMatch = 2;
        g_RoundCount = 3;
        g_RoundsPaired = 2;
        g_CurrentRound = 1;
        for (const char* name : {"Gambit Town", "Falcon Chess", "Rook Rovers", "Pawn Storm"})
            AddPlayer(name).SetSex('M');
        const int win = team ? 4 : RESULT_WIN;
        Play(0, 0, 1, win);
        Play(0, 2, 3, 0);
        for (int k = 0; k < 4; ++k)
            Player(k).SetTable(0, 1 + k / 2);
        // Round 2: the first pair's forfeit taken back, the second pair's kept.
        Bye(1, 0, GAME_FORFEIT, 0);
        Bye(1, 1, GAME_FORFEIT, win);
        Play(1, 2, 3, win, GAME_FORFEIT);
        Player(2).SetTable(1, 1);
        Player(3).SetTable(1, 1);
        for (int k = 0; k < 4; ++k)
            Player(k).SetFloat(1, k == 1 || k == 2 ? FLOAT_DOWN : FLOAT_NONE);
        const std::vector<sRoundState> before = RoundStates();

        const std::string text = tournament.WriteTournamentFile();
        // The four numbers are round, table, white and black, with players counted from 1 and 0
        // for whatever is absent. The two single forfeits get a tag each, while the complete pair
        // shares the tag "2;1;3;4".
        EXPECT_NE(text.find("[FFINFO \"2;0;1;0\"]\n"), std::string::npos);
        EXPECT_NE(text.find("[FFINFO \"2;0;2;0\"]\n"), std::string::npos);
        EXPECT_NE(text.find("[FFINFO \"2;1;3;4\"]\n"), std::string::npos);
        Load(text);
        EXPECT_TRUE(RoundStates() == before);
        // A forfeit leaves the player available for pairing, which a bye given before pairing does
        // not.
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(Player(k).CanBePaired(1)) << k;
        EXPECT_EQ(tournament.WriteTournamentFile(), text);

        // Without their tags (as older files have them) they read as byes given before pairing.
        Load(WithoutLinesStarting(text, "[FFINFO \"2;0;"));
        // The shortened start "2;0;" removed both tags with table 0 and left the tag of the
        // complete pair. The points survive the change of type.
        EXPECT_EQ(Player(1).GetGameType(1), GAME_BYE);
        EXPECT_FALSE(Player(1).CanBePaired(1));
        EXPECT_EQ(Player(1).GetResultCode(1), win);
    }
}

TEST_F(TournamentFileTest, TeamBoardPointsAreLettersFromA)
{
    g_TeamTournament = 1;
    g_RoundCount = 1;
    g_RoundsPaired = 1;
    AddPlayer("Home");
    AddPlayer("Away");
    Play(0, 0, 1, 5);
    const std::string text = tournament.WriteTournamentFile();
    // A stands for 0, so 5 half points are F. The opponent gets the remaining 3 of the 8, which is
    // D.
    EXPECT_EQ(Lines(text)[1][kRoundBlock + 5], 'F');
    EXPECT_EQ(Lines(text)[2][kRoundBlock + 5], 'D');
    Load(text);
    EXPECT_EQ(Player(0).GetResultCode(0), 5);
    // GetResultCode gives the board points as stored, while GetResult reduces them to a win, a
    // draw or a loss: 5 of 8 is a win.
    EXPECT_EQ(Player(0).GetResult(0), RESULT_WIN);
    EXPECT_EQ(Player(1).GetResultCode(0), 3);
}

TEST_F(TournamentFileTest, PendingTeamMatchStaysPending)
{
    g_TeamTournament = 1;
    g_RoundCount = 2;
    g_RoundsPaired = 1;
    AddPlayer("Home");
    AddPlayer("Away");
    Player(0).PairBoth(0, COLOR_WHITE, Player(1));
    // In a team match the value 2 could also be a real result of 2 half points. The file has to
    // keep the two apart, or the pending match would come back as played.
    ASSERT_EQ(Player(0).GetResultCode(0), 2) << "the pairing leaves byte 2 in team tournaments too";
    Load(tournament.WriteTournamentFile());
    EXPECT_EQ(Player(0).GetGameType(0), GAME_NONE);
    EXPECT_EQ(Player(1).GetGameType(0), GAME_NONE);
    EXPECT_EQ(Player(0).GetOpponent(0), &Player(1));
    EXPECT_EQ(Player(0).Score(1), 0);
}

TEST_F(TournamentFileTest, OlderLayoutsLoadWithTheDefaultsOfWhatIsMissing)
{
    // Three stages of the format: the basic part alone, with tournament data, and with player data
    // as well. What they have in common is checked in the loop, and what each stage adds is
    // checked after it.
    for (const char* name : {"legacy_basic.qvt", "legacy_tournament_data.qvt", "legacy_player_data.qvt"}) {
        SCOPED_TRACE(name);
        const std::string text = ReadQvtFixture(name);
        EXPECT_EQ(Load(text), text.size());
        EXPECT_EQ(g_PlayerCount, 3);
        EXPECT_EQ(g_RoundCount, 2);
        EXPECT_EQ(g_CurrentRound, 1);
        EXPECT_EQ(g_RoundsPaired, 1);
        EXPECT_STREQ(tournament.m_Name, "Old Club Cup");
        EXPECT_STREQ(Player(1).GetName(), "Berg, Bob");
        EXPECT_EQ(Player(0).GetOpponent(0), &Player(1));
        EXPECT_EQ(Player(0).GetGameType(0), GAME_NORMAL);
        EXPECT_EQ(Player(1).GetResultCode(0), RESULT_LOSS);
        EXPECT_EQ(Player(2).GetGameType(0), GAME_BYE) << "without PABINFO a bye reads as given before pairing";
        EXPECT_EQ(Player(2).GetInitialColor(), COLOR_BLACK);
        EXPECT_EQ(Player(0).GetGameType(1), GAME_NONE);
        EXPECT_EQ(tournament.m_StrictFide, 1);
        EXPECT_EQ(tournament.GetPairingAlgorithm(), PAIRINGALGO_BBPPAIRINGS);
        EXPECT_STREQ(tournament.m_TimeControl, "");
        EXPECT_EQ(g_TeamTournament, 0);
    }

    Load(ReadQvtFixture("legacy_basic.qvt"));
    // A file without a ranking line clears the order instead of leaving the default set by the
    // reset.
    EXPECT_TRUE(std::all_of(std::begin(g_RankingOrder), std::end(g_RankingOrder), [](int c) { return c == 0; }));
    EXPECT_STREQ(tournament.m_ChiefArbiter, "");
    EXPECT_TRUE(Player(2).IsWithdrawn());
    // Without player data the sex stays unknown. This is not the same as a blank in a player data
    // line, which reads as male.
    EXPECT_EQ(Player(0).GetSex(), '\0');

    Load(ReadQvtFixture("legacy_tournament_data.qvt"));
    EXPECT_EQ(g_RankingOrder[2], 3);
    EXPECT_EQ(g_RankingOrder[3], 0);
    EXPECT_STREQ(tournament.m_ChiefArbiter, "B. Chief");
    EXPECT_STREQ(tournament.m_Federation, "AUT");
    EXPECT_EQ(tournament.m_StartDate, CDate(2019, 10, 5));
    EXPECT_EQ(tournament.m_EndDate, CDate(2019, 10, 6));
    EXPECT_TRUE(Player(2).IsWithdrawn());

    Load(ReadQvtFixture("legacy_player_data.qvt"));
    EXPECT_EQ(Player(0).GetSex(), SEX_FEMALE);
    EXPECT_EQ(Player(0).m_BirthDate, CDate(1960, 2, 2));
    EXPECT_STREQ(Player(0).GetFlags(), "x");
    EXPECT_EQ(Player(1).GetSex(), SEX_MALE);
    EXPECT_EQ(Player(1).m_BirthDate.GetYear(), 1970);
    EXPECT_TRUE(Player(1).IsAbsent(1));
    EXPECT_EQ(Player(2).GetSex(), SEX_NONBINARY);
    EXPECT_FALSE(Player(2).IsWithdrawn()) << "a list of absent rounds replaces the withdrawal";
    // Both rounds of this player are listed one by one, so the absences remain although the
    // withdrawal itself is gone.
    EXPECT_TRUE(Player(2).IsAbsent(0) && Player(2).IsAbsent(1));
}

// The basic part ends with the team line (older files stop there or after the two values
// behind it); everything later keeps its default.
TEST_F(TournamentFileTest, FileEndingAfterTheBasicPartKeepsTheDefaults)
{
    const std::string golden = ReadQvtFixture("small.qvt");
    // The first line, 7 player lines, the name, the counts, one forbidden pair, one more line and
    // the team line make 13. With 15 the two values behind the team line are included.
    for (const std::size_t count : {13, 15}) {
        SCOPED_TRACE(count);
        const std::string basic = FirstLines(golden, count);
        const CMessageRecorder recorder;
        EXPECT_EQ(Load(basic), basic.size());
        EXPECT_TRUE(recorder.Messages().empty());
        EXPECT_EQ(g_PlayerCount, 7);
        EXPECT_STREQ(tournament.m_Name, "Spring Open");
        EXPECT_EQ(tournament.m_FirstTable, 5);
        EXPECT_EQ(g_ForbiddenPairCount, 1);
        EXPECT_EQ(g_BoardsPerMatch, 4);
        EXPECT_STREQ(tournament.m_ChiefArbiter, "");
        EXPECT_FALSE(tournament.m_StartDate.IsSet());
        EXPECT_TRUE(std::all_of(std::begin(g_RankingOrder), std::end(g_RankingOrder), [](int c) { return c == 0; }));
        EXPECT_EQ(Player(3).GetOpponent(1), &Player(4)) << "the forfeit is paired by its table";
    }
}

// The text with the characters at a column of a player line replaced.
std::string WithColumns(const std::string& text, int player, std::size_t column, const std::string& replacement)
{
    std::string line = Lines(text)[static_cast<std::size_t>(player) + 1];
    // Overwrites as many characters as the replacement has, so all later columns stay where they
    // are. The line must be long enough to contain the column.
    line.replace(column, replacement.size(), replacement);
    return WithLine(text, static_cast<std::size_t>(player) + 1, line);
}

std::size_t BlockColumn(int r, std::size_t offset)
{
    // For the second round, r = 1, the result at offset 5 is in column 65 + 11 + 5 = 81.
    return kRoundBlock + static_cast<std::size_t>(r) * kBlockWidth + offset;
}

// Whatever a file held, the loaded state keeps every limit the rest of the program relies on.
void ExpectWithinLimits()
{
    EXPECT_GE(g_PlayerCount, 0);
    EXPECT_LE(g_PlayerCount, MAX_PLAYERS);
    EXPECT_GE(g_RoundCount, 1);
    EXPECT_LE(g_RoundCount, MAX_ROUNDS);
    EXPECT_GE(g_CurrentRound, 0);
    // The current round may equal the number of rounds, although rounds are otherwise counted from
    // 0.
    EXPECT_LE(g_CurrentRound, g_RoundCount);
    EXPECT_GE(g_RoundsPaired, 0);
    EXPECT_LE(g_RoundsPaired, g_RoundCount);
    EXPECT_GE(g_ForbiddenPairCount, 0);
    EXPECT_LE(g_ForbiddenPairCount, MAX_FORBIDDEN_PAIRS);
    EXPECT_GE(g_BoardsPerMatch, 1);
    EXPECT_LE(g_BoardsPerMatch, MAX_BOARDS_PER_MATCH);
    for (const int code : g_RankingOrder) {
        EXPECT_GE(code, 0);
        EXPECT_LE(code, RANKING_ORDER_SIZE);
    }
    // As many numbers as players, each in range and none twice, means that every pairing number is
    // used exactly once.
    std::vector<bool> numbers(static_cast<std::size_t>(g_PlayerCount), false);
    // Team results may go up to all board points of a match, single results only up to a win.
    const int maxResult = g_TeamTournament ? TeamMaxBoardPoints() : RESULT_WIN;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        const int number = player.GetPairingNumber();
        // Fatal, because the number is used as an index on the next line.
        ASSERT_TRUE(number >= 0 && number < g_PlayerCount && !numbers[number]) << "pairing number " << number;
        numbers[number] = true;
        for (int r = 0; r < g_RoundCount; ++r) {
            const int opponent = player.GetOpponentIndex(r);
            // Slots count from 1 and opponent indexes from 0, so a player's own index is slot - 1.
            // Nobody may be paired with himself.
            EXPECT_TRUE(opponent == NO_OPPONENT || (opponent >= 0 && opponent < g_PlayerCount && opponent != slot - 1));
            EXPECT_GE(player.GetResultCode(r), 0);
            EXPECT_LE(player.GetResultCode(r), maxResult);
            EXPECT_GE(player.GetTable(r), 0);
        }
    }
}

TEST_F(TournamentFileTest, HostileFilesLoadWithinTheLimits)
{
    const std::string golden = ReadQvtFixture("small.qvt");
    // The lines are found by their content and not by number, so the cases below stay valid if the
    // fixture gains a line.
    const std::size_t countsLine = LineIndexOf(golden, "5 0 1");
    const std::size_t teamLine = LineIndexOf(golden, "$0 4");
    const std::size_t rankingLine = LineIndexOf(golden, kTournamentDataMarker) + 1;
    const std::string playerMarker = "$Additional player data for Vantrel for Windows -- do not remove this line";
    // The first line gives players, rounds, current round, rounds paired and scoring. A value out
    // of range does not make the reader refuse the file in these cases; it is cut to the limit,
    // replaced by a default or ignored. Lambdas that look at the tournament or a player capture
    // this, the others need only globals.
    const struct {
        const char* what;
        std::string text;
        std::function<void()> check;
    } cases[] = {
        {"rounds paired 200", WithLine(golden, 0, "7 5 2 200 0"), [] { EXPECT_EQ(g_RoundsPaired, 5); }},
        {"current round 99, rounds paired negative", WithLine(golden, 0, "7 5 99 -4 0"),
         [] {
             // Each value is moved to the nearest limit: 99 becomes the 5 rounds of the file and
             // -4 becomes 0.
             EXPECT_EQ(g_CurrentRound, 5);
             EXPECT_EQ(g_RoundsPaired, 0);
         }},
        {"scoring 2", WithLine(golden, 0, "7 5 2 3 2"), [this] { EXPECT_EQ(tournament.m_ScoringSystem, SCORING_3_1_0); }},
        {"scoring -1", WithLine(golden, 0, "7 5 2 3 -1"), [this] { EXPECT_EQ(tournament.m_ScoringSystem, SCORING_3_1_0); }},
        {"scoring missing", WithLine(golden, 0, "7 5 2 3"), [this] { EXPECT_EQ(tournament.m_ScoringSystem, SCORING_1_HALF_0); }},
        {"opponent #999", WithColumns(golden, 0, BlockColumn(0, 6), "#999"), [this] { EXPECT_EQ(Player(0).GetOpponent(0), nullptr); }},
        {"opponent is the player itself", WithColumns(golden, 0, BlockColumn(0, 6), "#1  "),
         [this] { EXPECT_EQ(Player(0).GetOpponent(0), nullptr); }},
        {"result letter z in an individual tournament", WithColumns(golden, 0, BlockColumn(0, 5), "z"),
         [this] { EXPECT_EQ(Player(0).GetGameType(0), GAME_NONE); }},
        {"result letter beyond all boards of a team match", WithColumns(WithLine(golden, teamLine, "$1 4"), 0, BlockColumn(0, 5), "J"),
         [this] {
             // J stands for 9, one more than the 8 half points of four boards, so the game counts
             // as not played.
             EXPECT_EQ(g_TeamTournament, 1);
             EXPECT_EQ(Player(0).GetGameType(0), GAME_NONE);
         }},
        {"ranking value 99", WithLine(golden, rankingLine, "99 1 13 12"),
         [] {
             // 99 and 13 lie above the highest code, 12. They become 0 but keep their places, so
             // the valid codes around them do not move up.
             EXPECT_EQ(g_RankingOrder[0], 0);
             EXPECT_EQ(g_RankingOrder[1], 1);
             EXPECT_EQ(g_RankingOrder[2], 0);
             EXPECT_EQ(g_RankingOrder[3], 12);
         }},
        {"the marker as the tournament name", WithLine(golden, 8, playerMarker),
         [this] {
             // The name is cut to 63 characters. The other two checks would fail if the reader
             // took the name line for the start of the player data, because the time control and
             // the real player data would then be misread.
             EXPECT_EQ(std::strlen(tournament.m_Name), 63u);
             EXPECT_EQ(Player(0).GetSex(), SEX_FEMALE);
             EXPECT_STREQ(tournament.m_TimeControl, "90 min + 30 s");
         }},
        {"the marker as a player name", WithColumns(golden, 1, 8, "$Additional player data  "),
         [this] { EXPECT_EQ(Player(0).GetSex(), SEX_FEMALE); }},
        {"pairing number given twice", WithColumns(golden, 1, 4, "1  "),
         [this] { EXPECT_EQ(Player(1).GetPairingNumber(), 1); }},
        {"pairing number beyond the players", WithColumns(golden, 0, 4, "8  "),
         [this] { EXPECT_EQ(Player(0).GetPairingNumber(), 0); }},
        {"first table 0", WithLine(golden, countsLine, "0 0 1"), [this] { EXPECT_EQ(tournament.m_FirstTable, 1); }},
        {"first table 5000", WithLine(golden, countsLine, "5000 0 1"), [this] { EXPECT_EQ(tournament.m_FirstTable, 1); }},
        {"16 boards", WithLine(golden, teamLine, "$1 16"), [] { EXPECT_EQ(g_BoardsPerMatch, 4); }},
        {"table characters below the digits", WithColumns(golden, 0, BlockColumn(0, 2), "!!"),
         [this] { EXPECT_EQ(Player(0).GetTable(0), 0); }},
        {"withdrawn slot beyond the players", Replaced(golden, "\r\n5 0 1\r\n", "\r\n5 1 1\r\n99\r\n"),
         [this] {
             for (int k = 0; k < 7; ++k)
                 EXPECT_FALSE(Player(k).IsWithdrawn());
         }},
        {"tags naming nothing that exists",
         golden + "[LONGRATINGID \"8;123456789\"]\n[LONGRATINGID \"0;1\"]\n[LONGRATINGID \"2;12345678901\"]\n"
                  "[FFINFO \"9;5;1;2\"]\n[FFINFO \"2;7;4;4\"]\n[FFINFO \"2;6;4;5\"]\n[PABINFO \"1;1\"]\n"
                  "[PABINFO \"1;99\"]\n[UNRATEDINFO \"1;1;3\"]\n[BAKUACCELSPLIT \"x;GM;n\"]\n"
                  "[BAKUACCELSPLIT \"2000;gm;n\"]\n[RNDDATES \"" + Replaced(std::string(100, ';'), ";", "01-01-2026;") + "\"]\n",
         [this] {
             // None of the tags changes anything: list numbers 8 and 0 do not exist, and the id of
             // eleven digits is too long, so the old one stays.
             EXPECT_STREQ(Player(1).GetId(), "     4711");
             EXPECT_EQ(Player(0).GetGameType(0), GAME_NORMAL);
             // One FFINFO tag names the same player twice and another names a table where the two
             // did not meet. The forfeit keeps the colours from its valid tag.
             EXPECT_EQ(Player(3).GetColor(1), COLOR_WHITE);
             EXPECT_EQ(tournament.m_pBakuSplitPlayer, nullptr);
             // A hundred dates are offered for five rounds. The first five are taken and the rest
             // dropped.
             EXPECT_TRUE(tournament.HasRoundDate(4));
             EXPECT_FALSE(tournament.HasRoundDate(5));
         }},
        {"overlong lines and fields",
         WithLine(WithLine(golden, 8, "$" + std::string(5000, 'n')), 1, Lines(golden)[1] + std::string(10000, '#')),
         [this] {
             EXPECT_EQ(std::strlen(tournament.m_Name), 63u);
             // Ten thousand characters behind the last round are skipped with their line, and the
             // next player is still read from the correct line.
             EXPECT_EQ(Player(0).GetGameType(4), GAME_NONE);
             EXPECT_EQ(Player(1).GetListPosition(), 1);
         }},
        {"overlong absent list and flags",
         Replaced(golden, "F 01-03-1990 \"\" \"\"", "F 01-03-1990 \"" + Replaced(std::string(2000, ','), ",", "1,") + "\" \"" + std::string(600, 'f') + "\""),
         [this] {
             // Round 1 is named two thousand times; a long list has the same effect as a short
             // one, and the flags are cut to 15 characters.
             EXPECT_TRUE(Player(0).IsAbsent(0));
             EXPECT_EQ(std::strlen(Player(0).GetFlags()), 15u);
         }},
        {"forbidden pair numbers too wide for their columns", Replaced(golden, "3   against 6  ", "99999 against -5"),
         [this] {
             // The number is kept as read although no such player exists. On writing it is fitted
             // to the three columns, as 999, and the negative one becomes 0.
             EXPECT_EQ(tournament.m_ForbiddenPairs[0][0], 99999);
             EXPECT_NE(tournament.WriteTournamentFile().find("\r\n999 against 0  \r\n"), std::string::npos);
         }},
        {"a NUL byte inside a name", WithColumns(golden, 0, 10, std::string(1, '\0')),
         [this] { EXPECT_STREQ(Player(0).GetName(), "Al"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CMessageRecorder recorder;
        // 0 would mean that the file was refused, and a refused file would meet all limits without
        // testing anything.
        EXPECT_GT(Load(c.text), 0u);
        ExpectWithinLimits();
        c.check();
        // What was made of a damaged file is written and loaded once more. The writer must not
        // turn repaired values into a text that the reader complains about.
        const std::string rewritten = tournament.WriteTournamentFile();
        Load(rewritten);
        EXPECT_TRUE(recorder.Messages().empty());
        ExpectWithinLimits();
    }
}

// Shared by the cases that end between the player lines and the team line.
constexpr const char* CUT_SHORT = "Can't read the tournament file: it ends before the tournament data that follows the "
                                  "player lines (the file was cut short).";

TEST_F(TournamentFileTest, FilesBreakingTheCountsAreRefusedAndChangeNothing)
{
    const std::string golden = ReadQvtFixture("small.qvt");
    const std::size_t countsLine = LineIndexOf(golden, "5 0 1");
    std::string truncated;
    // The first line and three player lines, which is why the message speaks of 3 of 7.
    for (std::size_t k = 0; k < 4; ++k)
        truncated += Lines(golden)[k] + "\r\n";
    // Unlike the values that are cut to a limit, wrong counts make the whole file unreadable. The
    // cases go from the first line down to the counts of forbidden pairs and withdrawn players. A
    // last player line that breaks off still counts as a line, so the message is about the data
    // behind it.
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"999 players", WithLine(golden, 0, "999 5 2 3 0"), "Can't read a tournament file with 999 players (at most 300)."},
        {"negative players", WithLine(golden, 0, "-1 5 2 3 0"), "Can't read a tournament file with -1 players (at most 300)."},
        {"100 rounds", WithLine(golden, 0, "7 100 2 3 0"), "Can't read a tournament file with 100 rounds (1 to 64)."},
        {"no rounds", WithLine(golden, 0, "7 0 2 3 0"), "Can't read a tournament file with 0 rounds (1 to 64)."},
        {"no numbers", "hello\r\n",
         "Can't read the tournament file: its first line does not give the numbers of players and rounds."},
        {"empty", "", "Can't read the tournament file: its first line does not give the numbers of players and rounds."},
        {"cut within the players", truncated, "Can't read the tournament file: it ends after 3 of its 7 player lines."},
        {"cut right after the players", FirstLines(golden, 8), CUT_SHORT},
        {"cut within the last player line", FirstLines(golden, 8).substr(0, FirstLines(golden, 8).size() - 20),
         CUT_SHORT},
        {"cut after the name", FirstLines(golden, 9), CUT_SHORT},
        {"cut before the forbidden pair", FirstLines(golden, 10), CUT_SHORT},
        {"cut before the team line", FirstLines(golden, 12), CUT_SHORT},
        {"51 forbidden pairs", WithLine(golden, countsLine, "5 0 51"),
         "Can't read a tournament file with 51 forbidden pairs (at most 50)."},
        {"8 withdrawn of 7", WithLine(golden, countsLine, "5 8 1"),
         "Can't read a tournament file with 8 withdrawn players among 7 players."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CMessageRecorder recorder;
        ResetTournament();
        EXPECT_EQ(tournament.ReadTournamentFile(c.text), 0u);
        // Exactly one message may appear. A second one would mean that the reader went on after
        // the refusal.
        EXPECT_EQ(MessageTexts(recorder), std::vector<std::string>{c.message});
        EXPECT_EQ(recorder.Messages()[0].icon, platform::MessageIcon::Error);
        // From here on the state must be the one ResetTournament leaves: 9 rounds, placeholder
        // names and a ranking order that starts with 1. Reading any part of the file into the
        // tournament would show in one of them.
        EXPECT_EQ(g_PlayerCount, 0);
        EXPECT_EQ(g_RoundCount, 9);
        EXPECT_STREQ(tournament.m_Name, "");
        EXPECT_STREQ(Player(0).GetName(), "#001");
        EXPECT_EQ(g_RankingOrder[0], 1);
    }
}

TEST_F(TournamentFileTest, LinesDecodeOnTheirOwnAndShortOnesReadAsPadded)
{
    CPlayer& first = AddPlayer("First");
    CPlayer& second = AddPlayer("Second");
    g_RoundCount = 3;
    // Opponent numbers in a line are looked up in this vector, counted from 1, so "#2" is the
    // second player. All players must therefore exist before the first line is read.
    const std::vector<CPlayer*> players{&first, &second};
    const std::string line = "1   2   Short name                 1999* IM   FRA 12345678  1  B   03B0#2    v";
    // The line with its line end and the empty line behind it are consumed, 4 characters for two
    // CR LF. The text after that belongs to the next reader.
    EXPECT_EQ(first.ReadFileLine(line + "\r\n\r\nrest", players), line.size() + 4);
    EXPECT_STREQ(first.GetName(), "Short name");
    EXPECT_EQ(first.GetPairingNumber(), 1);
    EXPECT_EQ(first.GetRating(), 1999);
    EXPECT_TRUE(first.IsRatingNonFide());
    EXPECT_EQ(first.GetTitle(), TITLE_IM);
    EXPECT_STREQ(first.GetFederation(), "FRA");
    EXPECT_STREQ(first.GetId(), " 12345678");
    EXPECT_EQ(first.GetInitialColor(), COLOR_BLACK);
    EXPECT_EQ(first.GetOpponent(0), &second);
    EXPECT_EQ(first.GetTable(0), 3);
    EXPECT_EQ(first.GetResultCode(0), RESULT_LOSS);
    // The arrow of a round stands in that round's own block, so this one belongs to the second
    // round although nothing else is given for it.
    EXPECT_EQ(first.GetFloat(1), FLOAT_DOWN);
    EXPECT_EQ(first.GetGameType(1), GAME_NONE);
    EXPECT_EQ(first.GetColor(2), COLOR_NONE);
    EXPECT_EQ(first.GetOpponent(2), nullptr);

    // The line stops after the name, and every later column reads as if it were blank. An empty
    // player vector is enough, since no opponent is named.
    EXPECT_EQ(second.ReadFileLine("2   1   Bare", {}), 12u);
    EXPECT_STREQ(second.GetName(), "Bare");
    EXPECT_EQ(second.GetTitle(), TITLE_NONE);
    EXPECT_EQ(second.GetGameType(0), GAME_NONE);

    second.m_BirthDate = CDate(2000, 1, 1);
    second.ReadAdditionalFileLine("f");
    EXPECT_EQ(second.GetSex(), SEX_FEMALE);
    EXPECT_EQ(second.m_BirthDate, CDate(2000, 1, 1)) << "a line without the date leaves it";
    // An unknown sex letter reads as male. 2001 was no leap year, so the date is invalid, and
    // unlike a date that is left out it clears the one set before.
    second.ReadAdditionalFileLine("? 29-02-2001 \"1,x\" \"flags\"");
    EXPECT_EQ(second.GetSex(), SEX_MALE);
    EXPECT_FALSE(second.m_BirthDate.IsSet());
    EXPECT_FALSE(second.IsAbsent(0)) << "an absent list that does not parse is ignored";
    EXPECT_STREQ(second.GetFlags(), "flags");
}

TEST_F(TournamentFileTest, TablesFromHundredOnUseCharactersBeyondDigits)
{
    AddPlayer("One");
    AddPlayer("Two");
    g_RoundCount = 1;
    g_RoundsPaired = 1;
    Play(0, 0, 1, RESULT_WIN);
    Player(0).SetTable(0, 123);
    Player(1).SetTable(0, 123);
    const std::string text = tournament.WriteTournamentFile();
    // The first character holds the tens, 12 of them, and '0' + 12 is the less-than sign. The
    // second is the digit 3. This carries tables above 99 in two columns.
    EXPECT_EQ(Lines(text)[1].substr(kRoundBlock + 2, 2), "<3") << "12 is written as '0' + 12";
    Load(text);
    EXPECT_EQ(Player(0).GetTable(0), 123);
}

TEST_F(TournamentFileTest, DateLinesNeedTheFullFixedForm)
{
    const std::string golden = ReadQvtFixture("small.qvt");
    const std::size_t startLine = LineIndexOf(golden, "$01-03-2026");
    // The form is two digits, two digits and four digits, separated by hyphens or slashes. Points,
    // single digits and days that do not exist leave the date unset.
    const struct {
        const char* line;
        CDate expected;
    } cases[] = {
        {"$01-03-2026", CDate(2026, 3, 1)},
        {"$01/03/2026", CDate(2026, 3, 1)},
        {"$1-3-2026", CDate()},
        {"$31-02-2026", CDate()},
        {"$01.03.2026", CDate()},
        {"$", CDate()},
    };
    for (const auto& c : cases) {
        Load(WithLine(golden, startLine, c.line));
        // An unset date has no value worth comparing, so the kind is checked first and the date
        // only where one is expected.
        EXPECT_EQ(tournament.m_StartDate.GetKind(), c.expected.GetKind()) << c.line;
        if (c.expected.IsSet()) {
            EXPECT_EQ(tournament.m_StartDate, c.expected) << c.line;
        }
    }
}

TEST_F(TournamentFileTest, RankingOrderLineTakesDigitItemsInRange)
{
    const std::string golden = ReadQvtFixture("small.qvt");
    const std::size_t rankingLine = LineIndexOf(golden, kTournamentDataMarker) + 1;
    // An item that is no number, is negative, is above 12 or is too large for an int becomes 0 and
    // keeps its place. Items beyond the twelfth are dropped, and positions without an item are 0.
    const struct {
        const char* line;
        std::vector<int> expected;
    } cases[] = {
        {"2 3 x 11", {2, 3, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"12 99 -1 4   5 ", {12, 0, 0, 4, 5, 0, 0, 0, 0, 0, 0, 0}},
        {"1 2 3 4 5 6 7 8 9 10 11 12 1 2", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"99999999999 3", {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Load(WithLine(golden, rankingLine, c.line));
        EXPECT_EQ(std::vector<int>(std::begin(g_RankingOrder), std::end(g_RankingOrder)), c.expected) << c.line;
    }
}

TEST_F(TournamentFileTest, TagKeysIgnoreCaseAndUnknownTagsAreIgnored)
{
    const std::string golden = ReadQvtFixture("small.qvt");
    // The tags are appended to a complete file, so they are read last. Two are well formed and
    // differ only in case, one is unknown, one has no quotes and one has no brackets.
    Load(golden + "[strictfide \"0\"]\r\n[pairingalgo \"WEIGHTED-MATCHING\"]\r\n[NOSUCHTAG \"1\"]\r\n"
                  "[TABLEPREFIX no quotes]\r\nWEBPGN \"0\"\r\n");
    EXPECT_EQ(tournament.m_StrictFide, 0);
    EXPECT_EQ(tournament.GetPairingAlgorithm(), PAIRINGALGO_WEIGHTED_MATCHING);
    // The line without brackets is no tag, so its 0 is not taken over and the setting keeps its
    // default.
    EXPECT_EQ(tournament.m_WebPgn, 1);
}

TEST_F(TournamentFileTest, TagValuesKeepTheirFieldLimits)
{
    const std::string golden = ReadQvtFixture("small.qvt");
    Load(golden + "[DEPARB \"" + std::string(600, 'd') + "\"]\r\n[TABLEPREFIX \"Board\"]\r\n[WEBLANGUAGE \"" +
         std::string(100, 'l') + "\"]\r\n");
    // The limits are 255 characters for the deputy arbiters, 4 for the table prefix and 79 for the
    // web language. Longer values are cut and not refused.
    EXPECT_EQ(std::strlen(tournament.m_DeputyArbiters), 255u);
    EXPECT_STREQ(tournament.m_TablePrefix, "Boar");
    EXPECT_EQ(std::strlen(tournament.m_WebLanguage), 79u);
}

TEST_F(TournamentFileTest, MarkerTextsInsideTextsDoNotConfuseTheReader)
{
    BuildSmallTournament();
    // The marker text appears in the tournament name, the time control, a player name and the
    // flags. The reader may accept the marker only at the place where it belongs.
    std::strcpy(tournament.m_Name, "Additional player data");
    std::strcpy(tournament.m_TimeControl, "Additional player data too");
    Player(2).SetName("$Additional player data");
    Player(3).SetFlags("$Additional");
    const std::string text = tournament.WriteTournamentFile();
    Load(text);
    EXPECT_STREQ(tournament.m_TimeControl, "Additional player data too");
    EXPECT_STREQ(Player(2).GetName(), "$Additional player data");
    EXPECT_EQ(Player(0).GetSex(), SEX_FEMALE);
    EXPECT_EQ(tournament.WriteTournamentFile(), WithSexLetters(text));
}

TEST_F(TournamentFileTest, WriterKeepsTheFormatWhateverTheTexts)
{
    BuildSmallTournament();
    tournament.m_ScoringSystem = SCORING_3_1_0;
    g_RoundCount = 40;
    g_RoundsPaired = 40;
    g_CurrentRound = 40;
    // Fills the 37 rounds that are left, so that the score grows beyond its column and all 40
    // blocks of the player lines are in use.
    for (int r = 3; r < 40; ++r) {
        Game(r, 5, 0, 1, RESULT_WIN);
        Bye(r, 6, GAME_PAB, PAB_SCORE_WIN);
    }
    std::strcpy(tournament.m_Name, "Line\r\nbreak");
    // Texts in tags stand between quotes on a single line, so the writer has to replace both the
    // quotes and the line break. They come back as apostrophes and a blank.
    std::strcpy(tournament.m_DeputyArbiters, "Quote \"here\"\nand there");
    tournament.m_BakuAcceleration = 1;
    tournament.m_pBakuSplitPlayer = std::make_unique<CPlayer>(-1, &tournament, 99999, TITLE_IM, "Split \"group\"");
    Player(1).SetName("Tab\tand\rCR");
    Player(1).SetRating(12345);
    Player(2).SetRating(-5);
    Player(4).SetFlags("a\"b");

    const std::string text = tournament.WriteTournamentFile();
    // The fields are fixed-size character arrays, and a NUL from behind their text must not get
    // into the file.
    EXPECT_EQ(text.find('\0'), std::string::npos);
    const std::vector<std::string> lines = Lines(text);
    // Every player line has the same length, 65 + 40 * 11 = 505, whatever the name or rating
    // holds. One character more would shift all rounds of that player.
    for (int k = 1; k <= g_PlayerCount; ++k)
        EXPECT_EQ(lines[k].size(), kRoundBlock + 40 * kBlockWidth) << "player line " << k;
    // The 37 added wins alone bring 111 points under 3-1-0 scoring.
    EXPECT_EQ(lines[1].substr(59, 4), "99  ") << "a score of 120 points is clamped to its column";
    // Ratings are limited to the four columns as well: 12345 becomes 9999 and the negative one
    // becomes 0.
    EXPECT_EQ(lines[2].substr(35, 4), "9999");
    EXPECT_EQ(lines[3].substr(35, 4), "0   ");
    // CR and LF are replaced one by one, which leaves two blanks and keeps the number of lines.
    EXPECT_EQ(lines[8], "$Line  break");

    Load(text);
    EXPECT_EQ(g_PlayerCount, 7);
    EXPECT_STREQ(tournament.m_DeputyArbiters, "Quote 'here' and there");
    ASSERT_NE(tournament.m_pBakuSplitPlayer, nullptr);
    // The limit of 9999 also holds for the split player, whose rating goes through a tag and not
    // through a column.
    EXPECT_EQ(tournament.m_pBakuSplitPlayer->GetRating(), 9999);
    EXPECT_EQ(tournament.m_pBakuSplitPlayer->GetTitle(), TITLE_IM);
    EXPECT_STREQ(tournament.m_pBakuSplitPlayer->GetName(), "Split 'group'");
    EXPECT_STREQ(Player(4).GetFlags(), "a'b");
    EXPECT_EQ(Player(1).GetRating(), 9999);
    EXPECT_EQ(Player(0).GetResultCode(39), RESULT_WIN);
}

}  // namespace
