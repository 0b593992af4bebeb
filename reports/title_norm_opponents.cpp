/*
 * Works out the rating an opponent counts for in a player's norm, and turns it and the round's
 * result into cell text. AdjustedRatingValue applies the title value first and the floor second;
 * AdjustedOpponentRating prints that answer only when it differs from the plain rating.
 */
#include "reports/title_norm_opponents.h"

#include "reports/report_text.h"
#include "reports/round_result_text.h"
#include "tournament/player.h"
#include "tournament/program_settings.h"

namespace {

int UnratedValueByTitle(int title)
{
    switch (title) {
    case TITLE_GM:
        return 2300;
    case TITLE_IM:
        return 2200;
    case TITLE_WGM:
        return 2100;
    case TITLE_WIM:
        return 2000;
    case TITLE_FM:
        return 2100;
    case TITLE_WFM:
        return 1900;
    default:
        return g_ProgramSettings.m_MinimalRating;
    }
}

}  // namespace

int AdjustedRatingValue(const CPlayer& player, const CPlayer& opponent, int floor)
{
    int value = opponent.CalcRating();
    // A calculated rating of 0 marks an unrated opponent.
    if (value == 0)
        value = UnratedValueByTitle(opponent.GetTitle());
    // The address is compared, so no other opponent is raised: with floor 2200 the lowest, at
    // 2050, counts 2200, while one at 2100 stays at 2100.
    if (value < floor && &opponent == player.LowestRatedOpponent())
        value = floor;
    return value;
}

std::string AdjustedOpponentRating(const CPlayer& player, const CPlayer* opponent, int floor)
{
    if (opponent == nullptr)
        return {};
    const int value = AdjustedRatingValue(player, *opponent, floor);
    return value != opponent->CalcRating() ? FormatText("%d", value) : std::string();
}

std::string FormatOpponentResult(const CPlayer& player, int r)
{
    return RoundResultText(player, r, true);
}
