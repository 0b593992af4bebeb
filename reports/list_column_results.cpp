/*
 * Writes game results and rating changes as text for list cells and web pages. ResultCell works on
 * the shown round, while FormatGameResult gets its round, draw text and flags from the caller.
 * Both treat a missing opponent first, then drop games without a result to show, and only then
 * choose between team and single-player forms. RatingChangeCell serves two columns that differ
 * only in whether one round or the total is shown. Text is emptied at the start, so an early
 * return means an empty cell.
 */
#include <cstdlib>

#include "reports/list_column_order.h"
#include "reports/list_columns.h"
#include "reports/report_text.h"
#include "tournament/globals.h"
#include "tournament/tournament.h"

namespace {

// Each suffix brings its own leading blank, so callers can append it directly; other types add
// nothing.
const char* GameTypeSuffix(int type)
{
    switch (type) {
    case GAME_PAB:
        return " bye(PA)";
    case GAME_BYE:
        return " bye";
    case GAME_ADJOURNED:
        return " adj";
    case GAME_UNRATED:
        return " unr";
    case GAME_FORFEIT:
        return " forf";
    default:
        return "";
    }
}

const char* HalfMark(int halfPoints)
{
    // The test is against zero because an odd negative number leaves the remainder -1.
    return halfPoints % 2 != 0 ? ".5" : "";
}

int ScoringSystemOf(const CPlayer& player)
{
    const CTournament* const tournament = player.GetTournament();
    // A player who belongs to no tournament is scored with 1, ½ and 0.
    return tournament != nullptr ? tournament->m_ScoringSystem : SCORING_1_HALF_0;
}

char ResultLetter310(int result)
{
    // Indexed by the result, so the codes from RESULT_LOSS to RESULT_WIN must stay within 0 to 2.
    static const char letters[3] = {'0', '1', '3'};
    return result >= RESULT_LOSS && result <= RESULT_WIN ? letters[result] : '?';
}

// Board points of a team in the results lists: "2.5", "3".
std::string BoardPointsText(int halfPoints)
{
    return FormatText("%d%s", halfPoints / 2, HalfMark(halfPoints));
}

// A side's result on the web pages: "0", the draw text or the win text; "?" otherwise.
std::string WebSideText(int result, const char* drawText, const char* winText)
{
    switch (result) {
    case RESULT_LOSS:
        return "0";
    case RESULT_DRAW:
        return drawText;
    case RESULT_WIN:
        return winText;
    default:
        return "?";
    }
}

// Board points on the web pages: "½" for one half-point, "2½" or "2" otherwise.
std::string WebBoardPointsText(int halfPoints, const char* drawText)
{
    // One half-point is written as the draw text alone, not as "0½". 5 gives "2½" and 4 gives "2".
    if (halfPoints == 1)
        return drawText;
    return FormatText("%d%s", halfPoints / 2, halfPoints % 2 != 0 ? drawText : "");
}

}  // namespace

void ResultCell(const CPlayer* player, std::string& text)
{
    text.clear();
    const int r = ShownRoundIndex();
    if (player == nullptr || r < 0)
        return;
    const int type = player->GetGameType(r);
    const char* const suffix = GameTypeSuffix(type);
    const int result = player->GetResult(r);
    const CPlayer* const opponent = player->GetOpponent(r);
    if (opponent == nullptr) {
        // The stored team result is printed as it is, without a look at the points table.
        if (g_TeamTournament) {
            text = FormatText("%d%s", result, suffix);
            return;
        }
        // The scoring system decides what the result is worth in half-points: 1 half-point for a
        // bye gives "0.5 bye". An unknown result counts as 0 and never reaches the table as an
        // index.
        const int points =
            result >= RESULT_LOSS && result <= RESULT_WIN ? g_PointsTable[ScoringSystemOf(*player)][result] : 0;
        text = FormatText("%d%s%s", points / 2, HalfMark(points), suffix);
        return;
    }
    // An opponent is set but there is no played result to show. Adjourned games go on and get
    // their suffix.
    if (type == GAME_NONE || type == GAME_BYE || type == GAME_PAB)
        return;
    const int opponentResult = opponent->GetResult(r);
    if (g_TeamTournament) {
        // The result codes are half-points over the boards: 7 and 1 give "(3.5-0.5)" after the
        // match result.
        const std::string boards = FormatText("(%s-%s)", BoardPointsText(player->GetResultCode(r)).c_str(),
                                              BoardPointsText(opponent->GetResultCode(r)).c_str());
        text = FormatText("%d-%d %s%s", result, opponentResult, boards.c_str(), suffix);
    } else if (ScoringSystemOf(*player) == SCORING_3_1_0) {
        text = FormatText("%c-%c%s", ResultLetter310(result), ResultLetter310(opponentResult), suffix);
    } else if (result == RESULT_DRAW && opponentResult == RESULT_DRAW) {
        // Only a draw on both sides is shortened to "1/2"; unequal results such as half against
        // zero are written out below.
        text = FormatText("1/2%s", suffix);
    } else {
        // The results are read as half-points, so 2 and 0 give "1-0", and 1 and 0 give "0.5-0".
        text = FormatText("%d%s-%d%s%s", result / 2, HalfMark(result), opponentResult / 2, HalfMark(opponentResult),
                          suffix);
    }
}

