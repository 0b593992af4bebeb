// A team Swiss whose forfeits undo their pairings, saved and opened again: every round of
// every team comes back as it was, and no undone pairing is made again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/results/results_shortcuts.h"
#include "support/artifacts.h"
#include "support/document_road.h"

namespace {

using platform::MessageAnswer;

// Six teams make three boards a round, which is why each call of PlayRound below passes three
// lines.
constexpr int TEAMS = 6;
constexpr int ROUNDS = 3;

// Everything a round of a team holds.
struct sRoundFields {
    int type, resultByte, opponent, color, table, floatCode;
    bool pairable;
    // The defaulted comparison covers each member, so a field added to the struct is compared
    // without further work.
    bool operator==(const sRoundFields&) const = default;
};

// Goes through the teams by slot, counted from 1, and within each team through the rounds, counted
// from 0. Two snapshots can be compared directly because the same position means the same team and
// round.
std::vector<sRoundFields> AllRoundFields()
{
    std::vector<sRoundFields> fields;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& team = *g_Players[slot];
        for (int r = 0; r < g_RoundsPaired; ++r)
            fields.push_back({team.GetGameType(r), team.GetResultCode(r), team.GetOpponentIndex(r), team.GetColor(r),
                              team.GetTable(r), team.GetFloat(r), team.CanBePaired(r)});
    }
    return fields;
}

class TeamForfeitFile : public DocumentRoad {
protected:
    void StartTeamSwiss()
    {
        document.OnFileNew();
        // The sheet opens inside the command, so the answer to it has to be queued before the
        // command is sent.
        windows.ExpectTournamentInfo([](sTournamentInfo& info) {
            pairing_road::EditInfo(info);
            info.players = TEAMS;
            info.rounds = ROUNDS;
            info.pairingType = PAIRING_TYPE_TEAMS;
            info.boardsPerMatch = 2;
        });
        document.OnCommand(ID_TOURNAMENT_INFO);
        const char* const names[TEAMS] = {"Gambit Town", "Falcon Chess", "Rook Rovers",
                                          "Pawn Storm",  "Bishop Bay",   "Knight Riders"};
        for (int k = 0; k < TEAMS; ++k) {
            g_Players[k + 1]->SetName(names[k]);
            // The ratings fall from 2200 to 1950 without ties, so the order of the teams is
            // settled.
            g_Players[k + 1]->SetRating(2200 - 50 * k);
            g_Players[k + 1]->SetSex('M');
        }
    }

    // Pairs the round and enters one team line on each board, in board order.
    void PlayRound(int round, const std::vector<int>& lines)
    {
        if (round == 0)
            ui.ExpectMessage("Did you assign pairing numbers to the players?", MessageAnswer::Ok);
        windows.ExpectPairingSheet({});
        document.OnCommand(ID_MAKE_NEW_PAIRING);
        // A failed ASSERT in this helper leaves only the helper; the calling test goes on to its
        // next line.
        ASSERT_EQ(g_RoundsPaired, round + 1);
        windows.ExpectResults([this, round, lines] {
            const std::vector<CPlayer*> boards = ResultBoards(Tournament(), round, false);
            ASSERT_EQ(boards.size(), lines.size());
            // Boards and lines are matched by position, hence the check of the two sizes first. A
            // line that can't be applied stops the entry at that board.
            for (std::size_t board = 0; board < boards.size(); ++board)
                ASSERT_TRUE(ApplyTeamLine(Tournament(), *boards[board], lines[board]).applied);
        });
        document.OnCommand(ID_EDIT_RESULTS);
        ASSERT_EQ(Tournament().CountMissingResults(round), 0);
    }

    // The round columns of the TRF player lines (the ranks before them are computed on opening).
    std::vector<std::string> TrfRounds()
    {
        std::string trf;
        Tournament().WriteTrf(trf, 0, g_RoundsPaired, false, false);
        std::vector<std::string> rounds;
        // Each match is the newline before a player line, so an offset of 91 from it skips the
        // first 90 characters of the line. What is left up to the next newline is the round
        // columns.
        for (std::size_t start = trf.find("\n001 "); start != std::string::npos; start = trf.find("\n001 ", start + 1))
            rounds.push_back(trf.substr(start + 91, trf.find('\n', start + 1) - start - 91));
        return rounds;
    }
};

TEST_F(TeamForfeitFile, EveryKindOfMatchAndForfeitSurvivesSaveAndOpen)
{
    StartTeamSwiss();
    const int split = TEAM_LINE_FIRST_SPLIT;
    PlayRound(0, {split + 1, split + 2, split + 4});
    // Two of the three matches are forfeits, one won by each colour. Their four teams are the ones
    // counted as apart below.
    PlayRound(1, {TEAM_LINE_BLACK_FORFEIT_WIN, split + 3, TEAM_LINE_WHITE_FORFEIT_WIN});
    PlayRound(2, {TEAM_LINE_DOUBLE_FORFEIT, split, split + 2});

    // The undone pairings of round 2 leave their teams apart, off the tables.
    int apart = 0;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& team = *g_Players[slot];
        // Index 1 is the second round.
        if (team.GetGameType(1) != GAME_FORFEIT)
            continue;
        ++apart;
        EXPECT_EQ(team.GetOpponent(1), nullptr) << team.GetName();
        EXPECT_EQ(team.GetTable(1), 0) << team.GetName();
    }
    EXPECT_EQ(apart, 4);

    // Taken before saving, because opening the file replaces the players these values are read
    // from.
    const std::vector<sRoundFields> before = AllRoundFields();
    const std::vector<std::string> trf = TrfRounds();
    ASSERT_EQ(trf.size(), static_cast<std::size_t>(TEAMS));
    // The first team beat team 4, then won by forfeit and then shared a double forfeit. The last
    // two rounds show 0000 because the undone pairings leave no opponent to name.
    EXPECT_EQ(trf[0], "    4 w 1  0000 - +  0000 - -");
    EXPECT_EQ(trf[1], "    5 b =     3 w 0     4 b 0");
    const std::filesystem::path path = folder.Path() / "teams.qvt";
    ASSERT_TRUE(document.SaveToFile(path));
    const std::string saved = ReadFileBytes(path);
    KeepArtifactBytes("TeamForfeitFile", "teams.qvt", saved);

    ASSERT_TRUE(document.OpenDocumentFile(path));
    // The snapshot reads as many rounds as are paired, so this number has to be right before the
    // two are compared.
    ASSERT_EQ(g_RoundsPaired, ROUNDS);
    EXPECT_TRUE(AllRoundFields() == before);
    EXPECT_EQ(TrfRounds(), trf);
    const std::filesystem::path again = folder.Path() / "again.qvt";
    // Saving the opened document must give the same bytes, which also covers stored data that the
    // snapshot does not read.
    ASSERT_TRUE(document.SaveToFile(again));
    EXPECT_EQ(ReadFileBytes(again), saved);
}

}  // namespace
