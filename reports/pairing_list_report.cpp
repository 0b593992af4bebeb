// The pairing list of the round shown: one row per table number, with the
// standings before the round and the results entered so far. Lines end in CR LF.
#include <cstring>
#include <string>

#include "reports/report_buffer.h"
#include "reports/report_text.h"
#include "tournament/tournament.h"

namespace {

constexpr std::size_t kFieldWidth = 35;

// The name in 35 columns with the standing before round r written over its end:
// from the 30th column in an individual tournament, from the 26th in a team one.
std::string PlayerField(const CPlayer* player, int r, bool trailingBlank, bool team)
{
    // An empty side is still 35 blanks wide, so the number and result columns of a row stay in
    // place without a player.
    if (player == nullptr)
        return std::string(kFieldWidth, ' ');
    const int points = player->Score(r);
    const int boardPoints = player->BoardPoints(r);
    // Both forms end at column 35: a team standing takes 10 characters after a 25-character name,
    // an individual one 6 after 29. An individual score of 7 half-points gives "( 3.5)".
    std::string text = team ? FormatText("%2d (%3d%s)", points, WholePoints(boardPoints), HalfSuffix(boardPoints))
                            : FormatText("(%2d%s)", WholePoints(points), HalfSuffix(points));
    // The extra blank makes the field 36 wide, which "%-35s" neither pads nor cuts; it separates
    // the standing from what the row format prints next.
    if (trailingBlank)
        text += ' ';
    std::string field = player->GetName();
    // resize pads a short name and cuts a long one, so the standing starts in the same column for
    // every player.
    field.resize(team ? 25 : 29, ' ');
    return field + text;
}

std::string BoardPointsText(int halfPoints)
{
    return std::to_string(WholePoints(halfPoints)) + "." + std::to_string(HalfDigit(halfPoints));
}

std::string TeamResultText(const CPlayer& white, const CPlayer* black, int r)
{
    // A match without a result yet shows no score, as an individual game does.
    const int type = white.GetGameType(r);
    if (black == nullptr || type == GAME_BYE || type == GAME_NONE)
        return std::string(8, ' ');
    // Here each side's value is read as half-points of board points: 5 against 3 prints "2.5-1.5".
    return BoardPointsText(white.GetResultCode(r)) + "-" + BoardPointsText(black->GetResultCode(r));
}

std::string IndividualResultText(const CPlayer& white, const CPlayer* black, int r, int scoring)
{
    const int type = white.GetGameType(r);
    const char* mark = nullptr;
    switch (type) {
    case GAME_NORMAL:
        mark = "    ";
        break;
    case GAME_FORFEIT:
        mark = " ff ";
        break;
    case GAME_ADJOURNED:
        mark = " adj";
        break;
    case GAME_UNRATED:
        mark = " unr";
        break;
    default:
        // Any other game type leaves the cell blank, whatever result is stored with it.
        return std::string(7, ' ');
    }
    if (black == nullptr)
        return std::string(7, ' ');
    const int whiteResult = white.GetResult(r);
    // A draw has one text for both sides, so only White's result is read. Under 3-1-0 it falls
    // through to the characters below and prints as "1-1".
    if (whiteResult == RESULT_DRAW && scoring != SCORING_3_1_0)
        return std::string(" 1/2") + mark;
    return FormatText(" %c-%c%s", ScoreResultChar(scoring, whiteResult), ScoreResultChar(scoring, black->GetResult(r)),
                      mark);
}

}  // namespace

void CTournament::WritePairingList() const
{
    // The scope must come before the first use of the round: the index below, the headings, the
    // rows and the legend all read g_CurrentRound. With 9 rounds and g_CurrentRound at 9 it
    // becomes 8, the headings say round 9, and every return restores 9.
    const CShownRoundScope shown(ReportedRound());
    const int r = ShownRoundIndex();
    if (m_Name[0] != '\0')
        ReportPrintfNoLimit("Pairing of round %d of %s\r\n", g_CurrentRound + 1, m_Name);
    else
        ReportPrintfNoLimit("Pairing of round %d\r\n", g_CurrentRound + 1);
    const std::size_t prefixLength = std::strlen(m_TablePrefix);
    ReportPrintfNoLimit("%sTable White                               - Black                                       Results\r\n",
                        std::string(prefixLength, ' ').c_str());
    ReportPrintfNoLimit("%s round %d\r\n", std::string(87 + prefixLength, '-').c_str(), g_CurrentRound + 1);
    if (r < 0)
        return;
    // Half the player count, rounded down: 21 players from table 1 give rows 1 to 10.
    for (int table = m_FirstTable; table < m_FirstTable + g_PlayerCount / 2; ++table)
        WritePairingLine(table);
    WritePairingLegend();
}

void CTournament::WritePairingLine(int table) const
{
    const int r = ShownRoundIndex();
    if (r < 0)
        return;
    const bool team = g_TeamTournament != 0;
    const CPlayer* white = nullptr;
    const CPlayer* seated[2] = {nullptr, nullptr};
    int seatedCount = 0;
    // Slots count from 1. The whole list is searched for every table, and two seated players come
    // out in list order.
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer* const player = g_Players[slot];
        if (player->GetTable(r) != table)
            continue;
        if (white == nullptr && player->GetColor(r) == COLOR_WHITE)
            white = player;
        if (seatedCount < 2)
            seated[seatedCount] = player;
        // Counting goes on past the two stored players, so three at a table without a White do not
        // pass for a pair below.
        ++seatedCount;
    }

    if (white != nullptr) {
        // A white player without an opponent gets an empty black side.
        const CPlayer* const black = white->GetOpponent(r);
        // Pairing numbers are stored from 0 and printed from 1. Black's goes through a string so
        // that a missing opponent leaves blanks instead of a number.
        const std::string blackNumber = black != nullptr ? std::to_string(black->GetPairingNumber() + 1) : "";
        ReportPrintfNoLimit("%s%3d   %-35s- %-35s %3d-%3s ", m_TablePrefix, white->GetTable(r),
                            PlayerField(white, r, true, team).c_str(), PlayerField(black, r, false, team).c_str(),
                            white->GetPairingNumber() + 1, blackNumber.c_str());
        const std::string result =
            team ? TeamResultText(*white, black, r) : IndividualResultText(*white, black, r, m_ScoringSystem);
        ReportPrintfNoLimit("%s\r\n", result.c_str());
        return;
    }
    // Reached only when nobody at the table has White.
    if (seatedCount == 2) {
        ReportPrintfNoLimit("%s%3d    %-35s&& %-35s  did not play  \r\n", m_TablePrefix, table,
                            PlayerField(seated[0], r, true, team).c_str(), PlayerField(seated[1], r, true, team).c_str());
        return;
    }
    // Any other seating without a White, an empty table included, keeps its row with the table
    // number alone.
    ReportPrintfNoLimit("%s%3d    %-35s     %-35s               \r\n", m_TablePrefix, table, "", "");
}