void RatingChangeCell(const CPlayer* player, std::string& text, bool currentRoundOnly)
{
    text.clear();
    if (player == nullptr)
        return;
    const int n = RoundsBeforeShown();
    const int games = player->RatedGameCount(n);
    // Only players with a rating have a change to show. For the others currentRoundOnly has no
    // effect, and the cell describes their result over all rounds so far.
    if (player->CalcRating() != 0) {
        const int r = ShownRoundIndex();
        const int change = currentRoundOnly ? (r < 0 ? 0 : player->RatingChange(r)) : player->TotalRatingChange();
        const int magnitude = std::abs(change);
        // The change is in hundredths. The sign is written separately because -5 / 100 is 0 and
        // would lose it: -5 gives "-0.05", and no change gives "+0.00".
        text = FormatText("%c%d.%02d", change < 0 ? '-' : '+', magnitude / 100, magnitude % 100);
        return;
    }
    if (games <= 2) {
        text = "0";
        return;
    }
    const int points = player->RatedGamePoints(n);
    // Points are half-points and games are whole, so this asks for a score above 50 percent. 5
    // half-points from 4 games are 2.5 points, half a point above 2, and give "+0.50".
    if (points > games) {
        // Half-points above N are points above half of N: 50 hundredths each.
        const int above = (points - games) * 50;
        text = FormatText("+%d.%02d", above / 100, above % 100);
        return;
    }
    const int performance = player->Tpr();
    text = performance == 0 ? "-" : FormatText("%4d", performance);
}

void ColFormatWWeTotal(const CPlayer* player, std::string& text)
{
    RatingChangeCell(player, text, false);
}

void ColFormatWWeRound(const CPlayer* player, std::string& text)
{
    RatingChangeCell(player, text, true);
}

void FormatGameResult(const CPlayer* player, std::string& text, int r, const char* drawText, int flags)
{
    text.clear();
    // The round comes from the caller, so both ends are tested before it is used as an index.
    if (player == nullptr || r < 0 || r >= MAX_ROUNDS)
        return;
    const int type = player->GetGameType(r);
    const char* const suffix = GameTypeSuffix(type);
    const int result = player->GetResult(r);
    const CPlayer* const opponent = player->GetOpponent(r);
    if (opponent == nullptr) {
        // The sign replaces the number and also leaves out the suffix.
        if (flags & GAME_RESULT_SIGN_WITHOUT_OPPONENT)
            text = ResultSignChar(result);
        else
            text = FormatText("%d%s", result, suffix);
        return;
    }
    if (!player->IsScored(r) || type == GAME_BYE || type == GAME_PAB)
        return;
    const bool winIs3 = (flags & GAME_RESULT_WIN_IS_3) != 0;
    const char* const winText = winIs3 ? "3" : "1";
    // Where a win is worth 3, a draw is written "1" whatever drawText says. Team board points
    // below keep drawText, as they are counts of half-points.
    const char* const draw = winIs3 ? "1" : drawText;
    const int opponentResult = opponent->GetResult(r);
    // The caller wants one side only, for example "1" where the full form would be "1-0".
    if (flags & GAME_RESULT_OWN_SIDE) {
        if (g_TeamTournament)
            text = FormatText("%d (%s)%s", result, WebBoardPointsText(player->GetResultCode(r), drawText).c_str(),
                              suffix);
        else
            text = WebSideText(result, draw, winText) + suffix;
        return;
    }
    // With "½" as draw text, the results 2 and 0 and the codes 5 and 3 give "2-0 (2½-1½)".
    if (g_TeamTournament)
        text = FormatText("%d-%d (%s-%s)%s", result, opponentResult,
                          WebBoardPointsText(player->GetResultCode(r), drawText).c_str(),
                          WebBoardPointsText(opponent->GetResultCode(r), drawText).c_str(), suffix);
    else
        text = WebSideText(result, draw, winText) + "-" + WebSideText(opponentResult, draw, winText) + suffix;
}
