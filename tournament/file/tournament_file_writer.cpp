/*
 * Builds the complete text of a tournament file in one string, reading the shared globals and the
 * tournament's members without changing them. The sections follow in a fixed order: counts, player
 * lines, general data, two marker-led blocks and finally the key and value tags. Small helpers
 * above the method shape single lines and tags, and every piece is appended to the same string.
 * The player slots in use must hold records before the call, because the loops dereference them
 * directly.
 */
#include <algorithm>
#include <string>

#include "tournament/file/file_fields.h"
#include "tournament/file/file_tags.h"
#include "tournament/tournament.h"
#include "tournament/file/tournament_file_markers.h"

using namespace tournament_file;

namespace {

constexpr const char* kLineEnd = "\r\n";
// The per-player tags end with LF alone, as they always have.
constexpr const char* kPlayerTagLineEnd = "\n";
constexpr int kMaxForbiddenColumn = 999;
constexpr int kMaxRating = 9999;

// TITLE_NONE is itself a valid index, since the name table has TITLE_NONE + 1 entries; a code
// outside the table gives an empty text.
const char* TitleText(int title)
{
    return title >= 0 && title <= TITLE_NONE ? g_TitleNames[title] : "";
}

// An empty text still produces its line, so the lines after it keep their position.
void AppendTextLine(std::string& out, const char* text)
{
    out += '$';
    out += LineSafeText(text);
    out += kLineEnd;
}

void AppendDateLine(std::string& out, const CDate& date)
{
    out += '$';
    // A date that is not complete leaves only the '$' on its line, which keeps the line count the
    // same.
    if (date.GetKind() == DATE_FULL)
        out += date.Format(DATEFMT_DD_MM_YYYY, '-');
    out += kLineEnd;
}

void AppendNumberTag(std::string& out, const char* key, int value)
{
    AppendFileTag(out, key, std::to_string(value), kLineEnd);
}

// Any nonzero value is written as 1, so a stored 4 comes out as 1.
void AppendFlagTag(std::string& out, const char* key, int flag)
{
    AppendNumberTag(out, key, flag != 0 ? 1 : 0);
}

void AppendPlayerTags(std::string& out, const CPlayer& player)
{
    // The 1-based list number, equal to the player's slot. Opponents are numbered the same way
    // below.
    const int number = player.GetListPosition() + 1;
    const std::string_view id(player.GetId());
    const std::size_t idStart = id.find_first_not_of(' ');
    // The length counts from the first non-blank character: an id with 9 characters after its
    // blanks gets the tag, one with 8 does not.
    if (idStart != std::string_view::npos && id.size() - idStart >= 9)
        AppendFileTag(out, "LONGRATINGID", std::to_string(number) + ";" + std::string(id.substr(idStart)),
                      kPlayerTagLineEnd);
    // Clamped because the rounds index fixed arrays in the player record.
    const int paired = std::clamp(g_RoundsPaired, 0, MAX_ROUNDS);
    for (int r = 0; r < paired; ++r) {
        const CPlayer* const opponent = player.GetOpponent(r);
        // False without an opponent as well, so a case that passes this test may dereference the
        // opponent.
        const bool fromWhite = opponent != nullptr && player.GetColor(r) == COLOR_WHITE;
        std::string value;
        switch (player.GetGameType(r)) {
        // A forfeit with an opponent is written from White's record alone, so each pairing appears
        // once. Round 3, table 5, player 12 against 7 gives "3;5;12;7"; Black's record leaves the
        // switch before the tag is appended.
        case GAME_FORFEIT:
            // A forfeit without opponent names none (0), so that it does not read back as a bye.
            if (opponent == nullptr)
                AppendFormat(value, "%d;%d;%d;0", r + 1, player.GetTable(r), number);
            else if (fromWhite)
                AppendFormat(value, "%d;%d;%d;%d", r + 1, player.GetTable(r), number, opponent->GetListPosition() + 1);
            else
                break;
            AppendFileTag(out, "FFINFO", value, kPlayerTagLineEnd);
            break;
        case GAME_UNRATED:
            if (!fromWhite)
                break;
            // No table number here, unlike the forfeit: round 3, player 12 against 7 gives
            // "3;12;7".
            AppendFormat(value, "%d;%d;%d", r + 1, number, opponent->GetListPosition() + 1);
            AppendFileTag(out, "UNRATEDINFO", value, kPlayerTagLineEnd);
            break;
        case GAME_PAB:
            AppendFormat(value, "%d;%d", r + 1, number);
            AppendFileTag(out, "PABINFO", value, kPlayerTagLineEnd);
            break;
        default:
            break;
        }
    }
}

// Every code other than white or black is written as RANDOM.
const char* FirstColorText(int color)
{
    if (color == FIRST_COLOR_WHITE)
        return "WHITE";
    return color == FIRST_COLOR_BLACK ? "BLACK" : "RANDOM";
}

// An unknown code falls through to the last name rather than to an empty value.
const char* PairingAlgorithmText(int code)
{
    if (code == PAIRINGALGO_BBPPAIRINGS)
        return "bbpPairings";
    return code == PAIRINGALGO_WEIGHTED_MATCHING ? "weighted-matching" : "JaVaFo";
}

}  // namespace

