// The index page with its two frames and the menu page of the left-hand frame.
#include "reports/web/html_text.h"
#include "reports/web/web_publisher.h"
#include "reports/web/web_rounds.h"
#include "tournament/tournament.h"

namespace {

// Both pages put this tag in their head, because they assemble the whole document themselves and
// do not call the shared page header writer.
constexpr const char* kCharsetMeta = "<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'>\n";

}  // namespace

// Unlike the menu writer, this one passes on the result of WriteTextFile, so a caller can tell
// whether the entry page reached the folder.
bool CWebPublisher::WriteIndexPage() const
{
    std::string out;
    out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">\n";
    out += "<html>\n";
    out += "<head>\n";
    out += "<title>" + HtmlEscape(m_Tournament.GetName()) +
           "</title><link rel='stylesheet' type='text/css' href='vexil.css'>\n";
    out += kCharsetMeta;
    out += "</head>\n";
    out += "<frameset rows='120,*'>\n";
    out += "<frame name='frmVexilMenu' src='menu.html' marginwidth='10' marginheight='10' noresize scrolling='No' "
           "frameborder='1'>\n";
    // With no paired round the count is 0, and the folder falls back to that of round 1, the same
    // place the menu's ranking entry "0" leads to. With three paired rounds it is the folder of
    // round 3.
    const std::string folder = RoundFolder(std::max(PairedRoundCount(), 1));
    std::string start;
    // A cross table that is not published cannot be the start page: the ranking stands in.
    const bool crossTable = m_Site.options.startPage == 2 && m_Site.options.crossTable;
    // The order of the tests matters: an unpaired current round leads to the ranking too, so the
    // pairings page is chosen only when the setting is neither 1 nor 2 and the current round is
    // paired.
    if (crossTable)
        start = "special/crosstable.html";
    else if (m_Site.options.startPage == 1 || m_Site.options.startPage == 2 || !m_Tournament.IsCurrentRoundPaired())
        start = folder + "/ranking.html";
    else
        start = folder + "/pairings.html";
    // The frame name is the target of the menu's links and of its go_url script, so a new name has
    // to be changed in all of them together.
    out += "<frame name='frmVexil' src='" + start +
           "' marginwidth='10' marginheight='10' scrolling='yes' frameborder='1'>\n";
    out += "<noframes>\n";
    out += "Sorry, frame support required!\n";
    out += "</noframes>\n";
    out += "</frameset>\n";
    out += "</html>\n";
    return WriteTextFile("index.html", out);
}

// Building the menu does more than write menu.html: the federation and flag selectors also write
// the group pages they link to, and the counts of females, federations and flag letters are stored
// in members. That is why the method is not const.
void CWebPublisher::WriteMenuPage()
{
    const int paired = PairedRoundCount();
    std::string out;
    out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n\n";
    out += "<html>\n";
    out += "<head>\n";
    out += "<title>Menu</title>\n\n";
    out += kCharsetMeta;
    out += "<link rel=\"stylesheet\" type=\"text/css\" href=\"vexil.css\">\n\n";
    out += "<script language=\"JavaScript\" type=\"text/javascript\">\n";
    out += "<!--\n";
    // The Go buttons of the federation and flag selectors call this function. "none" is the value
    // of the dashed first option, so pressing Go without a choice leaves the right-hand frame as
    // it is.
    out += "function go_url( url ) {\n";
    out += "   if ( url != \"none\") {\n";
    out += "      parent.frames[\"frmVexil\"].location = url\n";
    out += "   }\n";
    out += "}\n";
    out += "//-->\n";
    out += "</script>\n";
    out += "</head>\n<body>\n\n";
    out += "<span class='TournamentName'>" + HtmlEscape(m_Tournament.GetName()) + "</span>\n\n";
    out += "<table width='100%' cellspacing=0>\n";
    out += "<tr>\n";
    out += "<td class='noborder' align='center'>";
    out += "<br>";
    out += "<table cellspacing=0>\n";
    out += "<tr><td class='noborder'>";
    out += "<table cellspacing=0>\n";

    out += "<tr class='round'><th>" + Caption(WebCaption::Pairings) + "</th>\n";
    for (int r = 1; r <= paired; ++r)
        out += "<td><a href='" + RoundFolder(r) + "/pairings.html' target='frmVexil'>" + std::to_string(r) + "</a></td>\n";
    // The dash keeps the row from being empty before the first pairing, when there is no page to
    // link to.
    if (paired == 0 && !m_Tournament.IsCurrentRoundPaired())
        out += "<td>-</td>\n";
    out += "</tr>\n";

    out += "<tr class='round'><th>" + Caption(WebCaption::Rankings) + "</th>\n";
    for (int r = 1; r <= paired; ++r)
        out += "<td><a href='" + RoundFolder(r) + "/ranking.html' target='frmVexil'>" + std::to_string(r) + "</a></td>\n";
    // Before the first pairing there is still a ranking to show, so the row offers it as round 0.
    if (paired == 0)
        out += "<td><a href='rnd01/ranking.html' target='frmVexil' >0</a></td>\n";
    out += "</tr></table></td>";

    if (m_Site.options.pgn)
        WritePgnSelector(out);
    // The call is made even if no selector will appear in the menu, because it also writes the
    // page of a lone federation. The same holds for the flag letters below.
    if (m_Site.options.federation)
        WriteFederationSelector(out);
    if (m_Site.options.flags)
        WriteFlagSelector(out);

    // The female link and the cross table link share one table cell. Whichever comes first opens
    // it, and this flag tells the second that it is already open.
    bool cellOpen = false;
    if (m_Site.options.females) {
        // The count is a member and keeps its value between calls, so it starts again from zero
        // here. If it stays zero the link is left out.
        m_FemaleCount = 0;
        for (int i = 0; i < PlayersInUse(); ++i)
            if (g_Players[i + 1]->IsFemale())
                ++m_FemaleCount;
        if (m_FemaleCount != 0) {
            out += "<td class=\"noborder\"><a href='special/bestfemale.html' target='frmVexil'>" +
                   Caption(WebCaption::Females) + "</a><BR>\n";
            cellOpen = true;
        }
    }
    if (m_Site.options.crossTable) {
        if (!cellOpen)
            out += "<td class='noborder'>";
        out += "<a href='special/crosstable.html' target='frmVexil'>" + Caption(WebCaption::CrossTable) + "</a>\n";
    }
    out += "</td></tr>";
    out += "</table>\n";
    out += "</td></tr>";
    out += "</table>\n";
    out += "</body>\n";
    out += "</html>\n";
    WriteTextFile("menu.html", out);
}
