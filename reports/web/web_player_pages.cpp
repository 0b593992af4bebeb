// One page per player: the facts, an optional picture and the table of the rounds.
#include "platform/format.h"
#include "reports/report_text.h"
#include "reports/web/html_text.h"
#include "reports/web/player_texts.h"
#include "reports/web/web_names.h"
#include "reports/web/web_publisher.h"
#include "reports/web/web_rounds.h"
#include "tournament/tournament.h"

// The web texts read the global g_CurrentRound, so this method moves it through each page: paired
// for the facts, r for the row of round r, paired again for the totals. Any cell added here must
// stand where g_CurrentRound has the round it needs.
void CWebPublisher::WritePlayerPages()
{
    const int roundAtStart = g_CurrentRound;
    const int paired = PairedRoundCount();
    const sWebOptions& options = m_Site.options;
    for (int i = 0; i < PlayersInUse(); ++i) {
        // Set up anew for each player, because the body below leaves g_CurrentRound at a different
        // round.
        const CShownRoundScope restore(roundAtStart);
        const CPlayer& player = *g_Players[i + 1];
        std::string out;
        WritePageHeader(out, HtmlEscape(web::Title(player)) + " " + HtmlEscape(web::Name(player)), true);
        out += "<table cellspacing=0 width='100%' style='height:10px;'>\n";
        out += "<tr><td class=\"noborder\">\n";
        out += "\n<table class=\"player\" cellspacing=0> \n";

        g_CurrentRound = paired;
        const auto fact = [&out, this](WebCaption caption, const std::string& value) {
            out += "<tr><th>" + Caption(caption) + "</th><td>" + value + "</td></tr>\n";
        };
        fact(WebCaption::PairingNumber, web::PairingNo(player));
        fact(WebCaption::Rating, web::Rating(player));
        if (options.federation) {
            const std::string code = web::Federation(player);
            const std::string* const name = FindFederationName(m_Site.federations, code);
            // The code appears together with the name from the federation table; a code without an
            // entry there gives a blank cell.
            fact(WebCaption::FederationLong,
                 name != nullptr ? HtmlEscape(code) + " (" + HtmlEscape(*name) + ")" : std::string("&nbsp;"));
        }
        fact(WebCaption::lGender, GenderCaption(player));
        const std::string id = web::RatingId(player);
        // Without an id there is nothing to link to, so the plain row is used. The id is encoded
        // with no kept marks, since it is a value inside the address.
        if (options.linkId && !id.empty())
            out += "<tr><th>FideID</th><td><a href='" + std::string(WEB_RATING_CARD_PAGE) + PercentEncoded(id, "") + "'>" +
                   HtmlEscape(id) + "</a></td></tr>\n";
        else
            fact(WebCaption::ID, HtmlEscape(id));
        // Only the year of birth is published; an unset date leaves the cell empty.
        fact(WebCaption::BYear,
             player.m_BirthDate.IsSet() ? platform::FormatText("%04d", player.m_BirthDate.GetYear()) : std::string());
        if (options.flags)
            fact(WebCaption::Flags, HtmlEscape(web::Flags(player)));
        out += "</table>\n\n\n";

        if (options.pictures) {
            // The player's id names the picture, and the file must already be in the site's
            // pictures folder. Without a usable id or a file the page has no picture cell.
            if (const auto picture = PictureName(player.GetId())) {
                // The address needs encoding but the file check needs the real name: for the id
                // "12#3" the file is "12#3.jpg" and the address "12%233.jpg".
                const std::string name = HtmlEscape(SiteAddress(*picture));
                if (m_Folder.HasFile("pictures/" + *picture + ".jpg")) {
                    // With a small "t_" picture the page shows that one and links it to the large
                    // one; otherwise the large one is shown directly. The addresses start with
                    // "../" because the page lies in the players folder.
                    if (m_Folder.HasFile("pictures/t_" + *picture + ".jpg"))
                        out += "<td class='noborder' width='100%'><a href='../pictures/" + name + ".jpg'>\n" +
                               "<img style='height:100%' align='left' src='../pictures/t_" + name + ".jpg'>\n</a>\n";
                    else
                        out += "<td class='noborder' width='100%'><img style='height:100%' align='left' "
                               "src='../pictures/" + name + ".jpg'>\n";
                }
            }
        }
        // Closes the cell opened last: the picture's if there is one, else the cell with the
        // facts. HTML lets the first cell go without an end tag when another cell follows.
        out += "</td></tr>\n</table>\n\n";
        out += "<BR><BR>\n\n<table class='player' cellspacing=0>\n";
        out += "<tr>\n";
        // The headings, the cells of the round rows and the column counts of the total row have to
        // keep the same order and the same options.
        const auto heading = [&out, this](WebCaption caption) { out += "<th>" + Caption(caption) + "</th>\n"; };
        heading(WebCaption::Rnd);
        heading(WebCaption::Table);
        heading(WebCaption::Pno);
        heading(WebCaption::Name);
        if (options.flags)
            heading(WebCaption::Flags);
        if (options.federation)
            heading(WebCaption::FederationShort);
        WriteRatingHeading(out);
        heading(WebCaption::OScore);
        heading(WebCaption::PScore);
        heading(WebCaption::BH);
        heading(WebCaption::SB);
        WriteTprHeading(out);
        heading(WebCaption::W_WeTotal);
        heading(WebCaption::W_WeGame);
        heading(WebCaption::Color);
        if (options.floats)
            heading(WebCaption::Float);
        heading(WebCaption::Result);
        out += "</tr>\n";

        for (int r = 0; r < paired; ++r) {
            // Puts the player's own running values in this row, and the opponent's cells, at round
            // index r instead of at the end of the tournament.
            g_CurrentRound = r;
            const CPlayer* const opponent = player.GetOpponent(r);
            const int color = player.GetColor(r);
            // The class follows the colour of the page's player, not the opponent's; without an
            // opponent the cells stay unstyled.
            const std::string attr = opponent == nullptr ? "" : color == COLOR_WHITE ? " class='w'" : " class='b'";
            out += "<tr><td>" + std::to_string(r + 1) + "</td>\n";
            // Table 0 means that no table was assigned, so the cell stays blank.
            out += player.GetTable(r) != 0 ? "<td>" + web::Table(player) + "</td>\n" : std::string("<td>&nbsp;</td>\n");
            WritePairingNumberCell(out, opponent, attr);
            WritePlayerLinkCell(out, opponent, attr);
            if (options.flags)
                out += opponent != nullptr ? "<td" + attr + ">" + HtmlEscape(web::Flags(*opponent)) + "</td>\n"
                                           : std::string("<td>&nbsp;</td>\n");
            WriteFedCell(out, opponent, attr);
            WriteRatingCell(out, opponent, attr);
            WriteScoreCell(out, opponent, attr);
            out += "<td>" + web::Score(player) + "</td>\n";
            out += "<td>" + web::Buchholz(player) + "</td>\n";
            out += "<td>" + web::SonnebornBerger(player) + "</td>\n";
            WriteTprCell(out, &player);
            out += "<td>" + web::RatingChangeTotal(player) + "</td>\n";
            // A change for the single round needs a real game with a known result; otherwise the
            // cell is blank.
            out += player.HasRealGame(r) && !player.IsGamePending(r) ? "<td>" + web::RatingChangeRound(player) + "</td>\n"
                                                                      : std::string("<td>&nbsp;</td>\n");
            out += color == COLOR_WHITE ? "<td>w</td>\n" : color == COLOR_BLACK ? "<td>b</td>\n" : "<td>&nbsp;</td>\n";
            if (options.floats) {
                const int floatCode = player.GetFloat(r);
                out += floatCode == FLOAT_DOWN ? "<td>v</td>\n" : floatCode == FLOAT_UP ? "<td>^</td>\n"
                                                                                        : "<td>&nbsp;</td>\n";
            }
            // The draw text is already HTML, so this cell must not be escaped afterwards or the
            // page would show the reference itself.
            out += "<td>" + web::GameResult(player, r, "&frac12;", 3) + "</td>\n";
            out += "</tr>\n";
        }

        // The loop has left g_CurrentRound at the last round index; the totals need the state at
        // paired.
        g_CurrentRound = paired;
        // The label spans every column before the player's own score, the last cell the
        // columns after the rating change in total.
        const int labelColumns = 6 + (options.flags ? 1 : 0) + (options.federation ? 1 : 0);
        // The 6 fixed columns are round, table, pairing number, name, rating and opponent's score.
        // With flags, federation and floats on, the row is 8 + 5 + 4 = 17 columns wide, like the
        // headings.
        out += "<tr><td colspan=" + std::to_string(labelColumns) + "><b>" + Caption(WebCaption::Total) + "</b></td>\n";
        for (const std::string& value : {web::Score(player), web::Buchholz(player), web::SonnebornBerger(player),
                                         web::Tpr(player), web::RatingChangeTotal(player)})
            out += "<td><b>" + value + "</b></td>\n";
        out += "<td colspan=" + std::to_string(options.floats ? 4 : 3) + ">&nbsp;</td>\n</tr>\n</table>\n";
        WritePageFooter(out, false);
        // The pairing number counts from 0, the file name from 1 with at least three digits: 0
        // gives "p001.html", 41 gives "p042.html".
        WriteTextFile(platform::FormatText("players/p%3.3d.html", player.GetPairingNumber() + 1), out);
    }
}
