// Ranking-style pages of a part of the field: the best female players, one page per
// federation and per flag letter, and the two menu selectors that lead to the latter.
#include <algorithm>
#include <cstring>

#include "reports/report_text.h"
#include "reports/web/html_text.h"
#include "reports/web/web_names.h"
#include "reports/web/web_publisher.h"
#include "reports/web/web_rounds.h"
#include "tournament/tournament.h"

namespace {

// The first three characters of a federation field.
std::string FederationKey(const CPlayer& player)
{
    return std::string(std::string_view(player.GetFederation()).substr(0, 3));
}

}  // namespace

// Ranks the whole field and then keeps the players that pass the filter. The scope comes first
// because BuildRankIndex ranks at g_CurrentRound. A row gets two numbers: count runs within the
// group, k is the zero-based place in the full ranking. If the group's players stand at k = 2 and
// k = 7, their rows get (1, 2) and (2, 7).
template <typename Filter>
void CWebPublisher::WriteGroupPage(const std::string& relativePath, const std::string& title, Filter filter)
{
    const CShownRoundScope restore(PairedRoundCount());
    std::string out;
    WritePageHeader(out, title, true);
    out += "<table cellspacing=0>\n";
    WriteRankingHeader(out);
    BuildRankIndex();
    int count = 0;
    for (std::size_t k = 0; k < m_RankToIndex.size(); ++k) {
        // m_RankToIndex holds zero-based player positions, g_Players starts at 1.
        const CPlayer& player = *g_Players[m_RankToIndex[k] + 1];
        if (filter(player))
            WriteRankingRow(out, player, ++count, static_cast<int>(k));
    }
    out += "</table>\n";
    WritePageFooter(out, true);
    WriteTextFile(relativePath, out);
}

void CWebPublisher::WriteBestFemalePage()
{
    // The ranking caption with its round number makes sense once a round is paired; before that
    // the title is the group's name alone.
    const std::string& females = Caption(WebCaption::Females);
    const std::string title =
        g_RoundsPaired != 0
            ? FormatCaptionNumber(Caption(WebCaption::RankingAfterRound), PairedRoundCount()) + " - " + females + "\n"
            : females + "\n";
    WriteGroupPage("special/bestfemale.html", title, [](const CPlayer& player) { return player.IsFemale(); });
}

// The code must be a key as FederationKey cuts it, at most three characters, since the filter
// compares it with the key of each player. A longer code would match nobody.
void CWebPublisher::WriteFederationPage(std::string_view code)
{
    // The code is escaped before it goes into the caption because FormatCaptionText inserts its
    // argument unchanged.
    const std::string part = FormatCaptionText(Caption(WebCaption::PlayersByFed), HtmlEscape(code));
    const std::string title =
        g_RoundsPaired != 0
            ? FormatCaptionNumber(Caption(WebCaption::RankingAfterRound), PairedRoundCount()) + " - " + part + "\n"
            : part + "\n";
    WriteGroupPage("fed/" + SafeFileName(code) + ".html", title,
                   [code](const CPlayer& player) { return FederationKey(player) == code; });
}

// The letter must not be the null character: strchr also finds the terminator, so the filter would
// then accept every player.
void CWebPublisher::WriteFlagPage(char letter)
{
    const std::string part = FormatCaptionText(Caption(WebCaption::PlayersByFlag), HtmlEscape(std::string(1, letter)));
    const std::string title =
        g_RoundsPaired != 0
            ? FormatCaptionNumber(Caption(WebCaption::RankingAfterRound), PairedRoundCount()) + " - " + part + "\n"
            : part + "\n";
    WriteGroupPage("flag/" + SafeFileName(std::string(1, letter)) + ".html", title,
                   [letter](const CPlayer& player) { return std::strchr(player.GetFlags(), letter) != nullptr; });
}

// Does two jobs in one pass: it writes the page of each federation when its code first appears,
// then adds the menu list to out. The pages are therefore written even when the list is left out.
// Players without a federation share the empty key and get a page of their own.
void CWebPublisher::WriteFederationSelector(std::string& out)
{
    std::vector<std::string> codes;
    for (int i = 0; i < PlayersInUse(); ++i) {
        const std::string code = FederationKey(*g_Players[i + 1]);
        if (std::find(codes.begin(), codes.end(), code) != codes.end())
            continue;
        codes.push_back(code);
        WriteFederationPage(code);
    }
    // The count is stored before the early return, so it is also right for 0 or 1 federations,
    // where a list would offer no choice.
    m_FedCount = static_cast<int>(codes.size());
    if (codes.size() < 2)
        return;
    std::sort(codes.begin(), codes.end());
    out += "<td class='noborder'>";
    out += "<form name='selecter1'>\n";
    out += "<table cellspacing=0>\n";
    out += "<tr><td>";
    out += "<span class='MenuListBox'>" + Caption(WebCaption::ListByFederation) + "</span><BR>\n";
    out += "<select name='select1' size=1>\n";
    out += "<option value=none>----------</option>\n";
    // The address is relative to the site's root folder and is built from the same SafeFileName as
    // in WriteFederationPage; both have to change together or the links break. The visible text is
    // the code itself.
    for (const std::string& code : codes)
        out += "<option value='fed/" + HtmlEscape(SiteAddress(SafeFileName(code))) + ".html'>" + HtmlEscape(code) + "</option>\n";
    out += "</select>\n";
    out += "<input type='button' value='Go' "
           "onclick='go_url(document.selecter1.select1.options[document.selecter1.select1.selectedIndex].value )'>";
    out += "</td>\n";
    out += "</table>\n";
    out += "</form>\n";
}

// Works like the federation list, but one player can add several letters: flags "AB" and "BC" give
// the letters A, B and C, and the player with "AB" appears on two pages.
void CWebPublisher::WriteFlagSelector(std::string& out)
{
    std::string letters;
    for (int i = 0; i < PlayersInUse(); ++i)
        for (const char* c = g_Players[i + 1]->GetFlags(); *c != '\0'; ++c) {
            // A letter seen before, in this player's flags or another's, already has its page.
            if (letters.find(*c) != std::string::npos)
                continue;
            letters += *c;
            WriteFlagPage(*c);
        }
    m_FlagLetterCount = static_cast<int>(letters.size());
    if (letters.size() < 2)
        return;
    // Comparing as signed char gives the same order whether char is signed or not: bytes from 0x80
    // up count as negative, so 0xC4 (-60) comes before "A" (65).
    std::sort(letters.begin(), letters.end(),
              [](char a, char b) { return static_cast<signed char>(a) < static_cast<signed char>(b); });
    out += "<td class=\"noborder\">";
    out += "<form name=\"selecter2\">\n";
    out += "<table cellspacing=0>\n";
    out += "<tr><td>";
    out += "<span class=\"MenuListBox\">" + Caption(WebCaption::ListByFlag) + "<BR></span>\n";
    out += "<select name=\"select2\" size=1>\n";
    out += "<option value=none>----------</option>\n";
    for (const char letter : letters)
        out += "<option value=\"flag/" + HtmlEscape(SiteAddress(SafeFileName(std::string(1, letter)))) + ".html\">" +
               HtmlEscape(std::string(1, letter)) + "</option>\n";
    out += "</select>\n";
    out += "<input type='button' value='Go' "
           "onclick='go_url( document.selecter2.select2.options[document.selecter2.select2.selectedIndex].value )'>";
    out += "</td>\n";
    out += "</table>\n";
    out += "</form>\n";
}
