// The IT3 statistics: rated, unrated and titled players by host, other and
// unknown federation.
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "reports/report_buffer.h"
#include "reports/report_text.h"
#include "tournament/tournament.h"

namespace {

// A federation counts as set only with three characters that are neither "???" nor blanks.
bool IsFederationKnown(const char* federation)
{
    // Reads at most three characters, so "GE" is too short and anything after the third character
    // is ignored. The pointer must not be null.
    const std::string_view code(federation, strnlen(federation, 3));
    return code.size() == 3 && code != "???" && code != "   ";
}

struct sFederationCounts {
    int players = 0;
    int home = 0;
    int other = 0;
    int unknown = 0;
    std::set<std::string> federations;

    void Add(const char* federation, const char* host)
    {
        ++players;
        if (!IsFederationKnown(federation)) {
            ++unknown;
            return;
        }
        if (std::strncmp(federation, host, 3) == 0)
            ++home;
        else
            ++other;
        // Copies exactly three characters, which is valid only because the check above has found
        // that many.
        federations.emplace(federation, 3);
    }
};

struct sCountedTitle {
    int title;
    const char* abbreviation;
};
// The order here is the order of the printed blocks, and an entry's index also selects its counter
// in WriteIt3Report. A player whose title is not listed still counts as rated or unrated.
constexpr sCountedTitle kCountedTitles[] = {
    {TITLE_GM, "GM"}, {TITLE_IM, "IM"}, {TITLE_FM, "FM"}, {TITLE_WGM, "WGM"}, {TITLE_WIM, "WIM"}, {TITLE_WFM, "WFM"},
};
constexpr int kCountedTitleCount = static_cast<int>(std::size(kCountedTitles));

}  // namespace

void CTournament::WriteIt3Report() const
{
    ReportPrintfNoLimit("IT3 report for data until round %d\n", ReportedRound() + 1);
    ReportPrintfNoLimit("==================================\n\n");
    // Without a valid host code the split into home and other federations would mean nothing, so
    // the report ends after this message.
    if (!IsFederationKnown(m_Federation)) {
        ReportPrintfNoLimit("Host federation not correctly set in tournament info.\n");
        return;
    }

    int skipped = 0;
    sFederationCounts rated;
    sFederationCounts unrated;
    sFederationCounts titled[kCountedTitleCount];
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        // Players without a real game are left out of every later figure, the title blocks
        // included; they appear only in the skipped total.
        if (player.RealGameCount() < 1) {
            ++skipped;
            continue;
        }
        (player.CalcRating() >= 1 ? rated : unrated).Add(player.GetFederation(), m_Federation);
        // Title counts come on top of the rated or unrated count: a rated GM is added to both
        // rated and the GM entry, so the blocks do not add up to the number of players.
        for (int k = 0; k < kCountedTitleCount; ++k)
            if (player.GetTitle() == kCountedTitles[k].title)
                titled[k].Add(player.GetFederation(), m_Federation);
    }

    ReportPrintfNoLimit("Players skipped without finished games: %d\n\n", skipped);
    ReportPrintfNoLimit("Rated players:                        %d\n", rated.players);
    // The set's size is cast because "%d" expects an int. Players of unknown federation add
    // nothing to this number.
    ReportPrintfNoLimit("Number of feds with rated players:    %d\n", static_cast<int>(rated.federations.size()));
    ReportPrintfNoLimit("Number of rated players, home fed:    %d\n", rated.home);
    ReportPrintfNoLimit("Number of rated players, other feds:  %d\n", rated.other);
    ReportPrintfNoLimit("Number of rated players, unknown fed: %d\n\n", rated.unknown);
    ReportPrintfNoLimit("Unrated players:                        %d\n", unrated.players);
    ReportPrintfNoLimit("Number of feds with unrated players:    %d\n", static_cast<int>(unrated.federations.size()));
    ReportPrintfNoLimit("Number of unrated players, home fed:    %d\n", unrated.home);
    ReportPrintfNoLimit("Number of unrated players, other feds:  %d\n", unrated.other);
    ReportPrintfNoLimit("Number of unrated players, unknown fed: %d\n\n", unrated.unknown);
    for (int k = 0; k < kCountedTitleCount; ++k) {
        const char* const title = kCountedTitles[k].abbreviation;
        const sFederationCounts& counts = titled[k];
        ReportPrintfNoLimit("Players with title %s:      %d\n", title, counts.players);
        // "%ss" is the abbreviation followed by a plural s, so "GM" prints as "GMs".
        ReportPrintfNoLimit("Number of feds with %ss:    %d\n", title, static_cast<int>(counts.federations.size()));
        ReportPrintfNoLimit("Number of %ss, home fed:    %d\n", title, counts.home);
        ReportPrintfNoLimit("Number of %ss, other feds:  %d\n", title, counts.other);
        ReportPrintfNoLimit("Number of %ss, unknown fed: %d\n", title, counts.unknown);
        // Blank lines separate the title blocks; the last one gets none.
        if (k + 1 < kCountedTitleCount)
            ReportPrintfNoLimit("\n");
    }
}
