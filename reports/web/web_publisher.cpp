/*
 * Drives the writing of the whole site and holds the helpers that its page writers share. Publish
 * loads the captions, drops old rankings and then calls the writers in turn; they build text with
 * "\n" and hand it to WriteTextFile. Much of the work depends on the global g_CurrentRound:
 * BuildRankIndex and RoundDateText read it, so a caller sets the round first.
 */
#include "reports/web/web_publisher.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/format.h"
#include "platform/messages.h"
#include "platform/path_text.h"
#include "platform/text.h"
#include "reports/web/round_date_text.h"
#include "reports/web/web_rounds.h"
#include "tournament/tournament.h"

namespace {

constexpr const char* kStyleSheetName = "vexil.css";

// The extension is compared without regard to ASCII case, so ".CSS" passes. The error code
// overload makes a missing or unreadable path count as false instead of throwing.
bool IsStyleSheetFile(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    std::error_code error;
    return extension == ".css" && std::filesystem::is_regular_file(path, error);
}

}  // namespace

// Takes the settings over from the tournament; a new web option has to be assigned here too, or
// the page writers will not see the user's choice.
sWebOptions WebOptionsOf(const CTournament& tournament)
{
    sWebOptions options;
    options.playerFlags = tournament.m_WebPlayerFlags;
    options.absent = tournament.m_WebAbsent;
    options.linkId = tournament.m_WebLinkId;
    options.floats = tournament.m_WebFloats;
    options.startPage = tournament.m_WebStartPage;
    options.federation = tournament.m_WebFederation;
    options.flags = tournament.m_WebFlags;
    options.females = tournament.m_WebFemales;
    options.crossTable = tournament.m_WebCrossTable;
    options.crossTableSize = tournament.m_WebCrossTableSize;
    options.pgn = tournament.m_WebPgn;
    options.pictures = tournament.m_WebPicture;
    return options;
}

// The folder is built from m_Site because the parameter has been moved from by then. This relies
// on m_Site being declared before m_Folder in the class, as members are initialised in that order.
CWebPublisher::CWebPublisher(CTournament& tournament, sWebSite site)
    : m_Tournament(tournament), m_Site(std::move(site)), m_Folder(m_Site.siteDir)
{
}

void CWebPublisher::Publish()
{
    // With no language or the default one, the built-in English captions stay in use.
    if (!m_Site.language.empty() && m_Site.language != WEB_DEFAULT_LANGUAGE)
        m_Captions.Load(m_Site.captionFile, m_Site.language);
    // Rankings kept from an earlier run may no longer fit the tournament's results.
    m_RankOrders.clear();
    CopyStyleSheet();
    // The index page doubles as the test of whether the folder can be written: if it fails, the
    // user gets one message and nothing further is attempted.
    if (!WriteIndexPage()) {
        const std::string path = platform::PathText(m_Site.siteDir / "index.html");
        platform::ShowMessage(platform::FormatText("Could not create %s\n\nWebsite has not been created.", path.c_str()),
                              platform::MessageIcon::Error);
        return;
    }
    WriteMenuPage();
    WriteRankingPages();
    WritePairingPages();
    WritePlayerPages();
    WriteCsvFiles();
    WriteJson();
    if (m_Site.options.pgn)
        WritePgnFiles();
    if (m_Site.options.females)
        WriteBestFemalePage();
    if (m_Site.options.crossTable)
        WriteCrossTablePage();
}

void CWebPublisher::CopyStyleSheet() const
{
    // A style sheet already in the site folder is left alone, so changes made to it survive the
    // next publishing.
    if (m_Folder.HasFile(kStyleSheetName) || !IsStyleSheetFile(m_Site.styleSheet))
        return;
    std::ifstream in(m_Site.styleSheet, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.bad())
        m_Folder.WriteFile(kStyleSheetName, bytes);
}

// Fills m_RankToIndex for g_CurrentRound. The sort runs once per round and is kept in
// m_RankOrders, since many pages need the same ranking; the kept order stays unfiltered and the
// copy is filtered on each call.
void CWebPublisher::BuildRankIndex()
{
    auto cached = m_RankOrders.find(g_CurrentRound);
    if (cached == m_RankOrders.end())
        cached = m_RankOrders.emplace(g_CurrentRound, m_Tournament.SortByRanking()).first;
    m_RankToIndex = cached->second;
    const int players = PlayersInUse();
    // Positions outside the players in use are dropped, because callers index g_Players with
    // position + 1 unchecked.
    m_RankToIndex.erase(std::remove_if(m_RankToIndex.begin(), m_RankToIndex.end(),
                                       [players](int position) { return position < 0 || position >= players; }),
                        m_RankToIndex.end());
}

const std::string& CWebPublisher::GenderCaption(const CPlayer& player) const
{
    // Tested first, since the choice below knows just two captions and would give every other
    // player the male one.
    if (player.IsNonBinary())
        return Caption(WebCaption::sNonBinary);
    return Caption(player.IsFemale() ? WebCaption::sFemale : WebCaption::sMale);
}

// Under 3-1-0 scoring this value and the one for pairings are both higher by 4 (3 to 7, 0 to 4);
// keep the two in step.
int CWebPublisher::RankingResultFlags() const
{
    return m_Tournament.m_ScoringSystem == SCORING_3_1_0 ? 7 : 3;
}

int CWebPublisher::PairingResultFlags() const
{
    return m_Tournament.m_ScoringSystem == SCORING_3_1_0 ? 4 : 0;
}

std::string CWebPublisher::RoundDateText() const
{
    // g_CurrentRound can also be a count of rounds, as on the player pages; with every round
    // paired it may equal MAX_ROUNDS, which is no valid round index.
    if (g_CurrentRound < 0 || g_CurrentRound >= MAX_ROUNDS)
        return {};
    // Pattern and language both come from the captions, so a translation decides how its dates
    // look.
    return FormatDateInLanguage(m_Tournament.GetRoundDate(g_CurrentRound), Caption(WebCaption::RoundDate),
                                Caption(WebCaption::LocaleDate));
}

bool CWebPublisher::WriteTextFile(const std::string& relativePath, std::string_view text) const
{
    return m_Folder.WriteFile(relativePath, platform::ToCrLf(text));
}
