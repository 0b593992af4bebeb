// The short ranking: one run of names per score group.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "reports/report_buffer.h"
#include "reports/report_kind.h"
#include "reports/report_text.h"
#include "tournament/tournament.h"

namespace {

constexpr std::size_t kLineWidth = 75;

// A name written as surname, comma and first names prints as the surname alone.
std::string_view ShortName(std::string_view name)
{
    // A comma at position 0 or 1 would leave an empty or one-letter name, so such a name stays
    // whole.
    const std::size_t comma = name.find(',');
    if (comma != std::string_view::npos && comma >= 2)
        return name.substr(0, comma);
    return name;
}

std::string GroupScoreText(int score)
{
    // Team scores print as they stand; other scores are half-points, so 5 prints "2.5".
    if (g_TeamTournament)
        return std::to_string(score);
    return std::to_string(WholePoints(score)) + (score % 2 != 0 ? ".5" : "");
}

}  // namespace

void CTournament::WriteShortRanking(int kind) const
{
    const int n = RoundsBeforeShown();
    ReportPrintfNoLimit("Short ranking after round %d of %s\n", n, m_Name);
    ReportPrintfNoLimit("No.  Name     (score)\n%s\n", std::string(97, '-').c_str());

    const std::vector<int> order = SortByRanking();
    std::size_t lineLength = 0;
    int groupScore = 0;
    for (std::size_t place = 0; place < order.size(); ++place) {
        // The order holds indexes from 0, while the slots of g_Players start at 1.
        const CPlayer& player = *g_Players[order[place] + 1];
        const int score = player.Score(n);
        // Players of equal score must be adjacent in the order, or one score would open several
        // groups. A change of score first closes the group before it with that group's score.
        if (place == 0 || score != groupScore) {
            if (place != 0)
                ReportPrintfNoLimit("   (%s)\n", GroupScoreText(groupScore).c_str());
            ReportPrintfNoLimit("%3d. ", static_cast<int>(place) + 1);
            lineLength = 0;
            groupScore = score;
        } else {
            ReportPrintfNoLimit(", ");
        }
        // The copy gives "%s" the terminating null that a shortened view lacks.
        const std::string name(ShortName(player.GetName()));
        lineLength += name.size();
        // Only the names are counted, not the separators. After 70 characters a name of 8 makes
        // 78, so it moves to a new line and the count restarts at 8.
        if (lineLength > kLineWidth) {
            ReportPrintfNoLimit("\n     ");
            lineLength = name.size();
        }
        ReportPrintfNoLimit("%s", name.c_str());
    }
    // The last group meets no change of score in the loop, so its score is written here; an empty
    // order has no group to close.
    if (kind == REPORT_SHORT_RANKING && !order.empty())
        ReportPrintfNoLimit("   (%s)\n", GroupScoreText(groupScore).c_str());
}
