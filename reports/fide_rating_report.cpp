// The FIDE rating report: checks of the data FIDE needs, as lines beginning "#",
// then the tournament as TRF text.
#include <algorithm>
#include <string>
#include <string_view>

#include "reports/report_buffer.h"
#include "reports/report_text.h"
#include "reports/title_list_codes.h"
#include "tournament/tournament.h"

namespace {

// The result is a view into the argument's characters, so it must not outlive them. For "  123 "
// the first kept index is 2 and the last 4, which gives a length of 4 - 2 + 1 = 3; blank text
// gives an empty view.
std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    const std::size_t start = text.find_first_not_of(space);
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(space) - start + 1);
}

// Without an id of four characters or a birth date FIDE cannot tell who played.
bool IsUnidentifiable(const CPlayer& player)
{
    // Both conditions must hold: a player with a short id but a birth date is accepted, and blanks
    // around an id do not count towards its four characters.
    return Trimmed(player.GetId()).size() < 4 && !player.m_BirthDate.IsSet();
}

// Each form fills ten columns for a four-digit year, with blanks for the parts that are not known:
// a year alone gives "1980/  /  ".
std::string BirthDateText(const CDate& date)
{
    switch (date.GetKind()) {
    case DATE_YEAR:
        return FormatText("%04d/  /  ", date.GetYear());
    case DATE_FULL:
        return FormatText("%04d/%02d/%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    default:
        return "    /  /  ";
    }
}

void WriteUnidentifiablePlayers()
{
    bool listed = false;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        if (!IsUnidentifiable(player))
            continue;
        // The heading waits for the first player found, so a tournament without such players gets
        // neither heading nor closing blank line.
        if (!listed) {
            ReportPrintfNoLimit("# Following players have an invalid ID and have no date of birth.\n");
            ReportPrintfNoLimit("# These players cannot be identified.\n");
            ReportPrintfNoLimit("# Please provide either an ID or a date of birth.\n");
            ReportPrintfNoLimit("# The report cannot be used without these data.\n");
            listed = true;
        }
        const int title = player.GetTitle();
        // Width and precision together pad short texts and cut long ones, which keeps the columns
        // aligned. A title outside 0..TITLE_NONE prints as blanks instead of indexing the table.
        ReportPrintfNoLimit("# %4d %c %2.2s %-33.33s ", player.GetPairingNumber() + 1,
                            player.GetSex() == SEX_FEMALE ? 'w' : 'm',
                            title >= 0 && title <= TITLE_NONE ? g_TitleListCodes[title] : "", player.GetName());
        if (player.CalcRating() != 0)
            ReportPrintfNoLimit("%4.4d ", player.CalcRating());
        else
            ReportPrintfNoLimit("0000 ");
        ReportPrintfNoLimit("%3.3s %11.11s %s\n", player.GetFederation(), player.GetId(),
                            BirthDateText(player.m_BirthDate).c_str());
    }
    if (listed)
        ReportPrintfNoLimit("\n");
}

bool HasUnfinishedGame(int r)
{
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        const int type = player.GetGameType(r);
        // Only a player with an opponent can have an open game; GAME_NONE without an opponent does
        // not hold the round up.
        if (player.GetOpponent(r) != nullptr && (type == GAME_NONE || type == GAME_ADJOURNED))
            return true;
    }
    return false;
}

// The rounds from..to-1 that qualify, as "# 2 3 ", after a heading written before the first.
template <typename Qualifies>
void WriteRoundList(int from, int to, Qualifies qualifies, const std::string& heading)
{
    bool listed = false;
    // Rounds are 0-based here and 1-based in the text: indexes 1 and 2 print as "2 3". The
    // MAX_ROUNDS bound holds even if the caller's end lies beyond it.
    for (int r = from; r < to && r < MAX_ROUNDS; ++r) {
        if (!qualifies(r))
            continue;
        if (!listed) {
            ReportPrintfNoLimit("%s# ", heading.c_str());
            listed = true;
        }
        ReportPrintfNoLimit("%d ", r + 1);
    }
    if (listed)
        ReportPrintfNoLimit("\n\n");
}

bool HasAllResults(int r)
{
    bool played = false;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        played = played || g_Players[slot]->GetGameType(r) != GAME_NONE;
    // A round in which nobody has a game entry has no unfinished game either, so without the
    // played test it would pass as complete.
    return played && !HasUnfinishedGame(r);
}

std::string HeldRoundsText(int first, int last)
{
    if (first >= last)
        return "# This report holds no round.\n";
    // first is a 0-based start and last an exclusive end, so last is also the 1-based number of
    // the final round: 2 and 3 give "round 3 only", 0 and 4 give "rounds 1 to 4".
    if (first + 1 == last)
        return FormatText("# This report holds round %d only.\n", last);
    return FormatText("# This report holds rounds %d to %d only.\n", first + 1, last);
}

void WriteUnfinishedRounds(int first, int last)
{
    WriteRoundList(first, last, HasUnfinishedGame,
                   "# Following rounds have adjourned or unfinished games.\n"
                   "# Please fix these before using the FIDE rating report\n");
}

// The report covers the rounds before the round shown; finished rounds after them would
// otherwise be missing from it without a word.
void WriteLeftOutRounds(int first, int last)
{
    WriteRoundList(last, g_RoundsPaired, HasAllResults,
                   HeldRoundsText(first, last) +
                       "# Following rounds have all their results and are left out.\n"
                       "# Go on to a later round to include them.\n");
}

}  // namespace

void CTournament::WriteFideRatingReport(int startRound, bool oldTrf06) const
{
    // The clamp below needs this to be at least 0. With last at 4, a startRound of 7 becomes 4,
    // which leaves an empty range.
    const int last = RoundsBeforeShown();
    // A start after the round shown covers no round; it must not make the points negative.
    const int first = std::clamp(startRound, 0, last);
    WriteUnidentifiablePlayers();
    WriteUnfinishedRounds(first, last);
    WriteLeftOutRounds(first, last);
    std::string trf;
    WriteTrf(trf, first, last, false, oldTrf06);
    // The TRF text follows the "#" lines and goes in as an argument, not as the format, so a
    // percent sign in a name stays plain text.
    ReportPrintfNoLimit("%s\n", trf.c_str());
}
