// The ranking page of every round and the ranking rows that the other ranking-style
// pages share.
#include "platform/format.h"
#include "reports/report_text.h"
#include "reports/web/html_text.h"
#include "reports/web/player_texts.h"
#include "reports/web/web_publisher.h"
#include "reports/web/web_rounds.h"
#include "reports/web/web_tiebreaks.h"
#include "tournament/tournament.h"

// The order and conditions of these headings must match the cells of WriteRankingRow, or values
// end up under the wrong column.
void CWebPublisher::WriteRankingHeader(std::string& out) const
{
    const auto heading = [&out, this](WebCaption caption) { out += "<th>" + Caption(caption) + "</th>\n"; };
    out += "<tr>";
    heading(WebCaption::Rank);
    heading(WebCaption::Name);
    if (m_Site.options.playerFlags)
        heading(WebCaption::Flags);
    if (g_RoundsPaired != 0)
        heading(WebCaption::Score);
    if (m_Site.options.federation)
        heading(WebCaption::FederationShort);
    heading(WebCaption::sGender);
    heading(WebCaption::Rating);
    // Before the first pairing there are no results to rate or compare, so the table ends after
    // the rating; WriteRankingRow stops at the same place.
    if (g_RoundsPaired == 0) {
        out += "</tr>";
        return;
    }
    heading(WebCaption::TPR);
    heading(WebCaption::W_We);
    for (const sWebTiebreak& tiebreak : ShownTiebreaks())
        heading(tiebreak.caption);
    // One column per round up to the shown one: with g_CurrentRound at 3 the headings are 1, 2 and
    // 3, and the rows fill them from round indexes 0 to 2.
    for (int i = 1; i <= std::clamp<int>(g_CurrentRound, 0, MAX_ROUNDS); ++i)
        out += "<th class='score'>" + std::to_string(i) + "</th>";
    out += "</tr>";
}

// rowNumber only picks the stripe, while rankIndex is the zero-based standing printed plus one.
// They are separate so that a page can stripe its rows independently of the rank it prints.
void CWebPublisher::WriteRankingRow(std::string& out, const CPlayer& player, int rowNumber, int rankIndex) const
{
    out += rowNumber % 2 != 0 ? "<tr class='r1'>\n" : "<tr class='r2'>\n";
    platform::AppendFormat(out, "<td>%3d</td>", rankIndex + 1);
    WritePlayerLinkCell(out, &player, "");
    if (m_Site.options.playerFlags)
        out += "<td>" + HtmlEscape(web::Flags(player)) + "</td>\n";
    if (g_RoundsPaired != 0)
        WriteScoreCell(out, &player, "");
    WriteFedCell(out, &player, "");
    WriteGenderCell(out, &player, "");
    WriteRatingCell(out, &player, "");
    if (g_RoundsPaired == 0) {
        out += "</tr>\n";
        return;
    }
    out += "<td>" + web::Tpr(player) + "</td>\n";
    out += "<td>" + web::RatingChangeTotal(player) + "</td>\n";
    for (const sWebTiebreak& tiebreak : ShownTiebreaks())
        out += "<td>" + web::TiebreakText(player, tiebreak.code) + "</td>\n";
    const int flags = RankingResultFlags();
    for (int j = 0; j < std::clamp<int>(g_CurrentRound, 0, MAX_ROUNDS); ++j) {
        // The half point is handed over as an HTML entity, so the result text goes into the cell
        // without HtmlEscape, which would break the entity.
        const std::string text = web::GameResult(player, j, "&frac12;", flags);
        const CPlayer* const opponent = player.GetOpponent(j);
        if (opponent != nullptr)
            out += platform::FormatText("<td class='score'><a href='../players/p%3.3d.html' title='",
                                        opponent->GetPairingNumber() + 1) +
                   HtmlEscape(web::Title(*opponent)) + " " + HtmlEscape(web::Name(*opponent)) + "'>" + text +
                   "</a></td>\n";
        else
            out += "<td class='score'>" + text + "</td>\n";
    }
    out += "</tr>\n";
}

void CWebPublisher::WriteRankingPages()
{
    const CShownRoundScope restore(g_CurrentRound);
    const int paired = PairedRoundCount();
    // With nothing paired the loop runs once with i = 0 and writes a plain player list; otherwise
    // it starts at round 1.
    const int first = paired == 0 ? 0 : 1;
    for (int i = first; i <= paired; ++i) {
        // Must be set before the header, the standings and the rows are built, since all of them
        // read g_CurrentRound.
        g_CurrentRound = i;
        std::string title;
        if (paired == 0)
            title = FormatCaptionPlain(Caption(WebCaption::Players));
        else if (i == g_RoundCount)
            title = Caption(WebCaption::Final);
        else
            title = FormatCaptionNumber(Caption(WebCaption::RankingAfterRound), i);
        std::string out;
        WritePageHeader(out, title, false);
        out += "<table cellspacing=0>\n";
        WriteRankingHeader(out);
        BuildRankIndex();
        for (std::size_t k = 0; k < m_RankToIndex.size(); ++k)
            WriteRankingRow(out, *g_Players[m_RankToIndex[k] + 1], static_cast<int>(k), static_cast<int>(k));
        out += "</table>\n";
        WritePageFooter(out, true);
        // The player list of round 0 goes into the folder of round 1, rnd01.
        WriteTextFile(RoundFolder(std::max(i, 1)) + "/ranking.html", out);
    }
}
