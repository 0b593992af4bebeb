/*
 * Collects what the tournament view displays, as ready-made text and numbers, from the tournament
 * and the program's shared globals. TournamentViewFields fills the general data and calls
 * RankingOrderText for the tie-break names, while FixedPairingRows and RoundBoxText answer
 * separately for the table and the round box. Each call reads the state afresh, so results kept by
 * a caller do not follow later changes.
 */
#include "reports/tournament_view_fields.h"

#include <algorithm>

#include "reports/report_text.h"
#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/standings.h"
#include "tournament/tournament.h"

namespace {

std::string DateText(const CDate& date)
{
    return date.IsSet() ? date.FormatDashed(DATEFMT_YYYY_MM_DD) : std::string();
}

std::string NameOfPairingNumber(const CTournament& tournament, int pairingNumber)
{
    // A slot of 0 or below counts as not found and gives an empty name, because players are stored
    // from slot 1 on.
    const int slot = tournament.IndexFromPairingNumber(pairingNumber);
    return slot > 0 ? std::string(g_Players[slot]->GetName()) : std::string();
}

}  // namespace

std::string RankingOrderText()
{
    std::string text;
    // A zero code ends the list: the codes 4, 7, 0, 9 give two names, and the 9 is not read.
    for (const int code : g_RankingOrder) {
        if (code == 0)
            break;
        if (!text.empty())
            text += ", ";
        text += TiebreakName(code);
    }
    return text;
}

sTournamentViewFields TournamentViewFields(const CTournament& tournament, const std::string& pairingType,
                                           const std::string& country)
{
    sTournamentViewFields fields;
    fields.name = tournament.m_Name;
    fields.arbiter = tournament.m_ChiefArbiter;
    fields.rateOfPlay = tournament.m_TimeControl;
    fields.place = tournament.m_City;
    fields.federation = tournament.m_Federation;
    fields.country = country;
    fields.startDate = DateText(tournament.m_StartDate);
    fields.endDate = DateText(tournament.m_EndDate);
    fields.pairingType = pairingType;
    // Team events show a fixed 2-1-0, whatever scoring system the tournament holds.
    if (g_TeamTournament) {
        fields.win = "2";
        fields.draw = "1";
        fields.loss = "0";
    } else {
        // Anything but 3-1-0 falls back to the 1-half-0 row, so the table is read at one of two
        // known rows.
        const int scoring = tournament.m_ScoringSystem == SCORING_3_1_0 ? SCORING_3_1_0 : SCORING_1_HALF_0;
        const int32_t* const points = g_PointsTable[scoring];
        fields.win = FormatText("%d", points[RESULT_WIN] / 2);
        // The points are stored doubled: a draw of 1 prints as "0.5", 2 as "1" and 3 as "1.5".
        fields.draw = FormatText("%d%s", points[RESULT_DRAW] / 2, points[RESULT_DRAW] % 2 != 0 ? ".5" : "");
        fields.loss = FormatText("%d", points[RESULT_LOSS] / 2);
    }
    fields.players = g_PlayerCount;
    fields.rounds = g_RoundCount;
    fields.firstTable = tournament.m_FirstTable;
    fields.rankingOrder = RankingOrderText();
    return fields;
}

std::vector<sFixedPairingRow> FixedPairingRows(const CTournament& tournament)
{
    std::vector<sFixedPairingRow> rows;
    // A count out of range cannot carry the loop past the maximum, and a negative one gives no
    // rows.
    const int forbidden = std::clamp<int>(g_ForbiddenPairCount, 0, MAX_FORBIDDEN_PAIRS);
    for (int k = 0; k < forbidden; ++k) {
        const int first = tournament.m_ForbiddenPairs[k][0];
        const int second = tournament.m_ForbiddenPairs[k][1];
        // These numbers are printed as stored, while the loops below add 1 to GetPairingNumber.
        rows.push_back({NameOfPairingNumber(tournament, first), NameOfPairingNumber(tournament, second),
                        FormatText("%d - %d", first, second), "forbidden"});
    }
    // A negative index means that no round is shown, so no absent players are listed.
    if (const int r = ShownRoundIndex(); r >= 0) {
        for (int slot = 1; slot <= g_PlayerCount; ++slot) {
            const CPlayer& player = *g_Players[slot];
            if (player.IsUnavailable(r) && player.GetOpponent(r) == nullptr)
                rows.push_back({player.GetName(), "", FormatText("%d", player.GetPairingNumber() + 1), "absent"});
        }
    }
    const int rounds = std::clamp<int>(g_RoundCount, 0, MAX_ROUNDS);
    for (int r = 0; r < rounds; ++r) {
        for (int slot = 1; slot <= g_PlayerCount; ++slot) {
            const CPlayer& player = *g_Players[slot];
            const CPlayer* const opponent = player.GetOpponent(r);
            // The game is taken from White's side only; otherwise it would appear once for each
            // player.
            if (player.GetGameType(r) != GAME_ADJOURNED || player.GetColor(r) != COLOR_WHITE)
                continue;
            // Without an opponent the name stays empty and the number is 0, as in "5 - 0".
            rows.push_back({player.GetName(), opponent != nullptr ? opponent->GetName() : "",
                            FormatText("%d - %d", player.GetPairingNumber() + 1,
                                       opponent != nullptr ? opponent->GetPairingNumber() + 1 : 0),
                            FormatText("adjourned rnd %d", r + 1)});
        }
    }
    return rows;
}

sRoundBoxText RoundBoxText()
{
    // g_CurrentRound counts from 0. With 9 rounds, 9 is final; 3 shows "4", captioned "current
    // round" if exactly 4 rounds are paired and "round" otherwise.
    if (g_CurrentRound >= g_RoundCount)
        return {true, "final", ""};
    return {false, g_RoundsPaired == g_CurrentRound + 1 ? "current round" : "round",
            FormatText("%d", g_CurrentRound + 1)};
}
