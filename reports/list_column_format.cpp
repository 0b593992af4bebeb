/*
 * Turns a player into the text of one list column. The callbacks empty the text before anything
 * else, so a reused buffer keeps nothing from the last row and a null player gives an empty cell.
 * Columns about the opponent go through OpponentCell, which finds the opponent in the shown round
 * and calls the ordinary callback for that player. Ranks, pairing numbers and list positions are
 * stored from zero and printed from one. g_TeamTournament changes the unit of several values, so a
 * score may be a plain number or a count of half-points.
 */
#include <string_view>

#include "reports/list_column_order.h"
#include "reports/list_columns.h"
#include "reports/report_text.h"
#include "tournament/globals.h"

namespace {

// Whole points and one digit of a half-point value.
std::string HalfPointsText(int halfPoints)
{
    // The value counts half-points, so 5 is written as "2.5".
    return FormatText("%d.%d", WholePoints(halfPoints), HalfDigit(halfPoints));
}

// Removes blanks only, not tabs. The result points into text, which must be non-null; a text of
// blanks gives an empty view.
std::string_view WithoutLeadingBlanks(const char* text)
{
    const std::string_view view(text);
    const std::size_t start = view.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : view.substr(start);
}

std::string_view TitleText(int code)
{
    // The range is tested before the code is used as an index. TITLE_NONE itself is valid and has
    // an entry in the table.
    if (code < 0 || code > TITLE_NONE)
        return {};
    std::string_view title(g_TitleNames[code]);
    // Padding at the end is cut off, so an entry stored as "GM " would give "GM".
    const std::size_t end = title.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : title.substr(0, end + 1);
}

// The cell of the player's opponent in g_CurrentRound, empty without one.
void OpponentCell(const CPlayer* player, std::string& text, ListFormat format)
{
    // Cleared here because format is not called when there is no opponent, and the old text would
    // otherwise remain.
    text.clear();
    if (player == nullptr)
        return;
    if (const CPlayer* const opponent = CurrentOpponent(*player))
        format(opponent, text);
}

}  // namespace

// Lets a caller use a callback as an expression instead of supplying a buffer. The player is
// passed on unchecked, since the callbacks here accept null.
std::string CellText(ListFormat format, const CPlayer* player)
{
    std::string text;
    format(player, text);
    return text;
}

void ColFormatRank(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = FormatText("%d", player->GetRank(RoundsBeforeShown()) + 1);
}

void ColFormatPairingNo(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = FormatText("%d", player->GetPairingNumber() + 1);
}

void ColFormatName(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = player->GetName();
}

void ColFormatRankingScore(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player == nullptr)
        return;
    const int score = player->Score(RoundsBeforeShown());
    // A score of 5 is shown as "5" for a team but as "2.5" for a single player.
    text = g_TeamTournament ? FormatText("%d", score) : HalfPointsText(score);
}

void ColFormatBoardPoints(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = HalfPointsText(player->BoardPoints(RoundsBeforeShown()));
}

void ColFormatTitle(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = TitleText(player->GetTitle());
}

void ColFormatFed(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = player->GetFederation();
}

void ColFormatRatingId(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = WithoutLeadingBlanks(player->GetId());
}

void ColFormatBirthday(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player == nullptr)
        return;
    const CDate& date = player->m_BirthDate;
    // A full date is written with day, month and year, a year-only date as the year alone. With
    // any other kind the cell stays empty.
    if (date.GetKind() == DATE_FULL)
        text = date.FormatDashed(DATEFMT_DD_MM_YYYY);
    else if (date.GetKind() == DATE_YEAR)
        text = FormatText("%d", date.GetYear());
}

void ColFormatGender(const CPlayer* player, std::string& text)
{
    text.clear();
    // Assigning '\0' would create a string of length one holding a null character, not an empty
    // cell.
    if (player != nullptr && player->GetSex() != '\0')
        text = player->GetSex();
}

void ColFormatFlags(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = WithoutLeadingBlanks(player->GetFlags());
}

// A rating that is not from FIDE is marked with a star, as in "2100 *", so the cell is not always
// a pure number.
void ColFormatRating(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = FormatText("%d%s", player->GetRating(), player->IsRatingNonFide() ? " *" : "");
}

void ColFormatBuchholz(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player == nullptr)
        return;
    const int value = player->Buchholz(RoundsBeforeShown());
    // The width of two keeps the decimal points in line for values below 100: 15 half-points give
    // " 7.5" and 21 give "10.5".
    text = g_TeamTournament ? FormatText("%d", value) : FormatText("%2d.%d", WholePoints(value), HalfDigit(value));
}

