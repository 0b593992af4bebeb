// The PGN file of every paired round and the menu's selector for them.
#include "platform/text.h"
#include "reports/web/pgn_records.h"
#include "reports/web/web_publisher.h"
#include "reports/web/web_rounds.h"
#include "tournament/tournament.h"

void CWebPublisher::WritePgnFiles() const
{
    for (int r = 0; r < PairedRoundCount(); ++r) {
        const std::string folder = RoundFolder(r + 1);
        // The number is cut from the folder name after its three leading letters, so folder rnd05
        // gives rnd05/rnd_05.pgn.
        const std::string file = folder + "/rnd_" + folder.substr(3) + ".pgn";
        // A round file is written once: later results never replace what was collected.
        if (m_Folder.HasFile(file))
            continue;
        // With fewer than two players there can be no game. An empty file is written all the same,
        // and the check above then finds it on the next run.
        const std::string records = PlayersInUse() >= 2 ? PgnRecords(m_Tournament, r, m_Site.federations) : "";
        m_Folder.WriteFile(file, platform::ToCrLf(records));
    }
}

void CWebPublisher::WritePgnSelector(std::string& out) const
{
    out += "<td class=\"noborder\">";
    out += "<form name=\"selecter3\">\n";
    out += "<table cellspacing=0>\n";
    out += "<tr><td>";
    out += "<span class='MenuListBox'>" + Caption(WebCaption::GamesPGN) + "<BR></span>\n";
    out += "<select name=\"select3\" size=1>\n";
    out += "<option value=none>----------</option>\n";
    // The option values repeat the path built in WritePgnFiles, so both have to change together.
    for (int r = 1; r <= PairedRoundCount(); ++r) {
        const std::string number = RoundFolder(r).substr(3);
        out += "<option value='rnd" + number + "/rnd_" + number + ".pgn'>rnd_" + number + ".pgn</option>\n";
    }
    out += "</select>\n";
    // A PGN file opens in a window of its own, unlike the choices of the other selectors, which go
    // to the right-hand frame.
    out += "<input type='button' value='Go' "
           "onclick='window.open( document.selecter3.select3.options[document.selecter3.select3.selectedIndex].value )'>";
    out += "</td>\n";
    out += "</tr>\n";
    out += "</table>\n";
    out += "</form>\n";
}
