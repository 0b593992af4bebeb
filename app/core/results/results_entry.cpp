/*
 * Lists the boards of a round and writes results into the two players of a board. A board is
 * represented by its white player, and black is reached through GetOpponent. Results come either
 * from a numbered menu line, individual or team, or from typed points, which are parsed into half
 * points and checked before anything is stored. The apply functions work on g_CurrentRound and
 * keep the floats in step with the result: forfeits set their own, and replacing a forfeit by a
 * played result brings back the floats given by the scores.
 */
#include "app/core/results/results_entry.h"

#include <charconv>

#include "platform/format.h"
#include "tournament/tournament.h"

std::vector<CPlayer*> ResultBoards(const CTournament& tournament, int r, bool unfinishedOnly)
{
    std::vector<CPlayer*> boards;
    const int first = tournament.m_FirstTable;
    // The outer loop runs over tables, so the boards come out in table order whatever the slot
    // order. With 10 players and a first table of 1, tables 1 to 5 are searched.
    for (int t = first; t < first + g_PlayerCount / 2; ++t) {
        for (int slot = 1; slot <= g_PlayerCount; ++slot) {
            CPlayer* const player = g_Players[slot];
            if (player->GetTable(r) != t || player->GetColor(r) != COLOR_WHITE)
                continue;
            const int type = player->GetGameType(r);
            if (!unfinishedOnly || type == GAME_NONE || type == GAME_ADJOURNED || type == GAME_BYE)
                boards.push_back(player);
        }
    }
    return boards;
}

int BoardForPairingNumber(const std::vector<CPlayer*>& boards, int number, int r)
{
    for (int i = 0; i < static_cast<int>(boards.size()); ++i) {
        const CPlayer* const white = boards[i];
        const CPlayer* const black = white->GetOpponent(r);
        // The number typed is 1-based and may belong to either side of the board.
        if (white->GetPairingNumber() + 1 == number || (black != nullptr && black->GetPairingNumber() + 1 == number))
            return i;
    }
    return -1;
}

namespace {

// The floats a pairing gives: towards the opponent's score.
void RestoreFloatsByScore(CPlayer& white, CPlayer& black, int r)
{
    for (CPlayer* const player : {&white, &black}) {
        const CPlayer& other = player == &white ? black : white;
        const int own = player->Score(r);
        const int theirs = other.Score(r);
        // With scores of 4 and 3, the player with 4 floats down and the other floats up; equal
        // scores give no float.
        player->SetFloat(r, theirs < own ? FLOAT_DOWN : (theirs > own ? FLOAT_UP : FLOAT_NONE));
    }
}

// A result that is no forfeit replaces a forfeit's floats with those of the pairing.
void StoreMirrored(CPlayer& white, CPlayer& black, int r, int resultByte, int type)
{
    // Must be read before SetResult overwrites the game type.
    const bool wasForfeit = white.GetGameType(r) == GAME_FORFEIT || black.GetGameType(r) == GAME_FORFEIT;
    white.SetResult(r, resultByte, type, true);
    if (wasForfeit && type != GAME_FORFEIT)
        RestoreFloatsByScore(white, black, r);
}

int ScoringRow(const CTournament& tournament)
{
    // Scoring systems other than 3-1-0 share the 1-half-0 row.
    return tournament.m_ScoringSystem == SCORING_3_1_0 ? SCORING_3_1_0 : SCORING_1_HALF_0;
}

}  // namespace

bool ApplyIndividualLine(const CTournament& tournament, CPlayer& white, int line)
{
    const int r = g_CurrentRound;
    CPlayer* const black = white.GetOpponent(r);
    if (black == nullptr || line < 0 || line > 9)
        return false;
    if (tournament.m_StrictFide && (line == 4 || line == 5))
        return false;
    switch (line) {
    case 0: {
        // Taken before the result is cleared, since a former forfeit needs its pairing floats
        // back.
        const bool wasForfeit = white.GetGameType(r) == GAME_FORFEIT;
        white.SetResult(r, FullResultByte(), GAME_NONE, false);
        black->SetResult(r, FullResultByte(), GAME_NONE, false);
        if (wasForfeit)
            RestoreFloatsByScore(white, *black, r);
        return true;
    }
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: {
        static const int results[] = {RESULT_WIN, RESULT_LOSS, RESULT_DRAW};
        StoreMirrored(white, *black, r, results[(line - 1) % 3], line <= 3 ? GAME_NORMAL : GAME_ADJOURNED);
        return true;
    }
    case 7:
        // The side that wins by forfeit is marked as floating down, the loser gets no float; the
        // next case is the same for black.
        white.SetResult(r, RESULT_WIN, GAME_FORFEIT, true);
        white.SetFloat(r, FLOAT_DOWN);
        black->SetFloat(r, FLOAT_NONE);
        return true;
    case 8:
        white.SetResult(r, RESULT_LOSS, GAME_FORFEIT, true);
        white.SetFloat(r, FLOAT_NONE);
        black->SetFloat(r, FLOAT_DOWN);
        return true;
    default:
        // Both sides lose here, so each record is written by itself instead of mirroring white's
        // result.
        white.SetResult(r, RESULT_LOSS, GAME_FORFEIT, false);
        black->SetResult(r, RESULT_LOSS, GAME_FORFEIT, false);
        white.SetFloat(r, FLOAT_NONE);
        black->SetFloat(r, FLOAT_NONE);
        return true;
    }
}