void ColFormatSb(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player == nullptr)
        return;
    const int value = player->SonnebornBerger(RoundsBeforeShown());
    // The unit differs: the team value is in half-points, the value for single players in quarter
    // points.
    if (g_TeamTournament) {
        text = HalfPointsText(value);
        return;
    }
    // Indexed by the remaining quarters. The texts drop a final zero, so a half is "5" and not
    // "50".
    static const char* const quarters[4] = {"0", "25", "5", "75"};
    // 11 quarters give 11 / 4 = 2 and remainder 3, hence " 2.75". Adding 4 before the second
    // modulo keeps the index within 0 to 3, because the remainder of a negative number is negative
    // in C++.
    text = FormatText("%2d.%s", value / 4, quarters[(value % 4 + 4) % 4]);
}

void ColFormatProgressive(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = HalfPointsText(player->ProgressiveScore(RoundsBeforeShown()));
}

void ColFormatRatingAvgCut(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player == nullptr)
        return;
    const int tenths = player->AverageRatingCut();
    // The average is held in tenths to keep one decimal in an int: 22345 becomes "2234.5".
    text = FormatText("%d.%d", tenths / 10, tenths % 10);
}

void ColFormatColorBalance(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = FormatText("%d", player->ColorBalance());
}

void ColFormatTpr(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = FormatText("%d", player->Tpr());
}

void ColFormatTprMixed(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = FormatText("%d", player->TprMixed());
}

void ColFormatBuchholzCut(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = HalfPointsText(player->BuchholzCut());
}

void ColFormatMutual(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player == nullptr)
        return;
    const int value = player->MutualScore();
    // A negative value stands for no score and is shown as a dot, which keeps it distinct from a
    // real score of "0.0".
    text = value < 0 ? "." : HalfPointsText(value);
}

void ColFormatListPosition(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = FormatText("%d", player->GetListPosition() + 1);
}

void ColFormatAvgOpponentRating(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = FormatText("%d", player->AverageOpponentRating());
}

void ColFormatNormPerformance(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = FormatText("%d", player->NormPerformance(0));
}

void ColFormatAchievedNorm(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player == nullptr)
        return;
    const int norm = player->AchievedNorm();
    // TitleText accepts TITLE_NONE and would return its table entry, so the case of no norm is
    // left out here.
    if (norm != TITLE_NONE)
        text = TitleText(norm);
}

void ColFormatTable(const CPlayer* player, std::string& text)
{
    text.clear();
    const int r = ShownRoundIndex();
    // The index must not be negative when it reaches GetTable, so the cell stays empty while no
    // round is shown.
    if (player != nullptr && r >= 0)
        text = FormatText("%d", player->GetTable(r));
}

void ColFormatPairNumbers(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player == nullptr)
        return;
    const CPlayer* const opponent = CurrentOpponent(*player);
    // With the stored numbers 4 and 11 the cell is "5 - 12"; without an opponent it is just "5".
    text = opponent == nullptr
               ? FormatText("%d", player->GetPairingNumber() + 1)
               : FormatText("%d - %d", player->GetPairingNumber() + 1, opponent->GetPairingNumber() + 1);
}

void ColFormatOpponentName(const CPlayer* player, std::string& text)
{
    OpponentCell(player, text, ColFormatName);
}

void ColFormatScore(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player == nullptr)
        return;
    const int n = RoundsBeforeShown();
    const int score = player->Score(n);
    if (!g_TeamTournament) {
        text = HalfPointsText(score);
        return;
    }
    const int boardPoints = player->BoardPoints(n);
    // The match score comes first and the board points follow in brackets: 7 with 31 half-points
    // gives "7 (15.5)". Both cover the same n rounds.
    text = FormatText("%d (%d.%d)", score, WholePoints(boardPoints), HalfDigit(boardPoints));
}

void ColFormatOpponentScore(const CPlayer* player, std::string& text)
{
    // Uses ColFormatScore and not ColFormatRankingScore, so a team opponent is shown with board
    // points too.
    OpponentCell(player, text, ColFormatScore);
}

void ColFormatOpponentFed(const CPlayer* player, std::string& text)
{
    OpponentCell(player, text, ColFormatFed);
}

void ColFormatOpponentPairingNo(const CPlayer* player, std::string& text)
{
    OpponentCell(player, text, ColFormatPairingNo);
}

void ColFormatOpponentRating(const CPlayer* player, std::string& text)
{
    OpponentCell(player, text, ColFormatRating);
}

void ColFormatOpponentTitle(const CPlayer* player, std::string& text)
{
    OpponentCell(player, text, ColFormatTitle);
}

void ColFormatRatedGames(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player != nullptr)
        text = FormatText("%d", player->RatedGameCount(RoundsBeforeShown()));
}

void ColFormatRatedPoints(const CPlayer* player, std::string& text)
{
    text.clear();
    if (player == nullptr)
        return;
    const int points = player->RatedGamePoints(RoundsBeforeShown());
    // Both parts are padded to two characters and a blank follows, so whole and half scores take
    // the same width.
    text = FormatText("%2d%2s ", WholePoints(points), HalfSuffix(points));
}
