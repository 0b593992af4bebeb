// Headings of the standings tables and the ranked bodies under them.
#include <string>
#include <vector>

#include "reports/report_buffer.h"
#include "reports/report_kind.h"
#include "reports/report_text.h"
#include "tournament/tournament.h"

namespace {

// Has no newline of its own, unlike the two ranking headers below; the format strings that print
// them differ to match.
const char* const kRatingResultsHeader =
    " nr Name                       Fed T  rating   Rat-ID  tot  Rc   N  W    W-We";
const char* const kRankingHeader =
    "No.  PNo.  Name                       Score WP    SB     PS    rat.  TPR  W-We\n";
const char* const kTeamRankingHeader =
    "No.  PNo.  Name                       Match Board  WP    SB     PS  TPR  W-We\n";
// The tens digits of the column numbers stand over the units digits of the header.
const char* const kCrossTableTitle =
    "Tournament cross table                           1 1 1 1 1 1 1 1 1 1 2 2 2 2 2";
const char* const kCrossTableHeader =
    "PNo.  Name                     1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4";
const char* const kWideCrossTableTitle =
    "Tournament cross table                 111111111122222222223333333333444444444";
const char* const kWideCrossTableHeader =
    "PNo.  Name                    123456789012345678901234567890123456789012345678";

// The empty string is also a signal: WriteRankingReport stops on it before writing anything. A new
// kind of table therefore needs a title here as well as a case in the switch there.
const char* TableTitle(int kind)
{
    switch (kind) {
    case REPORT_RATING_RESULTS:
        return "Rating Results Table";
    case REPORT_TOURNAMENT_RESULTS:
        return "Tournament Results Table";
    case REPORT_RANKING:
        return "Ranking";
    case REPORT_RANKING_GAMES:
        return "Ranking and Games";
    default:
        return "";
    }
}

std::string Dashes(int count)
{
    // count must not be negative, since the cast would turn it into a huge length. The callers use
    // the result as a temporary, so its c_str() is valid only within the same print statement.
    return std::string(static_cast<std::size_t>(count), '-');
}

}  // namespace

void CTournament::WriteRankingReport(int kind) const
{
    const int n = RoundsBeforeShown();
    if (kind == REPORT_CROSS_TABLE || kind == REPORT_CROSS_TABLE_WIDE) {
        const bool wide = kind == REPORT_CROSS_TABLE_WIDE;
        ReportPrintfNoLimit("%s\n", wide ? kWideCrossTableTitle : kCrossTableTitle);
        ReportPrintfNoLimit("%s\n%s\n", wide ? kWideCrossTableHeader : kCrossTableHeader, Dashes(79).c_str());
        // Sorted once and handed to each line writer, so that the lines work from the same order.
        // It holds 0-based positions, while g_Players slots start at 1.
        const std::vector<int> order = SortByRanking();
        for (const int position : order) {
            if (wide)
                g_Players[position + 1]->WriteCrossTableLineWide(order);
            else
                g_Players[position + 1]->WriteCrossTableLine(order);
        }
        return;
    }

    if (*TableTitle(kind) == '\0')
        return;
    if (n != 0)
        ReportPrintfNoLimit("%s after round %d of %s\n", TableTitle(kind), n, m_Name);
    else
        ReportPrintfNoLimit("%s before initial round of %s\n", TableTitle(kind), m_Name);

    switch (kind) {
    case REPORT_RATING_RESULTS:
        ReportPrintfNoLimit("%s\n%s\n", kRatingResultsHeader, Dashes(79).c_str());
        // This table and the tournament results run in slot order, not by rank, so they need no
        // sort.
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            g_Players[slot]->WriteRatingResultLine();
        break;
    case REPORT_TOURNAMENT_RESULTS:
        ReportPrintfNoLimit(" nr Name                       ");
        for (int r = 1; r <= n; ++r)
            ReportPrintfNoLimit("R%-2d  ", r);
        // Each round heading takes five characters, so three rounds get 15 + 31 = 46 dashes.
        ReportPrintfNoLimit("\n%s%s\n", Dashes(5 * n).c_str(), Dashes(31).c_str());
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            g_Players[slot]->WriteTournamentResultLine();
        break;
    case REPORT_RANKING:
        ReportPrintfNoLimit("%s%s\n", g_TeamTournament ? kTeamRankingHeader : kRankingHeader, Dashes(79).c_str());
        WriteRankingBody(kind);
        break;
    case REPORT_RANKING_GAMES:
        ReportPrintfNoLimit("No.  PNo.  Name                          ");
        for (int r = 1; r <= n; ++r)
            ReportPrintfNoLimit("R%-2d   ", r);
        // Six characters a round here: two rounds give 12 + 58 = 70 dashes. The round heading's
        // format and this factor must change together.
        ReportPrintfNoLimit("CB Score\n%s%s\n", Dashes(6 * n).c_str(), Dashes(58).c_str());
        WriteRankingBody(kind);
        break;
    default:
        break;
    }
}

void CTournament::WriteRankingBody(int kind) const
{
    const int n = RoundsBeforeShown();
    const std::vector<int> order = SortByRanking();
    int previousScore = 0;
    // The first place is tested apart because previousScore starts at 0, and a leader with no
    // points would otherwise get no number. Scores of 8, 7, 7 and 6 print 1, 2, a blank and 4. The
    // blank is five characters wide like the number, so the names stay aligned.
    for (std::size_t place = 0; place < order.size(); ++place) {
        const CPlayer& player = *g_Players[order[place] + 1];
        const int score = player.Score(n);
        // Players of equal score share the number of the first of them, shown once.
        if (place == 0 || score != previousScore)
            ReportPrintfNoLimit("%3d. ", static_cast<int>(place) + 1);
        else
            ReportPrintfNoLimit("     ");
        previousScore = score;
        if (kind == REPORT_RANKING_GAMES)
            player.WriteRankingGamesLine();
        else
            player.WriteRankingLine();
    }
}