bool TeamLineUndoesPairing(const CTournament& tournament, int line)
{
    // In a round robin the pairing stays even when a match is forfeited.
    return line >= TEAM_LINE_DOUBLE_FORFEIT && line <= TEAM_LINE_BLACK_FORFEIT_WIN && !tournament.IsRoundRobin();
}

sTeamLineOutcome ApplyTeamLine(const CTournament& tournament, CPlayer& white, int line)
{
    const int r = g_CurrentRound;
    // Fetched before ClearPairing below, so both records can still be written once the pairing is
    // gone.
    CPlayer* const black = white.GetOpponent(r);
    // The half points both teams share, which is also the top of the split lines.
    const int all = TeamMaxBoardPoints();
    if (black == nullptr || line < 0 || line > TEAM_LINE_FIRST_SPLIT + all)
        return {};
    if (line == TEAM_LINE_CLEAR) {
        StoreMirrored(white, *black, r, all, GAME_NONE);
        return {true, false};
    }
    if (line >= TEAM_LINE_FIRST_SPLIT) {
        // The first split line gives white everything, and each further line moves half a point to
        // black. With a total of 8, the fourth split line gives white 8 - 3 = 5 half points,
        // leaving 3 for black.
        StoreMirrored(white, *black, r, all - (line - TEAM_LINE_FIRST_SPLIT), GAME_NORMAL);
        return {true, false};
    }
    const bool undo = TeamLineUndoesPairing(tournament, line);
    if (undo) {
        white.ClearPairing(r);
        // Two teams left at one table would be paired again when the file is read.
        white.SetTable(r, 0);
        black->SetTable(r, 0);
    }
    // A double forfeit matches neither line, so both teams get 0 and no float.
    const int whitePoints = line == TEAM_LINE_WHITE_FORFEIT_WIN ? all : 0;
    const int blackPoints = line == TEAM_LINE_BLACK_FORFEIT_WIN ? all : 0;
    white.SetResult(r, whitePoints, GAME_FORFEIT, false);
    black->SetResult(r, blackPoints, GAME_FORFEIT, false);
    white.SetFloat(r, whitePoints > 0 ? FLOAT_DOWN : FLOAT_NONE);
    black->SetFloat(r, blackPoints > 0 ? FLOAT_DOWN : FLOAT_NONE);
    // The second value tells the caller whether the pairing was undone.
    return {true, undo};
}

// Works on text rather than floating point, so the result is exact: "3.5" and "3.50" give 7, "3.0"
// gives 6, while "3.25", "3." and ".5" are refused.
std::optional<int> ParseHalfPoints(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    int value = 0;
    // from_chars may stop early, so the end is compared to refuse trailing characters. It also
    // accepts a minus sign, hence the test for negatives; the upper limit keeps the doubling below
    // from overflowing.
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
    if (whole.empty() || error != std::errc() || end != whole.data() + whole.size() || value < 0 || value > 1000)
        return std::nullopt;
    if (dot != std::string_view::npos && fraction.empty())
        return std::nullopt;
    int half = 0;
    // Takes a single leading 5; whatever follows may only be zeros.
    if (!fraction.empty() && fraction.front() == '5') {
        half = 1;
        fraction.remove_prefix(1);
    }
    if (fraction.find_first_not_of('0') != std::string_view::npos)
        return std::nullopt;
    return 2 * value + half;
}

