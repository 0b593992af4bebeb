/*
 * Composes a round's result cell from the player's result, the game type and, in team tournaments,
 * the opponent's result and both sides' board points. Rounds without an opponent are handled
 * first, so the later steps can use the opponent freely.
 */
#include "reports/round_result_text.h"

#include "reports/report_text.h"
#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/tournament.h"

namespace {

const char* GameTypeSuffix(int type)
{
    switch (type) {
    case GAME_PAB:
        return " bye(PA)";
    case GAME_BYE:
        return " bye";
    case GAME_FORFEIT:
        return " forf";
    case GAME_ADJOURNED:
        return " adj";
    case GAME_UNRATED:
        return " unr";
    default:
        // Types above GAME_UNRATED read as forfeits; the remaining ones, such as a normal game,
        // get no suffix.
        return type > GAME_UNRATED ? " forf" : "";
    }
}

std::string HalfPointsText(int halfPoints)
{
    // A single half-point drops the leading zero, while 0 still prints "0" and 5 prints 2 and the
    // half sign.
    if (halfPoints == 1)
        return "\xBD";
    return FormatText("%d%s", halfPoints / 2, halfPoints % 2 != 0 ? "\xBD" : "");
}

}  // namespace

std::string TeamBoardPointsText(int ownHalfPoints, int opponentHalfPoints)
{
    return "(" + HalfPointsText(ownHalfPoints) + "-" + HalfPointsText(opponentHalfPoints) + ")";
}

std::string RoundResultText(const CPlayer& player, int r, bool emptyForByes)
{
    if (r < 0 || r >= MAX_ROUNDS)
        return {};
    const int type = player.GetGameType(r);
    const char* const suffix = GameTypeSuffix(type);
    const CPlayer* const opponent = player.GetOpponent(r);
    if (opponent == nullptr) {
        // A team result is printed as a number, since it need not be one of the result codes that
        // ScoreResultChar accepts.
        if (g_TeamTournament)
            return FormatText("%d %s", player.GetResult(r), suffix);
        const CTournament* const tournament = player.GetTournament();
        const int scoring = tournament != nullptr ? tournament->m_ScoringSystem : SCORING_1_HALF_0;
        return FormatText("%c %s", ScoreResultChar(scoring, player.GetResult(r)), suffix);
    }
    // This comes after the branch without an opponent, so a bye that names nobody keeps its text
    // even with emptyForByes.
    if (type == GAME_NONE || (emptyForByes && (type == GAME_PAB || type == GAME_BYE)))
        return {};
    if (!g_TeamTournament)
        return FormatText("%c %s", ScoreResultChar(SCORING_1_HALF_0, player.GetResult(r)), suffix);
    return FormatText("%d-%d %s %s", player.GetResult(r), opponent->GetResult(r),
                      TeamBoardPointsText(player.GetResultCode(r), opponent->GetResultCode(r)).c_str(), suffix);
}
