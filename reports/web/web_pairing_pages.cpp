// The pairings page of every paired round with the lines under its table.
#include "reports/report_text.h"
#include "reports/web/html_text.h"
#include "reports/web/player_texts.h"
#include "reports/web/web_publisher.h"
#include "reports/web/web_rounds.h"
#include "tournament/tournament.h"

// The cells must keep the order of the headings that WritePairingPages writes for each side. The
// method is called once for White and once for Black.
void CWebPublisher::WritePairingRowCells(std::string& out, const CPlayer& player) const
{
    WritePlayerLinkCell(out, &player, "");
    WriteFlagsCell(out, &player);
    WriteScoreCell(out, &player, "");
    WriteFedCell(out, &player, "");
    WriteRatingCell(out, &player, "");
}

void CWebPublisher::WritePairingPages()
{
    const CShownRoundScope restore(g_CurrentRound);
    const int players = PlayersInUse();
    const auto heading = [this](std::string& out, WebCaption caption) {
        out += "<th>" + Caption(caption) + "</th>\n";
    };
    for (int r = 0; r < PairedRoundCount(); ++r) {
        // The cell writers and WritePairingExtras are not given a round; the latter reads it from
        // this global, so it must be set before anything is written for the page.
        g_CurrentRound = r;
        std::string out;
        WritePageHeader(out, FormatCaptionNumber(Caption(WebCaption::PairingsRound), r + 1), true);
        out += "<table cellspacing=0>\n";
        out += "<tr>\n";
        heading(out, WebCaption::Table);
        // The headings of one side are written twice, since each row holds the cells of both
        // players.
        for (const WebCaption side : {WebCaption::White, WebCaption::Black}) {
            heading(out, side);
            if (m_Site.options.playerFlags)
                heading(out, WebCaption::Flags);
            heading(out, WebCaption::Score);
            WriteFedHeading(out);
            WriteRatingHeading(out);
        }
        heading(out, WebCaption::Result);

        int row = 0;
        // Rows come out in table order, with at most one table for every two players: nine players
        // give four, numbered from m_FirstTable to m_FirstTable + 3. A table that nobody sits at
        // adds no row.
        for (int t = 0; t < players / 2; ++t) {
            const int table = m_Tournament.m_FirstTable + t;
            for (int i = 0; i < players; ++i) {
                const CPlayer& player = *g_Players[i + 1];
                if (player.GetTable(r) != table)
                    continue;
                const CPlayer* partner = nullptr;
                // The player with White brings in the row and the opponent with it. The player
                // with Black is passed over, or the pair could be written from the wrong side.
                if (player.GetColor(r) == COLOR_WHITE) {
                    partner = player.GetOpponent(r);
                } else if (player.GetColor(r) == COLOR_NONE) {
                    // Without colours neither player leads, so the one with the lower pairing
                    // number takes the left side, whatever order the two are found in. A player
                    // without a table opponent gets no row.
                    partner = m_Tournament.FindTableOpponent(&player, r);
                    if (partner == nullptr || partner->GetPairingNumber() <= player.GetPairingNumber())
                        continue;
                } else {
                    continue;
                }
                // Each row closes the one before it, and the first closes the heading row. The
                // counter follows the rows written, not the tables, so the stripes keep
                // alternating when a table is skipped.
                out += row++ % 2 == 0 ? "</tr>\n<tr class='r2'>\n" : "</tr>\n<tr class='r1'>\n";
                out += "<td>" + HtmlEscape(m_Tournament.m_TablePrefix) + std::to_string(table) + "</td>\n";
                WritePairingRowCells(out, player);
                if (partner != nullptr)
                    WritePairingRowCells(out, *partner);
                // The result is told from White's side. A pair without colours gets the caption
                // for a game that was not played.
                if (player.GetColor(r) == COLOR_WHITE)
                    out += "<td>" + web::GameResult(player, r, "&frac12;", PairingResultFlags()) + "</td>\n";
                else
                    out += "<td>" + Caption(WebCaption::DidNotPlay) + "</td>\n";
                // One row per table is enough, so the search for this table ends here.
                break;
            }
        }
        out += "</table><br>\n\n<table cellspacing=0>";
        WritePairingExtras(out);
        out += "\n</table>";
        WritePageFooter(out, true);
        WriteTextFile(RoundFolder(r + 1) + "/pairings.html", out);
    }
}

void CWebPublisher::WritePairingExtras(std::string& out) const
{
    const int r = g_CurrentRound;
    // The round is used as an index into the players' round data below, so a value outside the
    // range leaves the page without these lines.
    if (r < 0 || r >= MAX_ROUNDS)
        return;
    const bool paired = m_Tournament.IsCurrentRoundPaired();
    // The caption is written when the first matching player is found, and the later names follow
    // after "; ". A group without members therefore leaves no trace in the table.
    const auto group = [&out, this](WebCaption caption, auto belongs, bool closed) {
        bool first = true;
        for (int i = 0; i < PlayersInUse(); ++i) {
            const CPlayer& player = *g_Players[i + 1];
            if (!belongs(player))
                continue;
            out += first ? (closed ? "\n<tr><th>" : "<tr><th>") + Caption(caption) + "</th><td>" : std::string("; ");
            out += HtmlEscape(web::Name(player));
            first = false;
        }
        if (!first && closed)
            out += "</td></tr>\n";
    };
    const auto withoutBoard = [r](const CPlayer& player) {
        return player.GetOpponent(r) == nullptr && !player.IsUnavailable(r);
    };
    // The array is indexed with the result code, so its order has to follow the codes from
    // RESULT_LOSS up to RESULT_WIN.
    static const WebCaption defaults[3] = {WebCaption::LossByDefault, WebCaption::DrawByDefault,
                                           WebCaption::WinByDefault};
    for (int result = RESULT_LOSS; result <= RESULT_WIN; ++result)
        group(defaults[result], [&](const CPlayer& player) {
            return paired && withoutBoard(player) && player.GetGameType(r) == GAME_FORFEIT &&
                   player.GetResult(r) == result && player.CanBePaired(r);
        }, true);
    // This group and the next differ only in the game type: a bye, then the bye given by the
    // pairing. Both need a paired round and a player who has no opponent and is not unavailable.
    group(WebCaption::ByeScore, [&](const CPlayer& player) {
        return paired && withoutBoard(player) && player.GetGameType(r) == GAME_BYE;
    }, true);
    group(WebCaption::PABScore, [&](const CPlayer& player) {
        return paired && withoutBoard(player) && player.GetGameType(r) == GAME_PAB;
    }, true);
    // Absent players are listed whether or not the round is paired. The row is left open, which
    // HTML allows because the end of the table closes it; this works only while the group stays
    // last.
    if (m_Site.options.absent)
        group(WebCaption::Absent, [r](const CPlayer& player) { return player.IsUnavailable(r); }, false);
}
