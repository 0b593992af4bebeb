#pragma once
// Small text pieces that several report generators share. Every text is
// Windows-1252: the half sign is the byte 0xBD.
#include <string>

#include "platform/format.h"

class CPlayer;

using platform::FormatText;

// Half-point values print as whole points and one digit: 5 when odd, else 0.
inline int WholePoints(int halfPoints)
{
    return halfPoints / 2;
}
inline int HalfDigit(int halfPoints)
{
    return halfPoints % 2 != 0 ? 5 : 0;
}
// ".5" for an odd half-point value, else two blanks.
const char* HalfSuffix(int halfPoints);
// Hundredths of a quarter-point value: "00", "25", "50" or "75".
const char* QuarterHundredths(int quarterPoints);

// '0', 0xBD, '1' under 1-1/2-0 scoring and '0', '1', '3' under 3-1-0, by result code;
// '?' for a value that is no result code.
char ScoreResultChar(int scoringSystem, int code);
// '-', '=', '+' by result code; '?' for a value that is no result code.
char ResultSignChar(int code);

// The performance rating in five columns, "  -  " when there is none.
std::string PerformanceText(int performance);
// W-We after n rounds for a player who is rated or has at least three rated games:
// the rating change with its sign, or for an unrated player the points above half
// of N (as "+p.hh"), else the performance.
std::string RatingChangeText(const CPlayer& player, int n);
// The rating counts in rating figures: set and not marked non-FIDE.
bool IsRated(const CPlayer& player);

// The round shown, kept inside the per-round arrays; -1 when it lies outside them.
int ShownRoundIndex();
// The round that a report of one round speaks of: the round shown, or at "final" (past
// the last round) the last round.
int ReportedRound();
// Rounds that the standings cover: the rounds before the round shown, at most 64.
int RoundsBeforeShown();

// Sets the round that the tournament's figures are computed for, and restores it.
class CShownRoundScope {
public:
    explicit CShownRoundScope(int round);
    ~CShownRoundScope();
    CShownRoundScope(const CShownRoundScope&) = delete;
    CShownRoundScope& operator=(const CShownRoundScope&) = delete;

private:
    const int m_Saved;
};
