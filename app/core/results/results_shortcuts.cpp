/*
 * Turns the points table or the board count of a match into lines of text, each with a label, both
 * scores and a kind. BuildShortcutTable picks the team or the individual layout, and
 * TeamLineForKey later searches a finished team table. A line is known by its position, so
 * unwanted lines are blanked instead of removed and "custom" comes last.
 */
#include "app/core/results/results_shortcuts.h"

#include <cctype>

#include "platform/format.h"
#include "tournament/tournament.h"

// Works in whole numbers of halves: 5 gives "2.5", 4 gives "2" and 1 gives "0.5". The count must
// not be negative, since -1 would also print as "0.5".
std::string HalfPointsText(int halfPoints)
{
    return platform::FormatText("%d%s", halfPoints / 2, halfPoints % 2 != 0 ? ".5" : "");
}

namespace {

sShortcutTable IndividualTable(const CTournament& tournament)
{
    // A scoring system other than 3-1-0 falls back to the 1-half-0 row of the points table.
    const bool threePoints = tournament.m_ScoringSystem == SCORING_3_1_0;
    const int scoring = threePoints ? SCORING_3_1_0 : SCORING_1_HALF_0;
    const std::string win = HalfPointsText(g_PointsTable[scoring][RESULT_WIN]);
    const std::string draw = HalfPointsText(g_PointsTable[scoring][RESULT_DRAW]);
    const char* const winLoss = threePoints ? "3-0" : "1-0";
    const char* const lossWin = threePoints ? "0-3" : "0-1";
    const char* const drawn = threePoints ? "1-1" : "1/2";

    sShortcutTable table;
    table.lines.push_back({"<space> -> clear", "", "", ""});
    const char* const kinds[] = {"normal", "adjourned"};
    const char* const suffixes[] = {"", " adj"};
    for (int k = 0; k < 2; ++k) {
        const std::string suffix = suffixes[k];
        // The base is 1 for normal and 4 for adjourned games, so the digit in each label equals
        // the index of its line.
        const int base = 1 + 3 * k;
        table.lines.push_back({platform::FormatText("%d -> %s%s", base, winLoss, suffix.c_str()), win, "0", kinds[k]});
        table.lines.push_back({platform::FormatText("%d -> %s%s", base + 1, lossWin, suffix.c_str()), "0", win, kinds[k]});
        table.lines.push_back({platform::FormatText("%d -> %s%s", base + 2, drawn, suffix.c_str()), draw, draw, kinds[k]});
    }
    table.lines.push_back({platform::FormatText("7 -> %s forf", winLoss), win, "0", "forfeit"});
    table.lines.push_back({platform::FormatText("8 -> %s forf", lossWin), "0", win, "forfeit"});
    table.lines.push_back({"9 -> 0-0 forf", "0", "0", "forfeit"});
    if (tournament.m_StrictFide) {
        table.lines[4] = {};
        table.lines[5] = {};
    }
    // Taken before the push, so it is the index of the custom line itself, here 10.
    table.customIndex = static_cast<int>(table.lines.size());
    table.lines.push_back({"custom", "", "", ""});
    return table;
}

sShortcutTable TeamTable()
{
    sShortcutTable table;
    table.lines.push_back({"<space> -> clear", "", "", ""});
    table.lines.push_back({"a -> 0-0 forf", "0", "0", "forfeit"});
    table.lines.push_back({"b -> 2-0 forf", "2", "0", "forfeit"});
    table.lines.push_back({"c -> 0-2 forf", "0", "2", "forfeit"});
    const int all = TeamMaxBoardPoints();
    // If the maximum is 4 half-points, the lines run "2 - 0", "1.5 - 0.5", "1 - 1", "0.5 - 1.5",
    // "0 - 2" at indexes 4 to 8, with custom at 9.
    for (int black = 0; black <= all; ++black) {
        const std::string w = HalfPointsText(all - black);
        const std::string b = HalfPointsText(black);
        table.lines.push_back({w + " - " + b, w, b, "normal"});
    }
    table.customIndex = static_cast<int>(table.lines.size());
    table.lines.push_back({"custom", "", "", ""});
    return table;
}

}  // namespace

sShortcutTable BuildShortcutTable(const CTournament& tournament)
{
    return g_TeamTournament ? TeamTable() : IndividualTable(tournament);
}

std::vector<std::string> PointChoices(const CTournament& tournament)
{
    std::vector<std::string> choices;
    if (g_TeamTournament) {
        for (int half = TeamMaxBoardPoints(); half >= 0; --half)
            choices.push_back(HalfPointsText(half));
        return choices;
    }
    // Same fallback as in IndividualTable, so the scores of the shortcut lines are among these
    // choices.
    const int scoring = tournament.m_ScoringSystem == SCORING_3_1_0 ? SCORING_3_1_0 : SCORING_1_HALF_0;
    for (const int result : {RESULT_WIN, RESULT_DRAW, RESULT_LOSS})
        choices.push_back(HalfPointsText(g_PointsTable[scoring][result]));
    return choices;
}

std::vector<std::string> KindChoices()
{
    if (g_TeamTournament)
        return {"normal", "forfeit", "unrated"};
    return {"normal", "forfeit", "unrated", "adjourned"};
}

int TeamLineForKey(const sShortcutTable& table, char key, int current)
{
    const int count = table.customIndex + 1;
    const int lower = std::tolower(static_cast<unsigned char>(key));
    for (int step = 1; step <= count; ++step) {
        const int line = (current + step) % count;
        if (line == 0)
            continue;
        const std::string& text = table.lines[line].text;
        if (!text.empty() && std::tolower(static_cast<unsigned char>(text.front())) == lower)
            return line;
    }
    return -1;
}