std::string CTournament::WriteTournamentFile() const
{
    std::string out;
    const int players = std::clamp(g_PlayerCount, 0, MAX_PLAYERS);
    AppendFormat(out, "%d %d %d %d %d\r\n", players, g_RoundCount, g_CurrentRound, g_RoundsPaired, m_ScoringSystem);
    for (int slot = 1; slot <= players; ++slot)
        g_Players[slot]->WriteFileLine(out);

    AppendTextLine(out, m_Name);
    // Counted in advance because the number stands on the line before the list itself. The range
    // starts at slot 1, as slot 0 is unused.
    const int withdrawn = static_cast<int>(
        std::count_if(g_Players + 1, g_Players + 1 + players, [](const CPlayer* p) { return p->IsWithdrawn(); }));
    const int forbidden = std::clamp(g_ForbiddenPairCount, 0, MAX_FORBIDDEN_PAIRS);
    AppendFormat(out, "%d %d %d\r\n", m_FirstTable, withdrawn, forbidden);
    for (int slot = 1; slot <= players; ++slot)
        if (g_Players[slot]->IsWithdrawn())
            AppendFormat(out, "%d\r\n", slot);
    // The clamp to 0..999 keeps each number within its three left-aligned columns, so every line
    // has the same length: 7 and 12 give "7  " and "12 " around the word.
    for (int k = 0; k < forbidden; ++k)
        AppendFormat(out, "%-3d against %-3d\r\n", std::clamp(m_ForbiddenPairs[k][0], 0, kMaxForbiddenColumn),
                     std::clamp(m_ForbiddenPairs[k][1], 0, kMaxForbiddenColumn));
    AppendFormat(out, "$%d\r\n", g_BuchholzSystem ? 1 : 0);
    AppendFormat(out, "$%d %d\r\n", g_TeamTournament ? 1 : 0, g_BoardsPerMatch);
    out += "$0\r\n";
    AppendFormat(out, "$%d\r\n", g_SpareFileValue);

    out += kTournamentDataMarker;
    out += kLineEnd;
    // Each code is followed by a blank, the last one too.
    for (const int code : g_RankingOrder)
        AppendFormat(out, "%d ", code);
    out += kLineEnd;
    AppendTextLine(out, m_ChiefArbiter);
    AppendTextLine(out, m_City);
    AppendTextLine(out, m_Federation);
    AppendDateLine(out, m_StartDate);
    AppendDateLine(out, m_EndDate);
    AppendTextLine(out, m_TimeControl);

    out += kPlayerDataMarker;
    out += kLineEnd;
    for (int slot = 1; slot <= players; ++slot)
        g_Players[slot]->WriteAdditionalFileLine(out);
    // A second pass, so that the additional lines stay together in list order and the tags follow
    // all of them.
    for (int slot = 1; slot <= players; ++slot)
        AppendPlayerTags(out, *g_Players[slot]);

    AppendFileTag(out, "R1COLPREF", FirstColorText(m_FirstColor), kLineEnd);
    // Only the draw score is tested; any other value is written as WIN.
    AppendFileTag(out, "PABSCORE", m_PabScore == PAB_SCORE_DRAW ? "DRAW" : "WIN", kLineEnd);
    AppendFileTag(out, "USEBAKUACCEL", m_BakuAcceleration ? "TRUE" : "FALSE", kLineEnd);
    // The split player is written only while the acceleration is on, and the pointer may be null
    // even then. Without the tag the split is simply absent from the file.
    if (m_BakuAcceleration && m_pBakuSplitPlayer) {
        std::string value;
        AppendFormat(value, "%d;%s;%s", std::clamp(m_pBakuSplitPlayer->GetRating(), 0, kMaxRating),
                     TitleText(m_pBakuSplitPlayer->GetTitle()), m_pBakuSplitPlayer->GetName());
        AppendFileTag(out, "BAKUACCELSPLIT", value, kLineEnd);
    }
    AppendFlagTag(out, "STRICTFIDE", m_StrictFide);
    AppendFileTag(out, "PAIRINGALGO", PairingAlgorithmText(m_PairingAlgorithm), kLineEnd);
    // One entry per paired round, each closed by ';'. The position tells the round, so an undated
    // round must still leave its empty entry: three rounds with the second undated give
    // date;;date; with the month first, unlike the start and end dates above.
    std::string roundDates;
    const int paired = std::clamp(g_RoundsPaired, 0, MAX_ROUNDS);
    for (int r = 0; r < paired; ++r)
        roundDates += (HasRoundDate(r) ? FormatRoundDate(r, "%m-%d-%Y") : std::string()) + ";";
    AppendFileTag(out, "RNDDATES", roundDates, kLineEnd);
    // Written as the stored number, not reduced to 0 or 1 like the flags.
    AppendNumberTag(out, "DOUBLEROUNDED", m_DoubleRounded);
    AppendFileTag(out, "DEPARB", m_DeputyArbiters, kLineEnd);
    AppendFileTag(out, "WEBPATH", m_WebPath, kLineEnd);
    AppendFileTag(out, "WEBCSS", m_WebCss, kLineEnd);
    AppendFileTag(out, "WEBLANGUAGE", m_WebLanguage, kLineEnd);
    AppendNumberTag(out, "WEBSTARTPAGE", m_WebStartPage);
    AppendFlagTag(out, "WEBPFLAGS", m_WebPlayerFlags);
    AppendFlagTag(out, "WEBABSENT", m_WebAbsent);
    AppendFlagTag(out, "WEBLINKID", m_WebLinkId);
    AppendFlagTag(out, "WEBFLOATS", m_WebFloats);
    AppendFlagTag(out, "WEBFED", m_WebFederation);
    AppendFlagTag(out, "WEBFLAGS", m_WebFlags);
    AppendFlagTag(out, "WEBFEMALES", m_WebFemales);
    AppendFlagTag(out, "WEBCRTABLE", m_WebCrossTable);
    AppendNumberTag(out, "WEBSIZECRTABLE", m_WebCrossTableSize);
    AppendFlagTag(out, "WEBPGN", m_WebPgn);
    AppendFlagTag(out, "WEBPICT", m_WebPicture);
    AppendFileTag(out, "TABLEPREFIX", m_TablePrefix, kLineEnd);
    AppendFileTag(out, "QVTVERSION", "5.8 build 1", kLineEnd);
    return out;
}
