/*
 * Feeds tournament report text to tournament.ImportTrf and checks what it leaves behind: the
 * tournament object, the g_ counters, the player rows, four scoring flags, the XXA marker, the
 * recorded messages and the optional notes. Input comes either from fixture files or from rows put
 * together with PlayerLine and Block, so a test can vary one column and leave the rest valid. A
 * test that imports several texts resets the tournament between them, because the object and the
 * counters carry over. The refusals are kept in a table near the end, where a single test runs
 * every entry and then checks that the tournament is back in its empty state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text.h"
#include "support/fixture_files.h"
#include "support/message_recorder.h"
#include "support/tournament_fixture.h"
#include "tournament/sort_arrays.h"
#include "trf_test_support.h"

namespace {

using platform::MessageIcon;

// The recorder, the flags and the marker are members, so they live for one whole test and keep
// their values from one import to the next inside it.
class TrfImportTest : public TournamentFixture {
protected:
    // Returns what ImportTrf returns and leaves its two outputs in flags and xxaSeen, so a test
    // reads them there after the call.
    bool Import(std::string_view text)
    {
        return tournament.ImportTrf(text, flags, xxaSeen);
    }
    // Lines joined with line feeds.
    static std::string Text(const std::vector<std::string>& lines)
    {
        // The last line gets a line feed too, and an empty list gives an empty text.
        std::string text;
        for (const auto& line : lines)
            text += line + "\n";
        return text;
    }

    CMessageRecorder messages;
    bool flags[4] = {false, false, false, false};
    // Starts as true so that a false after an import shows that the importer wrote it.
    bool xxaSeen = true;
};

TEST_F(TrfImportTest, ReadsTheHeaderAndTheCounters)
{
    // Asserted rather than expected: after a refused import every check below would fail for the
    // same reason.
    ASSERT_TRUE(Import(ReadFixture("trf/individual.trf")));
    EXPECT_TRUE(messages.Messages().empty());

    EXPECT_STREQ(tournament.m_Name, "Nordic Spring Open");
    EXPECT_STREQ(tournament.m_City, "Bergen");
    EXPECT_STREQ(tournament.m_Federation, "NOR");
    EXPECT_STREQ(tournament.m_ChiefArbiter, "Arbiter, Chief");
    EXPECT_STREQ(tournament.m_DeputyArbiters, "Deputy, First; Deputy, Second");
    EXPECT_STREQ(tournament.m_TimeControl, "90 min + 30 s/move");
    EXPECT_EQ(tournament.m_StartDate, CDate(2024, 4, 1));
    EXPECT_EQ(tournament.m_EndDate, CDate(2024, 4, 4));
    // The size is asserted before single rounds are looked at; the fixture holds one date per
    // round, 1 to 4 April.
    ASSERT_EQ(tournament.m_RoundDates.size(), 4u);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(tournament.GetRoundDate(r), CDate(2024, 4, r + 1)) << r;

    EXPECT_EQ(g_PlayerCount, 6);
    EXPECT_EQ(g_RoundCount, 4);
    EXPECT_EQ(g_RoundsPaired, 4);
    // The current round counts from zero and stops at the last one: four paired rounds out of four
    // give 3, not 4.
    EXPECT_EQ(g_CurrentRound, 3);
    // Only 1-1/2-0 with the bye worth a win explains player 3's points (a "U" bye).
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]);
    EXPECT_FALSE(flags[2]);
    EXPECT_FALSE(flags[3]);
    // The fixture holds no XXA record, so the starting value of true has to be overwritten.
    EXPECT_FALSE(xxaSeen);
    // Player 1 had black on the first board of round 1.
    EXPECT_EQ(tournament.m_FirstColor, FIRST_COLOR_BLACK);
}

TEST_F(TrfImportTest, ReadsTheIdentityOfEveryPlayer)
{
    ASSERT_TRUE(Import(ReadFixture("trf/individual.trf")));
    struct sExpected {
        const char* name;
        char sex;
        int title;
        int rating;
        bool nonFide;
        const char* federation;
        const char* id;
        CDate birthDate;
    };
    // A date with nothing but a year is a kind of its own, so it is built with SetYear and not
    // with a made-up month and day.
    CDate yearOnly;
    yearOnly.SetYear(1990);
    // One entry per player in start rank order. The identifiers keep their leading blanks, since
    // the field is stored as it stands in its columns, while an identifier left blank becomes an
    // empty string.
    const sExpected expected[] = {
        {"Aronsen, Bjorn", 'M', TITLE_GM, 2605, false, "NOR", "  1503014", CDate(1985, 4, 12)},
        {"Castillo, Dana", 'F', TITLE_WIM, 2210, false, "ESP", "  2200011", yearOnly},
        {"Eklund, Finn", 'M', TITLE_NONE, 1987, false, "SWE", "  1700021", CDate()},
        {"Grau, Hali", 'X', TITLE_NONE, 0, true, "GER", "", CDate(2001, 11, 30)},
        {"Ivanov, Juri", 'M', TITLE_FM, 2301, false, "RUS", "  4100018", CDate(1978, 2, 28)},
        {"Kowalska, Lena", 'F', TITLE_NONE, 1850, false, "POL", "  1100020", CDate(2005, 7, 7)},
    };
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const CPlayer& player = Player(k);
        const sExpected& e = expected[k];
        EXPECT_STREQ(player.GetName(), e.name);
        EXPECT_EQ(player.GetSex(), e.sex);
        EXPECT_EQ(player.GetTitle(), e.title);
        EXPECT_EQ(player.GetRating(), e.rating);
        EXPECT_EQ(player.IsRatingNonFide(), e.nonFide);
        EXPECT_STREQ(player.GetFederation(), e.federation);
        EXPECT_STREQ(player.GetId(), e.id);
        // The kind is compared for every player, which covers the one without a birth date; the
        // dates themselves are compared only where one is expected.
        EXPECT_EQ(player.m_BirthDate.GetKind(), e.birthDate.GetKind());
        if (e.birthDate.IsSet()) {
            EXPECT_EQ(player.m_BirthDate, e.birthDate);
        }
        // List position, pairing number and index all count from zero and agree here, because the
        // rows enter in start rank order.
        EXPECT_EQ(player.GetListPosition(), k);
        EXPECT_EQ(player.GetPairingNumber(), k);
        EXPECT_EQ(player.GetIndex(), k);
    }
}

TEST_F(TrfImportTest, EntersEveryRoundWithColoursResultsAndFloats)
{
    ASSERT_TRUE(Import(ReadFixture("trf/individual.trf")));
    // One player's view of one round. A game therefore appears twice in the table, once from each
    // side.
    struct sRound {
        int opponent;  // position, -1 for none
        int color;
        int type;
        int result;
        int floatCode;
    };
    constexpr int W = COLOR_WHITE, B = COLOR_BLACK, N = COLOR_NONE;
    // Indexed by player, then by round, both from zero. The two sides of a game mirror each other:
    // entry [0][0] is black against 3 with a win, so [3][0] is white against 0 with a loss. Floats
    // follow the scores before the round: after two rounds player 0 has 2 points and player 4 has
    // 1, so their game in [0][2] and [4][2] is a down float and an up float. Byes and both sides
    // of the forfeit in round 1 count as down floats.
    const sRound expected[6][4] = {
        {{3, B, GAME_NORMAL, RESULT_WIN, FLOAT_NONE},
         {2, W, GAME_NORMAL, RESULT_WIN, FLOAT_NONE},
         {4, B, GAME_NORMAL, RESULT_LOSS, FLOAT_DOWN},
         {1, W, GAME_NORMAL, RESULT_DRAW, FLOAT_NONE}},
        {{4, B, GAME_NORMAL, RESULT_DRAW, FLOAT_NONE},
         {3, W, GAME_UNRATED, RESULT_WIN, FLOAT_DOWN},
         {5, B, GAME_UNRATED, RESULT_DRAW, FLOAT_DOWN},
         {0, B, GAME_NORMAL, RESULT_DRAW, FLOAT_NONE}},
        {{5, W, GAME_FORFEIT, RESULT_WIN, FLOAT_DOWN},
         {0, B, GAME_NORMAL, RESULT_LOSS, FLOAT_NONE},
         {-1, N, GAME_PAB, RESULT_WIN, FLOAT_DOWN},
         {4, W, GAME_NORMAL, RESULT_WIN, FLOAT_NONE}},
        {{0, W, GAME_NORMAL, RESULT_LOSS, FLOAT_NONE},
         {1, B, GAME_UNRATED, RESULT_LOSS, FLOAT_UP},
         {-1, N, GAME_BYE, RESULT_WIN, FLOAT_DOWN},
         {5, B, GAME_NORMAL, RESULT_LOSS, FLOAT_DOWN}},
        {{1, W, GAME_NORMAL, RESULT_DRAW, FLOAT_NONE},
         {-1, N, GAME_BYE, RESULT_DRAW, FLOAT_DOWN},
         {0, W, GAME_NORMAL, RESULT_WIN, FLOAT_UP},
         {2, B, GAME_NORMAL, RESULT_LOSS, FLOAT_NONE}},
        {{2, B, GAME_FORFEIT, RESULT_LOSS, FLOAT_DOWN},
         {-1, N, GAME_BYE, RESULT_LOSS, FLOAT_DOWN},
         {1, W, GAME_UNRATED, RESULT_DRAW, FLOAT_UP},
         {3, W, GAME_NORMAL, RESULT_WIN, FLOAT_UP}},
    };
    for (int k = 0; k < 6; ++k) {
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE("player " + std::to_string(k + 1) + " round " + std::to_string(r + 1));
            const CPlayer& player = Player(k);
            const sRound& e = expected[k][r];
            const CPlayer* const opponent = player.GetOpponent(r);
            // A missing opponent is turned into -1, so that byes can be compared in the same way
            // as games.
            EXPECT_EQ(opponent ? opponent->GetListPosition() : -1, e.opponent);
            EXPECT_EQ(player.GetColor(r), e.color);
            EXPECT_EQ(player.GetGameType(r), e.type);
            EXPECT_EQ(player.GetResultCode(r), e.result);
            EXPECT_EQ(player.GetFloat(r), e.floatCode);
        }
    }
}

TEST_F(TrfImportTest, LineEndsAndByteOrderMarkReadAlike)
{
    // The file with plain line feeds is the reference; the variants below must give the same dump
    // of the players.
    const std::string lf = ReadFixture("trf/individual.trf");
    ASSERT_TRUE(Import(lf));
    const std::string expected = DumpPlayers();

    std::string crlf;
    std::string crRuns;
    for (const char c : lf) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        // Puts several line ends in a row in a mixed order, so blank lines appear between all
        // records whichever way the characters are paired up. The importer has to skip them.
        crRuns += c == '\n' ? std::string("\r\r\n\n\r") : std::string(1, c);
    }
    // The middle text has the three-byte UTF-8 mark in front of the first record code, which would
    // not be recognised if the mark were left on the line.
    for (const std::string& text : {crlf, "\xEF\xBB\xBF" + lf, crRuns}) {
        // Without this the second import would start from the players of the first, and an
        // importer that did nothing would pass.
        tournament.Reset();
        ASSERT_TRUE(Import(text));
        EXPECT_EQ(DumpPlayers(), expected);
        EXPECT_STREQ(tournament.m_Name, "Nordic Spring Open");
        EXPECT_EQ(g_RoundCount, 4);
    }
    // Covers all four imports, as the recorder is never cleared in between.
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(TrfImportTest, LoneFullPointByeIsThePairingAllocatedBye)
{
    // Round 1: one "+" bye and no "U"; round 2: two "+" byes; round 3: a "+" beside a "U".
    ASSERT_TRUE(Import(Text({
        "062 3",
        PlayerLine(1, "A", " 3.0", Block("   2", 'w', '1') + Block("0000", '-', '+') + Block("0000", '-', '+')),
        PlayerLine(2, "B", " 2.0", Block("   1", 'b', '0') + Block("0000", '-', '+') + Block("0000", '-', 'U')),
        PlayerLine(3, "C", " 2.5", Block("0000", '-', '+') + Block("0000", '-', 'F') + Block("0000", '-', 'H')),
    })));
    // Player 3 has the one "+" of round 1 and nobody has a "U", so the letter is read as the
    // pairing-allocated bye.
    EXPECT_EQ(Player(2).GetGameType(0), GAME_PAB);
    EXPECT_EQ(Player(2).GetResultCode(0), RESULT_WIN);
    // Two "+" in a round cannot both be the allocated bye, so neither is. The "F" of player 3 is
    // an ordinary full-point bye as well.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Player(k).GetGameType(1), GAME_BYE) << k;
    EXPECT_EQ(Player(0).GetGameType(2), GAME_BYE);
    // The "U" takes the role of the allocated bye in round 3, which leaves the lone "+" of player
    // 1 an ordinary bye.
    EXPECT_EQ(Player(1).GetGameType(2), GAME_PAB);
    // The points add up with a win and a full bye at 1 and a half-point bye at 0.5: 1+1+1 = 3.0,
    // 0+1+1 = 2.0 and 1+1+0.5 = 2.5.
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]);
}

TEST_F(TrfImportTest, LineEndingAfterThePointsTakesPartInNoRound)
{
    // 89 characters is the shortest player row the importer takes; a row of 88 is refused in the
    // malformed cases.
    const std::string withoutRounds = PlayerLine(2, "B", " 0.0");
    ASSERT_EQ(withoutRounds.size(), 89u);
    // A round block is ten characters wide, so one round brings the row to 99.
    const std::string oneBlock = PlayerLine(3, "C", " 0.0", Block("0000", '-', 'Z'));
    ASSERT_EQ(oneBlock.size(), 99u);
    ASSERT_TRUE(Import(Text({
        "062 4",
        PlayerLine(1, "A", " 2.0", Block("0000", '-', 'F') + Block("   4", 'w', '1')),
        withoutRounds,
        oneBlock,
        PlayerLine(4, "D", " 1.0", Block("0000", '-', 'F') + Block("   1", 'b', '0')),
    })));
    // The longest row sets the number of rounds, not the first one or the shortest.
    EXPECT_EQ(g_RoundCount, 2);
    // A round that was paired but has no block in a player's row is entered as a zero-point bye,
    // just as if the row held a "Z". Player 2 lacks both blocks and player 3 lacks the second.
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(Player(1).GetGameType(r), GAME_BYE);
        EXPECT_EQ(Player(1).GetResultCode(r), RESULT_LOSS);
        EXPECT_EQ(Player(1).GetFloat(r), FLOAT_DOWN);
        EXPECT_EQ(Player(2).GetGameType(r), GAME_BYE);
    }
    // Nobody has a colour in round 1; the one game is in round 2, with player 1 as white.
    EXPECT_EQ(tournament.m_FirstColor, FIRST_COLOR_WHITE);
}

TEST_F(TrfImportTest, RowsAreSortedByStartRankAndFillTheSlotsInOrder)
{
    // Ranks 3, 1, 2 give the order 1, 2, 3; ranks with gaps and large values still fill slots 1..n.
    const char* const names[] = {"First in file", "Second in file", "Third in file"};
    // The ranks are given in file order. The second set has gaps, and the third uses 9999, the
    // largest rank that fits the four opponent columns.
    const std::vector<std::vector<int>> rankSets = {{3, 1, 2}, {70, 5, 9}, {1000, 9999, 2}};
    for (const auto& ranks : rankSets) {
        tournament.Reset();
        ASSERT_TRUE(Import(Text({
            "062 3",
            PlayerLine(ranks[0], names[0], " 1.0", Block(std::to_string(ranks[1]), 'w', '1')),
            PlayerLine(ranks[1], names[1], " 0.0", Block(std::to_string(ranks[0]), 'b', '0')),
            PlayerLine(ranks[2], names[2], " 1.0", Block("0000", '-', 'U')),
        })));
        ASSERT_EQ(g_PlayerCount, 3);
        // The sorted copy gives the order in which the players should fill the list.
        std::vector<int> order = ranks;
        std::sort(order.begin(), order.end());
        for (int k = 0; k < 3; ++k) {
            // Finds the file row that held the k-th smallest rank. With ranks {3, 1, 2}, k = 0
            // looks for rank 1 and finds it in row 1, so the first player must be the second name
            // in the file.
            const auto fileRow = std::find(ranks.begin(), ranks.end(), order[k]) - ranks.begin();
            EXPECT_STREQ(Player(k).GetName(), names[fileRow]);
            EXPECT_EQ(Player(k).GetListPosition(), k);
        }
        // g_Players is filled from slot 1, hence the added one. For {70, 5, 9} the sorted order is
        // 5, 9, 70, so the first file row lands in slot 3; for {1000, 9999, 2} it lands in slot 2.
        const int firstSlot = 1 + static_cast<int>(std::find(order.begin(), order.end(), ranks[0]) - order.begin());
        // Blocks name the opponent by start rank. Following the pointer shows that the rank was
        // translated to a player and not used as a slot number.
        const CPlayer* const opponent = g_Players[firstSlot]->GetOpponent(0);
        ASSERT_NE(opponent, nullptr);
        EXPECT_STREQ(opponent->GetName(), names[1]);
    }
}

TEST_F(TrfImportTest, ThePlayerCountBoundsTheRowsThatTakePart)
{
    // entered is how many rows, counted from the lowest rank, have their rounds filled in.
    struct sCountCase {
        const char* name;
        std::vector<std::string> countLines;
        int entered;
    };
    const std::vector<sCountCase> cases = {
        {"no count: every row, as generators write it", {}, 2},
        {"a count above the rows", {"062 250"}, 2},
        {"a count below the rows", {"062 1"}, 1},
    };
    for (const sCountCase& c : cases) {
        tournament.Reset();
        std::vector<std::string> lines = c.countLines;
        lines.push_back(PlayerLine(1, "A", " 1.0", Block("   2", 'w', '1')));
        lines.push_back(PlayerLine(2, "B", " 0.0", Block("   1", 'b', '0')));
        ASSERT_TRUE(Import(Text(lines))) << c.name;
        // Both rows become players even when the declared count is 1; the count limits whose
        // rounds are entered, not who is listed.
        EXPECT_EQ(g_PlayerCount, 2) << c.name;
        EXPECT_EQ(g_RoundCount, 1) << c.name;
        for (int k = 0; k < 2; ++k) {
            const bool entered = k < c.entered;
            EXPECT_EQ(Player(k).GetGameType(0), entered ? GAME_NORMAL : GAME_NONE) << c.name << " row " << k;
            // With a count of 1 the first player still points to the second, although the second
            // has no game of its own.
            EXPECT_EQ(Player(k).GetOpponent(0), entered ? &Player(1 - k) : nullptr) << c.name << " row " << k;
        }
        EXPECT_EQ(Player(0).GetResultCode(0), RESULT_WIN) << c.name;
        // The flags are checked over the rows that took part: one win is not 3-1-0.
        EXPECT_TRUE(flags[0]) << c.name;
        EXPECT_FALSE(flags[2]) << c.name;
    }
}

TEST_F(TrfImportTest, AccelerationRecordIsNotedAnywhere)
{
    // The record stands ahead of the name line and must not keep the header lines after it from
    // being read.
    ASSERT_TRUE(Import(Text({"XXA    1  1.0  1.0  1.0  0.5  0.5", "012 Open", "062 1", PlayerLine(1, "A", " 0.0")})));
    EXPECT_TRUE(xxaSeen);
    EXPECT_STREQ(tournament.m_Name, "Open");
}

TEST_F(TrfImportTest, RoundDateBlockIsReadFromItsSeventhCharacter)
{
    // The date blocks start after 89 characters and are ten wide: two blanks and an
    // eight-character date. The prefix ends one character short of the second date, at "24/04/0".
    const std::string prefix = "132 " + std::string(85, ' ') + "  24/04/01  24/04/0";
    // With all eight characters, or with seven, the second round gets an entry; with six
    // ("24/04/") it gets none.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {prefix + "2", 2}, {prefix, 2}, {prefix.substr(0, prefix.size() - 1), 1}};
    for (const auto& [line, dates] : cases) {
        tournament.Reset();
        ASSERT_TRUE(Import(Text({line, "062 1", PlayerLine(1, "A", " 0.0")})));
        ASSERT_EQ(tournament.m_RoundDates.size(), dates) << line;
        EXPECT_EQ(tournament.GetRoundDate(0), CDate(2024, 4, 1));
        // Only the full line gives a usable second date. The seven-character form makes an entry
        // in the list, but a day of 0 is no date.
        EXPECT_EQ(tournament.HasRoundDate(1), line.size() == prefix.size() + 1);
    }
}

TEST_F(TrfImportTest, FlagsTellWhichScoringThePointsFollow)
{
    // A win, a draw and a "U" bye under each of the four combinations.
    const char* const points[4] = {" 2.5", " 2.0", " 7.0", " 5.0"};
    for (int f = 0; f < 4; ++f) {
        tournament.Reset();
        ASSERT_TRUE(Import(Text({
            "062 3",
            PlayerLine(1, "A", points[f], Block("   2", 'w', '1') + Block("   3", 'b', '=') + Block("0000", '-', 'U')),
            PlayerLine(2, "B", " 0.0", Block("   1", 'b', '0') + Block("0000", '-', 'Z') + Block("0000", '-', 'Z')),
            PlayerLine(3, "C", f < 2 ? " 0.5" : " 1.0", Block("0000", '-', 'Z') + Block("   1", 'w', '=') + Block("0000", '-', 'Z')),
        })));
        // Exactly one flag may be set. The array is not cleared between passes, so this also shows
        // that a successful import clears the flag left by the pass before.
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(flags[g], f == g) << "points " << points[f] << " flag " << g;
    }
}

// The old letters carry less than the newer ones, so some game types come back changed. In the
// other fixture player 3 has the allocated bye in round 3 and player 2 an unrated win in round 2;
// here they read as an ordinary bye and a forfeit win, with the results unchanged.
TEST_F(TrfImportTest, ByeWithOldLettersReadsAsForfeitStyleLetterOfTheSameValue)
{
    ASSERT_TRUE(Import(ReadFixture("trf/individual_old_letters.trf")));
    // Round 3 held the two byes "+", "+": both stay full-point byes.
    EXPECT_EQ(Player(2).GetGameType(2), GAME_BYE);
    EXPECT_EQ(Player(2).GetResultCode(2), RESULT_WIN);
    EXPECT_EQ(Player(3).GetGameType(2), GAME_BYE);
    EXPECT_EQ(Player(3).GetResultCode(2), RESULT_WIN);
    // Round 2: the half-point bye "=" and the zero-point bye "-".
    EXPECT_EQ(Player(4).GetGameType(1), GAME_BYE);
    EXPECT_EQ(Player(4).GetResultCode(1), RESULT_DRAW);
    EXPECT_EQ(Player(5).GetGameType(1), GAME_BYE);
    EXPECT_EQ(Player(5).GetResultCode(1), RESULT_LOSS);
    // An unrated win "+" comes back as a forfeit win.
    EXPECT_EQ(Player(1).GetGameType(1), GAME_FORFEIT);
    EXPECT_EQ(Player(1).GetResultCode(1), RESULT_WIN);
}

TEST_F(TrfImportTest, Utf8FileReadsAsTheSameCharacters)
{
    // Columns count characters: the UTF-8 form of a name with two accents is four bytes longer.
    const std::string cp1252 = Text({
        "012 4\xB0 Open",
        "062 2",
        PlayerLine(1, "M\xFCller, J\xF6rg", " 1.0", Block("   2", 'w', '1')),
        PlayerLine(2, "Ortiz, Ren\xE9", " 0.0", Block("   1", 'b', '0')),
    });
    ASSERT_TRUE(Import(cp1252));
    const std::string expected = DumpPlayers();
    EXPECT_STREQ(Player(0).GetName(), "M\xFCller, J\xF6rg");
    // The rating stands to the right of the name. If columns were counted in bytes, the UTF-8 row
    // would have it two places further on, as each accented letter takes two bytes there instead
    // of one.
    EXPECT_EQ(Player(0).GetRating(), 2000);

    const std::string utf8 = platform::Cp1252ToUtf8(cp1252);
    // Makes sure the conversion changed something; otherwise the loop would read the same bytes
    // again and prove nothing.
    ASSERT_NE(utf8, cp1252);
    // UTF-8 has to be recognised from the text itself, as the first variant has no byte order
    // mark.
    for (const std::string& text : {utf8, "\xEF\xBB\xBF" + utf8}) {
        tournament.Reset();
        ASSERT_TRUE(Import(text));
        // Stored text is in code page 1252 whatever the file used: the degree sign is back to the
        // single byte B0.
        EXPECT_STREQ(tournament.m_Name, "4\xB0 Open");
        EXPECT_EQ(DumpPlayers(), expected);
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(TrfImportTest, FieldsAsOtherProgramsWriteThemAreKept)
{
    struct sTitleCase {
        const char* field;  // columns 11-13
        int title;
    };
    // A single letter stands for the whole title, "w" in front marks the women's form, and case
    // does not matter. Letters that form no known title give no title and do not cause a refusal.
    const sTitleCase titles[] = {
        {"  g", TITLE_GM}, {"  m", TITLE_IM}, {"  f", TITLE_FM}, {" wf", TITLE_WFM},
        {" wg", TITLE_WGM}, {" GM", TITLE_GM}, {"WIM", TITLE_WIM}, {" xy", TITLE_NONE},
    };
    // Dates and names carry trailing blanks that must be dropped, and the two 112 lines have to be
    // joined with "; " into one field.
    std::vector<std::string> lines = {"012 Open", "042 2024/04/01   ", "052 2024/04/09 ",
                                      "102 Chief, The", "112 Deputy, First", "112 Deputy, Second  "};
    int rank = 0;
    // Ranks run on from 1 without a gap, so titles[k] belongs to Player(k) and the two birth rows
    // become players 8 and 9. Offset 10 is column 11, as string offsets count from zero.
    for (const sTitleCase& c : titles)
        lines.push_back(PlayerLine(++rank, "Titled", " 0.0").replace(10, 3, c.field));
    // Both fields are padded to the full ten characters, so replacing the birth date leaves the
    // columns behind it where they were.
    const std::string bareYears[] = {"1978      ", "  1978    "};
    for (const std::string& field : bareYears)
        lines.push_back(PlayerLine(++rank, "Born", " 0.0").replace(69, 10, field));
    ASSERT_TRUE(Import(Text(lines)));

    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Player(k).GetTitle(), titles[k].title) << titles[k].field;
    for (int k = 8; k < 10; ++k) {
        EXPECT_EQ(Player(k).m_BirthDate.GetKind(), DATE_YEAR) << k;
        EXPECT_EQ(Player(k).m_BirthDate.GetYear(), 1978) << k;
    }
    EXPECT_EQ(tournament.m_StartDate, CDate(2024, 4, 1));
    EXPECT_EQ(tournament.m_EndDate, CDate(2024, 4, 9));
    EXPECT_STREQ(tournament.m_DeputyArbiters, "Deputy, First; Deputy, Second");
    EXPECT_STREQ(tournament.m_ChiefArbiter, "Chief, The");
}

TEST_F(TrfImportTest, NamesCutToFitAreNamedInTheNotes)
{
    const std::string longer = "Abendroth-Lindqvist, Marie-Claire";  // 33 characters
    const std::string fitting = "Abendroth, Marie-Claire";
    std::vector<std::string> notes;
    // Calls the importer directly, because Import does not pass the list for the notes.
    ASSERT_TRUE(tournament.ImportTrf(Text({PlayerLine(1, longer, " 0.0"), PlayerLine(2, fitting, " 0.0")}), flags,
                                     xxaSeen, &notes));
    EXPECT_EQ(Player(0).GetName(), longer.substr(0, MAX_NAME_LENGTH));
    ASSERT_EQ(notes.size(), 1u);
    // The note quotes the name in full, so the part lost from the player's entry can still be read
    // here.
    EXPECT_EQ(notes[0], "1 name was longer than 26 characters and cut to fit:\n" + longer);

    // Emptied by hand, so that the check below is about the second import and not about the note
    // from the first.
    notes.clear();
    tournament.Reset();
    ASSERT_TRUE(tournament.ImportTrf(Text({PlayerLine(1, fitting, " 0.0")}), flags, xxaSeen, &notes));
    EXPECT_TRUE(notes.empty());
}

TEST_F(TrfImportTest, LastRoundWithoutOpponentsHoldsTheByesAskedForIt)
{
    // Round 1 played; round 2 not paired yet, with a half-point, a zero-point and a
    // full-point bye asked for, and player 4 waiting to be paired.
    const std::vector<std::string> played = {
        "062 4",
        PlayerLine(1, "A", " 1.0", Block("   2", 'w', '1') + Block("0000", '-', 'H')),
        PlayerLine(2, "B", " 0.0", Block("   1", 'b', '0') + Block("0000", '-', 'Z')),
        PlayerLine(3, "C", " 0.5", Block("   4", 'w', '=') + Block("0000", '-', '+')),
        PlayerLine(4, "D", " 0.5", Block("   3", 'b', '=')),
    };
    ASSERT_TRUE(Import(Text(played)));
    EXPECT_EQ(g_RoundCount, 2);
    // Round 2 exists, since some rows have a block for it, but without an opponent or an allocated
    // bye it does not count as paired.
    EXPECT_EQ(g_RoundsPaired, 1);
    EXPECT_EQ(g_CurrentRound, 1);
    // The points leave out the byes of the unpaired round: player 1 has 1.0 and not 1.5, player 3
    // has 0.5 and not 1.5. The scoring still has to be recognised from them.
    EXPECT_TRUE(flags[0]);

    struct sExpected {
        int type;
        int result;
        bool pairable;
        bool absent;
    };
    // A requested half-point or full-point bye is entered at once and takes the player out of the
    // pairing. A zero-point bye is kept as an absence mark with no game type. Player 4 has no
    // block and is simply waiting, unlike a missing block in a paired round, which becomes a
    // zero-point bye.
    const sExpected expected[4] = {
        {GAME_BYE, RESULT_DRAW, false, false},
        {GAME_NONE, 0, true, true},
        {GAME_BYE, RESULT_WIN, false, false},  // a lone "+" asked for is no pairing-allocated bye
        {GAME_NONE, 0, true, false},
    };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const CPlayer& player = Player(k);
        EXPECT_EQ(player.GetOpponent(1), nullptr);
        EXPECT_EQ(player.GetGameType(1), expected[k].type);
        // The 0 in the rows without a game is filler, so the result is not compared there.
        if (expected[k].type != GAME_NONE) {
            EXPECT_EQ(player.GetResultCode(1), expected[k].result);
        }
        EXPECT_EQ(player.IsPairable(1), expected[k].pairable);
        EXPECT_EQ(player.IsAbsent(1), expected[k].absent);
    }

    // A pairing-allocated bye in the round shows it was paired.
    std::vector<std::string> paired = played;
    // Index 4 is player 4, because index 0 holds the count line. The points go from 0.5 to 1.5 for
    // the added "U".
    paired[4] = PlayerLine(4, "D", " 1.5", Block("   3", 'b', '=') + Block("0000", '-', 'U'));
    ResetTournament();
    ASSERT_TRUE(Import(Text(paired)));
    EXPECT_EQ(g_RoundsPaired, 2);
    EXPECT_EQ(g_CurrentRound, 1);
    // The same "Z" that meant an absence before is now a zero-point bye, because the round has
    // been paired.
    EXPECT_EQ(Player(1).GetGameType(1), GAME_BYE);
    EXPECT_FALSE(Player(1).IsAbsent(1));
}

TEST_F(TrfImportTest, ConsoleWordingOfThreeMessages)
{
    // Has to come before the imports, as it changes the wording: the place follows in brackets on
    // the same line instead of on a line of its own.
    platform::SetConsoleMode(true);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Text({"062 1", PlayerLine(1, "A", " 0.0", Block("0000", 'w', 'U'))}),
         "Error: color found for a non played game. [line 2, player 1 (A), round 1]"},
        {Text({"062 2", PlayerLine(1, "Able, Anna", " 0.0", Block("   2", 'w', 'X')),
               PlayerLine(2, "B", " 0.0", Block("   1", 'b', '1'))}),
         "Error: bad score in result for Able, Anna [line 2, player 1 (Able, Anna), round 1]"},
        {"062 301\n", "Can't import TRF with more than 300 players. [line 1]"},
    };
    for (const auto& [text, message] : cases) {
        tournament.Reset();
        EXPECT_FALSE(Import(text));
        // Asserted because back() on an empty list is undefined.
        ASSERT_FALSE(messages.Messages().empty());
        // The recorder collects over all the cases, so the last entry is the one that belongs to
        // this text.
        EXPECT_EQ(messages.Messages().back().text, message);
    }
}

// Twenty players over three rounds, CR LF and a blank line after the name; player 12
// has no colour letter in round 3.
std::string DeepBadColor()
{
    std::string text = "012 Big Open\r\n\r\n062 20\r\n";
    for (int k = 1; k <= 20; ++k) {
        // Odd numbers meet the next even one, so 11 plays 12. The pairs stay the same in all three
        // rounds, and three draws give everyone the 1.5 points written below.
        const int opponent = k % 2 == 1 ? k + 1 : k - 1;
        const char color = k % 2 == 1 ? 'w' : 'b';
        std::string blocks;
        for (int r = 1; r <= 3; ++r)
            blocks += Block(std::to_string(opponent), k == 12 && r == 3 ? 'x' : color, '=');
        text += PlayerLine(k, "Player " + std::to_string(k), " 1.5", blocks) + "\r\n";
    }
    return text;
}

// messages is the full list expected, in order, with icon and text. A message too many fails the
// case just as a wrong one does.
struct sMalformedCase {
    const char* what;
    std::string text;
    std::vector<sShownMessage> messages;
};

std::vector<sMalformedCase> MalformedCases()
{
    // Does the same as the fixture's Text, which is protected and so out of reach for a free
    // function.
    auto text = [](const std::vector<std::string>& lines) {
        std::string joined;
        for (const auto& line : lines)
            joined += line + "\n";
        return joined;
    };
    const std::string twoPlayers = "062 2";
    // A valid partner row: it answers player 1 with black and a loss, so that in the cases using
    // it the fault lies in the row of player 1.
    const std::string b = PlayerLine(2, "B", " 0.0", Block("   1", 'b', '0'));
    // A refusal and where it was found, when the file tells.
    const auto shown = [](MessageIcon icon, const std::string& message, const std::string& place) {
        // The place goes on a second line below the message; with an empty place the message
        // stands alone.
        return std::vector<sShownMessage>{{place.empty() ? message : message + "\n" + place, icon}};
    };
    const auto warn = [shown](const char* message, const std::string& place = "") {
        return shown(MessageIcon::Warning, message, place);
    };
    const auto error = [shown](const char* message, const std::string& place = "") {
        return shown(MessageIcon::Error, message, place);
    };

    std::vector<std::string> tooManyRows;
    for (int k = 1; k <= MAX_PLAYERS + 1; ++k)
        tooManyRows.push_back(PlayerLine(k, "P", " 0.0"));
    std::string tooManyBlocks;
    // The loop includes MAX_ROUNDS, which makes one block more than the limit.
    for (int r = 0; r <= MAX_ROUNDS; ++r)
        tooManyBlocks += Block("0000", '-', 'F');
    // One character short of the 89 a player row needs.
    const std::string shortLine = PlayerLine(1, "A", " 0.0").substr(0, 88);

    // The twenty-digit count fits no 64-bit integer and must still be reported as too many
    // players, not wrap to some other number. Two cases expect two messages: short rows are
    // reported for every such line, and two players with the same colour are reported from both
    // rows, with "w" and "W" taken as equal. Where opponents disagree, the report names the first
    // row that shows it. The last case shows that letters are checked in a round not yet paired as
    // well.
    return {
        {"no players", "012 Open\n062 0\n", error("Can't import TRF with no players.", "Line 2.")},
        {"player count not a number", "062 many\n", error("Can't import TRF with no players.", "Line 1.")},
        {"too many players declared", "062 301\n", error("Can't import TRF with more than 300 players", "Line 1.")},
        {"huge player count", "062 99999999999999999999\n",
         error("Can't import TRF with more than 300 players", "Line 1.")},
        {"too many player lines", text(tooManyRows), error("Can't import TRF with more than 300 players", "Line 301.")},
        {"team tournament", ReadFixture("trf/team.trf"), error("Can't import TRF for team tournament.", "Line 8.")},
        {"short player lines", text({"012 Open", shortLine, "062 1", shortLine}),
         {{"Line with playerdata can't be shorter than 89 characters.\nLine 2.", MessageIcon::Error},
          {"Line with playerdata can't be shorter than 89 characters.\nLine 4.", MessageIcon::Error}}},
        {"start rank not a number", text({"012 Open", PlayerLine(1, "A", " 0.0").replace(4, 4, "  x1")}),
         warn("Error parsing starting rank in player section", "Line 2.")},
        {"start rank zero", text({PlayerLine(0, "A", " 0.0")}),
         warn("Error parsing starting rank in player section", "Line 1.")},
        {"rating not a number", text({PlayerLine(1, "A", " 0.0").replace(48, 4, "20a0")}),
         warn("Error parsing rating in player section", "Line 1.")},
        {"points with a comma", text({PlayerLine(1, "A", " 0,5")}),
         warn("Error parsing score in player section", "Line 1.")},
        {"points of a quarter", text({PlayerLine(1, "A", "0.25")}),
         warn("Error parsing score in player section", "Line 1.")},
        {"start ranks twice", text({PlayerLine(1, "A", " 0.0"), PlayerLine(1, "B", " 0.0")}),
         warn("Starting rank numbers must be unique.", "Line 2, player 1 (B).")},
        {"more rounds than the limit", text({"062 1", PlayerLine(1, "A", "65.0", tooManyBlocks)}),
         error("Can't import TRF with more than 64 rounds.", "Line 2.")},
        {"opponent not a start rank", text({twoPlayers, PlayerLine(1, "A", " 1.0", Block("   7", 'w', '1')), b}),
         warn("Error: opponent in result does not exist.", "Line 2, player 1 (A), round 1.")},
        {"opponent not a number", text({twoPlayers, PlayerLine(1, "A", " 1.0", Block("  x2", 'w', '1')), b}),
         warn("Error: opponent in result does not exist.", "Line 2, player 1 (A), round 1.")},
        {"opponent negative", text({twoPlayers, PlayerLine(1, "A", " 1.0", Block("  -2", 'w', '1')), b}),
         warn("Error: opponent in result does not exist.", "Line 2, player 1 (A), round 1.")},
        {"opponent is the player", text({twoPlayers, PlayerLine(1, "A", " 1.0", Block("   1", 'w', '1')), b}),
         warn("Error: opponent in result has different pairing.", "Line 2, player 1 (A), round 1.")},
        {"opponent's row without the round",
         text({twoPlayers, PlayerLine(1, "A", " 1.0", Block("   2", 'w', '1')), PlayerLine(2, "B", " 0.0")}),
         warn("Error: opponent in result has different pairing.", "Line 2, player 1 (A), round 1.")},
        {"opponent names someone else",
         text({"062 3", PlayerLine(1, "A", " 1.0", Block("   2", 'w', '1')),
               PlayerLine(2, "B", " 0.0", Block("   3", 'b', '0')), PlayerLine(3, "C", " 0.0", Block("   2", 'w', '1'))}),
         warn("Error: opponent in result has different pairing.", "Line 2, player 1 (A), round 1.")},
        {"colour letter unknown", text({twoPlayers, PlayerLine(1, "A", " 1.0", Block("   2", 'x', '1')), b}),
         warn("Error: bad color in result.", "Line 2, player 1 (A), round 1.")},
        {"no colour with an opponent", text({twoPlayers, PlayerLine(1, "A", " 1.0", Block("   2", '-', '1')), b}),
         warn("Error: bad color in result.", "Line 2, player 1 (A), round 1.")},
        {"colour of a bye", text({"062 1", PlayerLine(1, "A", " 1.0", Block("0000", 'b', 'F'))}),
         error("Error: color found for a non-played game.", "Line 2, player 1 (A), round 1.")},
        {"result letter unknown", text({twoPlayers, PlayerLine(1, "Able, Anna", " 1.0", Block("   2", 'w', 'X')), b}),
         warn("Error: bad score in result for player 1 (Able, Anna)", "Line 2, player 1 (Able, Anna), round 1.")},
        {"bye without a letter",
         text({"062 1", PlayerLine(1, "A", " 1.0", Block("0000", '-', ' ') + Block("0000", '-', 'F'))}),
         warn("Unknown or illegal result for a bye game.", "Line 2, player 1 (A), round 1.")},
        {"bye with a game letter",
         text({twoPlayers, PlayerLine(1, "A", " 1.0", Block("0000", '-', '1')),
               PlayerLine(2, "B", " 0.0", Block("0000", '-', 'U'))}),
         warn("Unknown or illegal result for a bye game.", "Line 2, player 1 (A), round 1.")},
        {"same colour twice, in either case",
         text({twoPlayers, PlayerLine(1, "A", " 1.5", Block("   2", 'w', '1') + Block("0000", '-', 'H')),
               PlayerLine(2, "B", " 0.5", Block("   1", 'W', '0') + Block("0000", '-', 'H'))}),
         {{"Error: both players in result have same color.\nLine 2, player 1 (A), round 1.", MessageIcon::Warning},
          {"Error: both players in result have same color.\nLine 3, player 2 (B), round 1.", MessageIcon::Warning}}},
        {"a bad letter deep in a large event, after blank lines",
         DeepBadColor(), warn("Error: bad color in result.", "Line 15, player 12 (Player 12), round 3.")},
        {"a bad letter among the byes asked for the next round",
         text({twoPlayers, PlayerLine(1, "A", " 1.0", Block("   2", 'w', '1') + Block("0000", '-', 'Q')),
               PlayerLine(2, "B", " 0.0", Block("   1", 'b', '0'))}),
         warn("Unknown or illegal result for a bye game.", "Line 2, player 1 (A), round 2.")},
    };
}

TEST_F(TrfImportTest, MalformedFilesAreRefusedAndLeaveTheTournamentReset)
{
    // The tournament is not reset between cases: the refused import has to do that itself, or data
    // left by one case would show in the checks.
    for (const sMalformedCase& c : MalformedCases()) {
        SCOPED_TRACE(c.what);
        // A new recorder per case starts empty, so the comparison sees the messages of this text
        // alone.
        CMessageRecorder recorder;
        // Mixed starting values, so that both clearing all the flags and setting them all would be
        // noticed.
        bool caseFlags[4] = {false, true, false, true};
        bool caseXxa = true;
        EXPECT_FALSE(tournament.ImportTrf(c.text, caseFlags, caseXxa));
        EXPECT_EQ(recorder.Messages(), c.messages);

        EXPECT_EQ(g_PlayerCount, 0);
        // A reset tournament has nine rounds, so 9 and not 0 is the sign that nothing from the
        // file stayed.
        EXPECT_EQ(g_RoundCount, 9);
        EXPECT_EQ(g_RoundsPaired, 0);
        EXPECT_EQ(g_CurrentRound, 0);
        EXPECT_STREQ(tournament.m_Name, "");
        EXPECT_TRUE(tournament.m_RoundDates.empty());
        // Player rows exist even with a player count of 0, and a reset gives them a number as a
        // placeholder name.
        EXPECT_STREQ(Player(0).GetName(), "#001");
        EXPECT_EQ(Player(0).GetOpponent(0), nullptr);
        EXPECT_EQ(Player(0).GetGameType(0), GAME_NONE);
        // Written only on success.
        EXPECT_FALSE(caseFlags[0]);
        EXPECT_TRUE(caseFlags[1]);
        EXPECT_TRUE(caseXxa);
    }
}

}  // namespace
