// The cross table of the leading players, by rank.
#include "platform/format.h"
#include "reports/report_text.h"
#include "reports/web/html_text.h"
#include "reports/web/player_texts.h"
#include "reports/web/web_publisher.h"
#include "reports/web/web_rounds.h"
#include "tournament/tournament.h"

// Writes a square grid in which row and column numbers are ranks. BuildRankIndex must run before
// m_RankToIndex is sized or read.
void CWebPublisher::WriteCrossTablePage()
{
    const int paired = PairedRoundCount();
    // A named local, so that it lasts until the page is written; a temporary would end on this
    // line.
    const CShownRoundScope restore(paired);
    const std::string title = g_RoundsPaired != 0
                                  ? FormatCaptionNumber(Caption(WebCaption::CrossTableAfterRound), paired)
                                  : Caption(WebCaption::CrossTable);
    std::string out;
    WritePageHeader(out, title, false);
    BuildRankIndex();
    // Keeps the loops inside m_RankToIndex: a size of 50 with 30 ranked players gives 30, and a
    // negative size gives no rows.
    const int n = std::clamp(m_Site.options.crossTableSize, 0, static_cast<int>(m_RankToIndex.size()));
    out += "<table cellspacing=0>\n";
    out += "<tr>\n";
    out += "<th>" + Caption(WebCaption::Rank) + "</th>\n";
    out += "<th>" + Caption(WebCaption::Name) + "</th>\n";
    WriteFedHeading(out);
    WriteRatingHeading(out);
    for (int i = 1; i <= n; ++i)
        out += "<th class='score'>" + std::to_string(i) + "</th>\n";
    out += "<th>" + Caption(WebCaption::Score) + "</th>\n";

    for (int f = 0; f < n; ++f) {
        // m_RankToIndex holds indexes from 0, while g_Players is read from 1.
        const CPlayer& player = *g_Players[m_RankToIndex[f] + 1];
        out += f % 2 != 0 ? "<tr class='r1'><th>" : "<tr class='r2'><th>";
        out += std::to_string(f + 1) + "</th>\n";
        WritePlayerLinkCell(out, &player, "");
        WriteFedCell(out, &player, "");
        WriteRatingCell(out, &player, "");
        for (int c = 0; c < n; ++c) {
            if (c == f) {
                out += "<td class='CrossTableCrossCell'>x</td>";
                continue;
            }
            const CPlayer* const other = g_Players[m_RankToIndex[c] + 1];
            out += "<td class='score'>";
            // Goes through all planned rounds, so two players who met twice get two results in one
            // cell, in round order.
            for (int j = 0; j < PlannedRoundCount(); ++j) {
                const CPlayer* opponent = player.GetOpponent(j);
                // Without a recorded opponent the table is asked instead; if that gives null too,
                // the round matches nobody and is skipped.
                if (opponent == nullptr)
                    opponent = m_Tournament.FindTableOpponent(&player, j);
                if (opponent != other)
                    continue;
                // Pairing number index 6 links to p007.html, one folder up because this page lies
                // in "special". The title and name are escaped, but the result is not, as it can
                // hold the "&frac12;" entity.
                out += platform::FormatText("<a href='../players/p%3.3d.html' title='", other->GetPairingNumber() + 1) +
                       HtmlEscape(web::Title(*other)) + " " + HtmlEscape(web::Name(*other)) + "'>" +
                       web::GameResult(player, j, "&frac12;", RankingResultFlags()) + "</a>";
            }
            // The space keeps the cell of two players who have not met from being empty.
            out += "&nbsp;</td>\n";
        }
        WriteScoreCell(out, &player, "");
        out += "</tr>\n";
    }
    out += "</table>";
    WritePageFooter(out, true);
    WriteTextFile("special/crosstable.html", out);
}