namespace {

int GameTypeOfKind(std::string_view kind)
{
    if (kind == "unrated")
        return GAME_UNRATED;
    if (kind == "forfeit")
        return GAME_FORFEIT;
    if (kind == "adjourned")
        return GAME_ADJOURNED;
    // An unknown kind is treated as a normal game.
    return GAME_NORMAL;
}

// The result code whose points these are, or -1 when the scoring system has no such result.
int ResultOfPoints(const CTournament& tournament, int halfPoints)
{
    // The table is compared directly with the parsed value, so its entries are in half points too.
    for (const int result : {RESULT_WIN, RESULT_DRAW, RESULT_LOSS})
        if (g_PointsTable[ScoringRow(tournament)][result] == halfPoints)
            return result;
    return -1;
}

std::optional<std::string> ApplyCustomTeamResult(CPlayer& white, CPlayer& black, int r, int whiteHalf, int blackHalf,
                                                 int type)
{
    const int all = TeamMaxBoardPoints();
    // Since both sides must add up to the total, storing white's share is enough to fix black's.
    if (whiteHalf + blackHalf != all)
        return platform::FormatText("The board points of both teams must add up to %d.", g_BoardsPerMatch);
    if (type == GAME_FORFEIT && whiteHalf == blackHalf)
        return std::string("Forfeit draws are not allowed");
    StoreMirrored(white, black, r, whiteHalf, type);
    if (type == GAME_FORFEIT) {
        // Read back from the records, so this has to follow StoreMirrored.
        white.SetFloat(r, white.GetResult(r) != RESULT_LOSS ? FLOAT_DOWN : FLOAT_NONE);
        black.SetFloat(r, black.GetResult(r) != RESULT_LOSS ? FLOAT_DOWN : FLOAT_NONE);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ApplyCustomResult(const CTournament& tournament, CPlayer& white,
                                             std::string_view whitePoints, std::string_view blackPoints,
                                             std::string_view kind)
{
    const int r = g_CurrentRound;
    CPlayer* const black = white.GetOpponent(r);
    // Without an opponent nothing is stored, and the answer is the same as on success.
    if (black == nullptr)
        return std::nullopt;
    const std::optional<int> whiteHalf = ParseHalfPoints(whitePoints);
    const std::optional<int> blackHalf = ParseHalfPoints(blackPoints);
    // When both texts are unreadable, the message quotes white's.
    if (!whiteHalf || !blackHalf)
        return platform::FormatText("\"%s\" is not a number of points.",
                                    std::string(whiteHalf ? blackPoints : whitePoints).c_str());
    const int type = GameTypeOfKind(kind);
    // Team matches branch off here because their board points need not equal a win, draw or loss.
    if (g_TeamTournament)
        return ApplyCustomTeamResult(white, *black, r, *whiteHalf, *blackHalf, type);

    const int whiteCode = ResultOfPoints(tournament, *whiteHalf);
    const int blackCode = ResultOfPoints(tournament, *blackHalf);
    if (whiteCode < 0 || blackCode < 0)
        return platform::FormatText("%s points are no result of this scoring system.",
                                    std::string(whiteCode < 0 ? whitePoints : blackPoints).c_str());
    if (type == GAME_FORFEIT && (whiteCode == RESULT_DRAW || blackCode == RESULT_DRAW))
        return std::string("Forfeit draws are not allowed");
    // A win goes only with a loss. Draw against loss and loss against loss still pass.
    if ((whiteCode == RESULT_WIN && blackCode != RESULT_LOSS) || (blackCode == RESULT_WIN && whiteCode != RESULT_LOSS))
        return std::string("Maximum points for a single game exceeded");
    if (tournament.m_StrictFide && type == GAME_ADJOURNED && (whiteCode != RESULT_DRAW || blackCode != RESULT_DRAW))
        return std::string("With strict FIDE compliancy only draws are allowed for adjourned games.");

    // Needed further down, after SetResult has replaced the old type.
    const bool wasForfeit = white.GetGameType(r) == GAME_FORFEIT;
    // Each side is stored by itself, because pairs such as draw and loss do not mirror each other.
    white.SetResult(r, whiteCode, type, false);
    black->SetResult(r, blackCode, type, false);
    if (type == GAME_FORFEIT) {
        white.SetFloat(r, whiteCode != RESULT_LOSS ? FLOAT_DOWN : FLOAT_NONE);
        black->SetFloat(r, blackCode != RESULT_LOSS ? FLOAT_DOWN : FLOAT_NONE);
    } else if (wasForfeit) {
        // Floats set by the old forfeit no longer fit; other replacements leave the floats alone.
        RestoreFloatsByScore(white, *black, r);
    }
    return std::nullopt;
}
