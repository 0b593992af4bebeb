#include "reports/web/player_texts.h"

#include <algorithm>
#include <cstdlib>

#include "platform/format.h"
#include "reports/web/web_names.h"
#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/standings.h"

using platform::FormatText;

namespace web {

namespace {

std::string HalfPoints(int value)
{
    return FormatText("%d.%d", value / 2, value % 2 != 0 ? 5 : 0);
}

const char* TypeSuffix(int type)
{
    switch (type) {
    case GAME_PAB: return " bye(PA)";
    case GAME_BYE: return " bye";
    case GAME_ADJOURNED: return " adj";
    case GAME_UNRATED: return " unr";
    case GAME_FORFEIT: return " forf";
    default: return "";
    }
}

std::string RatingChangeCell(const CPlayer& player, int change)
{
    const int games = player.RatedGameCount(g_CurrentRound);
    if (player.CalcRating() == 0 && games <= 2)
        return "0";
    if (player.CalcRating() != 0) {
        const int magnitude = std::abs(change);
        return FormatText("%c%d.%02d", change < 0 ? '-' : '+', magnitude / 100, magnitude % 100);
    }
    const int points = player.RatedGamePoints(g_CurrentRound);
    if (points > games) {
        const int above = (points - games) * 50;
        return FormatText("+%d.%02d", above / 100, above % 100);
    }
    const int tpr = player.Tpr();
    return tpr == 0 ? std::string("-") : FormatText("%4d", tpr);
}

std::string SideText(int result, const char* drawText, const char* winText)
{
    switch (result) {
    case RESULT_LOSS: return "0";
    case RESULT_DRAW: return drawText;
    case RESULT_WIN: return winText;
    default: return "?";
    }
}

std::string BoardPointsText(int value, const char* drawText)
{
    if (value == 1)
        return FormatText("(%s)", drawText);
    return FormatText("(%d%s)", value / 2, value % 2 != 0 ? drawText : "");
}

}  // namespace

std::string Name(const CPlayer& player) { return player.GetName(); }

std::string Title(const CPlayer& player)
{
    const int title = player.GetTitle();
    if (title < 0 || title > TITLE_NONE)
        return {};
    return std::string(TrimBlanks(g_TitleNames[title]));
}

std::string PairingNo(const CPlayer& player) { return FormatText("%d", player.GetPairingNumber() + 1); }

std::string Rating(const CPlayer& player)
{
    return FormatText("%d%s", player.GetRating(), player.IsRatingNonFide() ? " *" : "");
}

std::string RatingId(const CPlayer& player) { return std::string(TrimLeadingBlanks(player.GetId())); }
std::string Federation(const CPlayer& player) { return player.GetFederation(); }
std::string Flags(const CPlayer& player) { return std::string(TrimLeadingBlanks(player.GetFlags())); }

std::string Score(const CPlayer& player)
{
    if (g_TeamTournament)
        return FormatText("%d (%s)", player.Score(g_CurrentRound), HalfPoints(player.BoardPoints(g_CurrentRound)).c_str());
    return HalfPoints(player.Score(g_CurrentRound));
}

std::string Table(const CPlayer& player)
{
    if (g_CurrentRound < 0 || g_CurrentRound >= MAX_ROUNDS)
        return {};
    return FormatText("%d", player.GetTable(g_CurrentRound));
}

std::string Tpr(const CPlayer& player) { return FormatText("%d", player.Tpr()); }
std::string TprMixed(const CPlayer& player) { return FormatText("%d", player.TprMixed()); }

std::string Buchholz(const CPlayer& player)
{
    const int value = player.Buchholz(g_CurrentRound);
    if (g_TeamTournament)
        return FormatText("%d", value);
    return FormatText("%2d.%d", value / 2, value % 2 != 0 ? 5 : 0);
}

std::string BuchholzCut(const CPlayer& player) { return HalfPoints(player.BuchholzCut()); }

std::string SonnebornBerger(const CPlayer& player)
{
    const int value = player.SonnebornBerger(g_CurrentRound);
    if (g_TeamTournament)
        return HalfPoints(value);
    static const char* const quarters[4] = {"0", "25", "5", "75"};
    return FormatText("%2d.%s", value / 4, quarters[std::abs(value % 4)]);
}

std::string Progressive(const CPlayer& player) { return HalfPoints(player.ProgressiveScore(g_CurrentRound)); }

std::string RatingAverageCut(const CPlayer& player)
{
    const int value = player.AverageRatingCut();
    return FormatText("%d.%d", value / 10, value % 10);
}

std::string ColorBalance(const CPlayer& player) { return FormatText("%d", player.ColorBalance()); }

std::string Mutual(const CPlayer& player)
{
    const int value = player.MutualScore();
    return value < 0 ? std::string(".") : HalfPoints(value);
}

std::string RatingChangeTotal(const CPlayer& player) { return RatingChangeCell(player, player.TotalRatingChange()); }

std::string RatingChangeRound(const CPlayer& player)
{
    if (g_CurrentRound < 0 || g_CurrentRound >= MAX_ROUNDS)
        return {};
    return RatingChangeCell(player, player.RatingChange(g_CurrentRound));
}

std::string TiebreakText(const CPlayer& player, int code)
{
    switch (code) {
    case TIEBREAK_BUCHHOLZ: return Buchholz(player);
    case TIEBREAK_SONNEBORN_BERGER: return SonnebornBerger(player);
    case TIEBREAK_PROGRESSIVE: return Progressive(player);
    case TIEBREAK_AVG_RATING_CUT: return RatingAverageCut(player);
    case TIEBREAK_COLOR_BALANCE: return ColorBalance(player);
    case TIEBREAK_TPR_MIXED: return TprMixed(player);
    case TIEBREAK_BUCHHOLZ_CUT: return BuchholzCut(player);
    case TIEBREAK_MUTUAL_RESULT: return Mutual(player);
    default: return {};
    }
}

std::string GameResult(const CPlayer& player, int r, const char* drawText, int flags)
{
    if (r < 0 || r >= MAX_ROUNDS)
        return {};
    const int type = player.GetGameType(r);
    const char* const suffix = TypeSuffix(type);
    const CPlayer* const opponent = player.GetOpponent(r);
    const int result = player.GetResult(r);
    if (opponent == nullptr) {
        if (flags & RESULT_SIGN_WITHOUT_GAME)
            return std::string(1, g_ResultChars[16 + std::clamp(result, 0, 2)]);
        return FormatText("%d%s", result, suffix);
    }
    if (type == GAME_NONE || type == GAME_BYE || type == GAME_PAB)
        return {};
    const char* const winText = (flags & RESULT_WIN_THREE) ? "3" : "1";
    const char* const draw = (flags & RESULT_WIN_THREE) ? "1" : drawText;
    if (flags & RESULT_OWN_SIDE) {
        if (g_TeamTournament)
            return FormatText("%d %s%s", result, BoardPointsText(player.GetResultCode(r), drawText).c_str(), suffix);
        return SideText(result, draw, winText) + suffix;
    }
    const int other = opponent->GetResult(r);
    if (g_TeamTournament)
        return FormatText("%d-%d %s-%s%s", result, other, BoardPointsText(player.GetResultCode(r), drawText).c_str(),
                          BoardPointsText(opponent->GetResultCode(r), drawText).c_str(), suffix);
    return SideText(result, draw, winText) + "-" + SideText(other, draw, winText) + suffix;
}

}  // namespace web
