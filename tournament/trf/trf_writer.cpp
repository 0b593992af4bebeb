/*
 * Turns the tournament in memory into TRF text in one of two forms: a report with the real names,
 * dates and officials, or an anonymous input for a pairing engine. WriteTrf builds both, header
 * records first and then one 001 line per player. The helpers append to the same string from left
 * to right without recording a column, so each piece must keep its exact width for the result to
 * match the layout in trf_records.h. Players are numbered by list position + 1 everywhere, in
 * their own line as well as in opponents' blocks.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/format.h"
#include "tournament/tournament.h"
#include "tournament/trf/trf_letters.h"
#include "tournament/trf/trf_records.h"

namespace {

using platform::AppendFormat;

// Point values of the engines' records, as text: printf of a double would follow
// the locale's decimal separator.
struct sPointValues {
    // These texts must agree with the W, D and FPB values inside xxsRecord; nothing derives one
    // from the other.
    const char* win;
    const char* draw;
    const char* xxsRecord;
};

// The entries are static, so the pointer stays valid after the return; null means a scoring code
// without a table.
const sPointValues* PointValuesOf(int scoring)
{
    static const sPointValues kOneHalfZero{"1.0", "0.5", "XXS W=1.0 D=0.5 L=0.0 FW=1.0 FL=0.0 FPB=1.0 HPB=0.5 ZPB=0.0"};
    static const sPointValues kThreeOneZero{"3.0", "1.0", "XXS W=3.0 D=1.0 L=0.0 FW=3.0 FL=0.0 FPB=3.0 HPB=1.0 ZPB=0.0"};
    switch (scoring) {
    case SCORING_1_HALF_0:
        return &kOneHalfZero;
    case SCORING_3_1_0:
        return &kThreeOneZero;
    default:
        return nullptr;
    }
}

// bbpPairings ignores XXS and checks every points column against its own BB*
// values, which default to 1-1/2-0 with the bye worth a win.
void AppendPointValues(std::string& out, int scoring, int pabScore)
{
    const sPointValues* const values = PointValuesOf(scoring);
    if (values == nullptr) {
        out += "#XXS should not be here\n";
        return;
    }
    AppendFormat(out, "%s\n", values->xxsRecord);
    const char* pab = nullptr;
    if (pabScore == PAB_SCORE_WIN)
        pab = values->win;
    else if (pabScore == PAB_SCORE_DRAW)
        pab = values->draw;
    // Also ends the section before the BB* lines, because BBU would otherwise format a null
    // string.
    if (pab == nullptr) {
        out += "#XXS PAB=?\n";
        return;
    }
    AppendFormat(out, "XXS PAB=%s\n", pab);
    // Other combinations spell the values out: 1-1/2-0 with a bye worth a draw gives BBW 1.0, BBD
    // 0.5 and BBU 0.5.
    if (scoring == SCORING_1_HALF_0 && pabScore == PAB_SCORE_WIN)
        return;
    AppendFormat(out, "BBW %4s\nBBD %4s\nBBL %4s\nBBZ %4s\nBBF %4s\nBBU %4s\n", values->win, values->draw, "0.0",
                 "0.0", "0.0", pab);
}

char SexLetter(const CPlayer& player)
{
    switch (player.GetSex()) {
    case SEX_FEMALE:
        return 'w';
    case SEX_MALE:
        return 'm';
    case SEX_NONBINARY:
        return 'x';
    default:
        return ' ';
    }
}

// Each text is four characters wide: columns 11-13 plus the blank before the name, with two-letter
// titles set to the right.
const char* TitleText(int title)
{
    switch (title) {
    case TITLE_GM:
        return " GM ";
    case TITLE_IM:
        return " IM ";
    case TITLE_WGM:
        return "WGM ";
    case TITLE_WIM:
        return "WIM ";
    case TITLE_FM:
        return " FM ";
    case TITLE_WFM:
        return "WFM ";
    case TITLE_CM:
        return " CM ";
    case TITLE_WCM:
        return "WCM ";
    default:
        return "    ";
    }
}

std::string DateText(const CDate& date)
{
    return date.IsSet() ? date.Format(DATEFMT_YYYY_MM_DD, '/') : std::string();
}

void AppendIdentity(std::string& out, const CPlayer& player)
{
    // The precision in %-33.33s cuts a long name as well as padding a short one; without it every
    // later column would shift. Federation and id below are bounded the same way.
    AppendFormat(out, "%c%s%-33.33s ", SexLetter(player), TitleText(player.GetTitle()), player.GetName());
    if (player.CalcRating() == 0)
        out += "0000 ";
    else
        AppendFormat(out, "%04d ", player.GetRating());
    // DateText gives an empty string for an unset date, which suits the 042 and 052 records but
    // would pull the points out of columns 81-84 here, hence the ten-character placeholder.
    const std::string birthDate = player.m_BirthDate.IsSet() ? DateText(player.m_BirthDate) : "    /  /  ";
    AppendFormat(out, "%-3.3s %11.11s %s ", player.GetFederation(), player.GetId(), birthDate.c_str());
}

// Engines get no personal data: every player is named by number and rated below the one before.
void AppendAnonymousIdentity(std::string& out, const CPlayer& player)
{
    std::string name;
    AppendFormat(name, "Player %4d", player.GetListPosition() + 1);
    // Fills columns 10-80 just as AppendIdentity does. List position 4 gives "Player    5" rated
    // 1996.
    AppendFormat(out, "     %-33s %4d %4s%12s1970/01/01 ", name.c_str(), 2000 - player.GetListPosition(), "", "");
}

// Appends exactly ten characters: two blanks, seven for opponent and color, one for the result
// letter.
void AppendRoundBlock(std::string& out, const CPlayer& player, int r, bool engineForm, bool oldLetters)
{
    const CPlayer* const opponent = player.GetOpponent(r);
    const bool scored = player.GetGameType(r) != GAME_NONE;
    out += "  ";
    if (opponent != nullptr) {
        AppendFormat(out, "%4d ", opponent->GetListPosition() + 1);
        const int color = player.GetColor(r);
        out += color == COLOR_WHITE ? "w " : color == COLOR_BLACK ? "b " : "- ";
    } else {
        // A round scored without an opponent gets number 0000; one with neither stays blank at the
        // same width.
        out += scored ? "0000 - " : "       ";
    }
    out += TrfResultLetter(player, r, engineForm, oldLetters);
}

// bbpPairings leaves out of the round only the players whose block of that round is filled.
bool IsOutOfRound(const CPlayer& player, int r)
{
    return player.GetOpponent(r) != nullptr || player.GetGameType(r) != GAME_NONE || !player.CanBePaired(r);
}

}  // namespace

// Rounds are 0-based and the range is half-open: first is written, last is not, except that the
// engine form treats last as the round to be paired.
void CTournament::WriteTrf(std::string& out, int first, int last, bool engineForm, bool oldLetters) const
{
    out.clear();
    // The engine form also writes the block of round last itself.
    const int lastLimit = engineForm ? MAX_ROUNDS - 1 : MAX_ROUNDS;
    first = std::clamp(first, 0, lastLimit);
    // Uses the first already clamped above, so a last below it yields an empty range instead of
    // invalid clamp bounds.
    last = std::clamp(last, first, lastLimit);
    const int playerCount = std::clamp<int>(g_PlayerCount, 0, MAX_PLAYERS);

    if (engineForm) {
        AppendFormat(out, "062 %d\n072 %d\nXXR %d\n", playerCount, playerCount, g_RoundCount);
        if (m_FirstColor == FIRST_COLOR_BLACK)
            out += "XXC black1\n";
        else if (m_FirstColor == FIRST_COLOR_WHITE)
            out += "XXC white1\n";
        const int forbidden = std::clamp<int>(g_ForbiddenPairCount, 0, MAX_FORBIDDEN_PAIRS);
        for (int k = 0; k < forbidden; ++k)
            AppendFormat(out, "XXP %d %d\n", IndexFromPairingNumber(m_ForbiddenPairs[k][0]),
                         IndexFromPairingNumber(m_ForbiddenPairs[k][1]));
        for (int slot = 1; slot <= playerCount; ++slot)
            if (!g_Players[slot]->CanBePaired(last))
                AppendFormat(out, "XXZ %d\n", g_Players[slot]->GetListPosition() + 1);
        const int forced = std::clamp<int>(g_ForcedPairCount, 0, MAX_FORCED_PAIRS);
        // XXZ names players the engine must leave out, so both sides of a forced pair are withheld
        // from its pairing. Their stored numbers are one lower than those of the forbidden pairs,
        // hence the + 1.
        for (int k = 0; k < forced; ++k)
            AppendFormat(out, "XXZ %d %d\n", IndexFromPairingNumber(g_ForcedPairs[k].white + 1),
                         IndexFromPairingNumber(g_ForcedPairs[k].black + 1));
        AppendPointValues(out, m_ScoringSystem, m_PabScore);
    } else {
        AppendFormat(out, "012 %s\n022 %s\n032 %s\n", m_Name, m_City, m_Federation);
        AppendFormat(out, "042 %s\n052 %s\n", DateText(m_StartDate).c_str(), DateText(m_EndDate).c_str());
        int rated = 0;
        for (int slot = 1; slot <= playerCount; ++slot)
            if (g_Players[slot]->GetRating() != 0 && !g_Players[slot]->IsRatingNonFide())
                ++rated;
        AppendFormat(out, "062 %d\n072 %d\n082 %d\n", playerCount, rated, g_TeamTournament ? playerCount : 0);
        AppendFormat(out, "092 %s: %s%s\n", g_TeamTournament ? "Team" : "Individual",
                     IsRoundRobin() ? "Round Robin" : "Swiss Dutch", trf::PROGRAM_VERSION);
        AppendFormat(out, "102 %s\n112 %s\n122 %s\n", m_ChiefArbiter, m_DeputyArbiters, m_TimeControl);
        // The code, a blank and 85 blanks fill 89 columns, so each ten-character date entry stands
        // above the block of its round.
        AppendFormat(out, "132 %*s", trf::ROUND_DATES_PREFIX_BLANKS, "");
        for (int r = first; r < last; ++r)
            out += HasRoundDate(r) ? FormatRoundDate(r, "  %y/%m/%d") : std::string(trf::ROUND_BLOCK_WIDTH, ' ');
        out += "\n\n";
    }

    for (int slot = 1; slot <= playerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        AppendFormat(out, "001 %4d ", player.GetListPosition() + 1);
        if (engineForm)
            AppendAnonymousIdentity(out, player);
        else
            AppendIdentity(out, player);
        // Only points gained within the range count, in half-points: scores of 9 and 2 leave 7,
        // printed as " 3.5".
        const int points = player.Score(last) - player.Score(first);
        AppendFormat(out, "%2d.%c %4d", points / 2, points % 2 != 0 ? '5' : '0', player.GetRank(last) + 1);
        for (int r = first; r < last; ++r)
            AppendRoundBlock(out, player, r, engineForm, oldLetters);
        // Shows only that the player is out of round last; an opponent or result already entered
        // there is not passed on.
        if (engineForm)
            out += IsOutOfRound(player, last) ? "  0000 - Z" : "          ";
        out += '\n';
        // A record of its own, so it has to follow the newline that ends the player line.
        if (engineForm && m_BakuAcceleration && m_pBakuSplitPlayer && player.RanksBefore(*m_pBakuSplitPlayer))
            AppendFormat(out, "XXA %4d  1.0  1.0  1.0  0.5  0.5\n", player.GetListPosition() + 1);
    }
}
