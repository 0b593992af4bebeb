#pragma once
// The shortcut lines and point choices of the results dialog, built once when it opens
// from the scoring system, strict mode, team flag and boards per match.
#include <string>
#include <vector>

class CTournament;

struct sShortcutLine {
    std::string text;
    std::string white;
    std::string black;
    std::string kind;
};

struct sShortcutTable {
    std::vector<sShortcutLine> lines;
    int customIndex = 0;
};

sShortcutTable BuildShortcutTable(const CTournament& tournament);
// The entries of the white and black points boxes.
std::vector<std::string> PointChoices(const CTournament& tournament);
// The entries of the "Kind of score" box.
std::vector<std::string> KindChoices();

// Half-points as the boxes write them: "1", "0.5", "3".
std::string HalfPointsText(int halfPoints);

// Team lines: clear, the three forfeits, then the splits of the board points.
constexpr int TEAM_LINE_CLEAR = 0;
constexpr int TEAM_LINE_DOUBLE_FORFEIT = 1;
constexpr int TEAM_LINE_WHITE_FORFEIT_WIN = 2;
constexpr int TEAM_LINE_BLACK_FORFEIT_WIN = 3;
constexpr int TEAM_LINE_FIRST_SPLIT = 4;

// The line of a team tournament chosen by a typed character: the first after line 0 that
// begins with it (case-insensitive), searching on from the line after current and wrapping.
int TeamLineForKey(const sShortcutTable& table, char key, int current);
