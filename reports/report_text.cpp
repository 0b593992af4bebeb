/*
 * Turns scores, result codes and rating figures into short report texts, and maps g_CurrentRound
 * to the round index or count a report needs. The round helpers read that global at each call, so
 * a CShownRoundScope changes their answers while it lives.
 */
#include "reports/report_text.h"

#include <algorithm>
#include <cstdlib>

#include "tournament/globals.h"
#include "tournament/player.h"



const char* HalfSuffix(int halfPoints)
{
    return halfPoints % 2 != 0 ? ".5" : "  ";
}

const char* QuarterHundredths(int quarterPoints)
{
    static const char* const hundredths[4] = {"00", "25", "50", "75"};
    // The remainder of a negative value is negative; abs keeps the index within 0 to 3.
    return hundredths[std::abs(quarterPoints % 4)];
}

char ScoreResultChar(int scoringSystem, int code)
{
    if (code < RESULT_LOSS || code > RESULT_WIN)
        return '?';
    const int offset = scoringSystem == SCORING_3_1_0 ? 4 : 0;
    return g_ResultChars[offset + code];
}

char ResultSignChar(int code)
{
    if (code < RESULT_LOSS || code > RESULT_WIN)
        return '?';
    return g_ResultChars[16 + code];
}

std::string PerformanceText(int performance)
{
    return performance == 0 ? "  -  " : FormatText(" %4d", performance);
}

bool IsRated(const CPlayer& player)
{
    return player.GetRating() != 0 && !player.IsRatingNonFide();
}

std::string RatingChangeText(const CPlayer& player, int n)
{
    if (IsRated(player)) {
        const int change = player.TotalRatingChange();
        // The sign is printed apart from the magnitude, because -5 hundredths has 0 whole points
        // and would lose it; it prints "-0.05".
        const int magnitude = std::abs(change);
        return FormatText("%c%d.%02d", change < 0 ? '-' : '+', magnitude / 100, magnitude % 100);
    }
    const int games = player.RatedGameCount(n);
    const int points = player.RatedGamePoints(n);
    if (points <= games)
        return PerformanceText(player.Tpr());
    // Half-points above N are points above half of N: 50 hundredths each.
    const int above = (points - games) * 50;
    // For 7 half-points in 5 games, 3.5 against 2.5, above is 100 and the text "+1.00".
    return FormatText("+%d.%02d", above / 100, above % 100);
}

int ShownRoundIndex()
{
    return g_CurrentRound >= 0 && g_CurrentRound < MAX_ROUNDS ? g_CurrentRound : -1;
}

int ReportedRound()
{
    // With no rounds set, the current value is returned unchanged.
    if (g_CurrentRound >= g_RoundCount && g_RoundCount > 0)
        return std::min<int>(g_RoundCount, MAX_ROUNDS) - 1;
    return g_CurrentRound;
}

int RoundsBeforeShown()
{
    return std::clamp<int>(g_CurrentRound, 0, MAX_ROUNDS);
}

// The old round is saved before the body overwrites it; nested scopes unwind in reverse order.
CShownRoundScope::CShownRoundScope(int round) : m_Saved(g_CurrentRound)
{
    g_CurrentRound = round;
}

CShownRoundScope::~CShownRoundScope()
{
    g_CurrentRound = m_Saved;
}
