/*
 * Turns a player into the text of one list column by handing CellText the player and the formatter
 * of that column, so the site and the program's lists share one source of text. The round is not a
 * parameter: a page for another round has to set g_CurrentRound before it calls in, as the CSV
 * writer does in its loops. TiebreakText picks one of these functions by code, while GameResult is
 * given its round directly.
 */
#include "reports/web/player_texts.h"

#include "reports/list_columns.h"
#include "tournament/standings.h"

namespace web {

// The texts come back without HTML escaping and, where they hold names, in Windows-1252: the cross
// table escapes Name and Title itself, and the CSV writer converts Federation to UTF-8.
std::string Name(const CPlayer& player) { return CellText(ColFormatName, &player); }
std::string Title(const CPlayer& player) { return CellText(ColFormatTitle, &player); }
std::string PairingNo(const CPlayer& player) { return CellText(ColFormatPairingNo, &player); }
std::string Rating(const CPlayer& player) { return CellText(ColFormatRating, &player); }
std::string RatingId(const CPlayer& player) { return CellText(ColFormatRatingId, &player); }
std::string Federation(const CPlayer& player) { return CellText(ColFormatFed, &player); }
std::string Flags(const CPlayer& player) { return CellText(ColFormatFlags, &player); }
std::string Score(const CPlayer& player) { return CellText(ColFormatScore, &player); }
std::string Table(const CPlayer& player) { return CellText(ColFormatTable, &player); }
std::string Tpr(const CPlayer& player) { return CellText(ColFormatTpr, &player); }
std::string TprMixed(const CPlayer& player) { return CellText(ColFormatTprMixed, &player); }
std::string Buchholz(const CPlayer& player) { return CellText(ColFormatBuchholz, &player); }
std::string BuchholzCut(const CPlayer& player) { return CellText(ColFormatBuchholzCut, &player); }
std::string SonnebornBerger(const CPlayer& player) { return CellText(ColFormatSb, &player); }
std::string Progressive(const CPlayer& player) { return CellText(ColFormatProgressive, &player); }
std::string RatingAverageCut(const CPlayer& player) { return CellText(ColFormatRatingAvgCut, &player); }
std::string ColorBalance(const CPlayer& player) { return CellText(ColFormatColorBalance, &player); }
std::string Mutual(const CPlayer& player) { return CellText(ColFormatMutual, &player); }
std::string RatingChangeTotal(const CPlayer& player) { return CellText(ColFormatWWeTotal, &player); }
std::string RatingChangeRound(const CPlayer& player) { return CellText(ColFormatWWeRound, &player); }

// Needs a case for each ranking-order code that has a column; a code left out gives an empty text
// instead of an error.
std::string TiebreakText(const CPlayer& player, int code)
{
    switch (code) {
    case TIEBREAK_BUCHHOLZ: return Buchholz(player);
    case TIEBREAK_SONNEBORN_BERGER: return SonnebornBerger(player);
    case TIEBREAK_PROGRESSIVE: return Progressive(player);
    case TIEBREAK_AVG_RATING_CUT: return RatingAverageCut(player);
    case TIEBREAK_COLOR_BALANCE: return ColorBalance(player);
    case TIEBREAK_TPR_MIXED: return TprMixed(player);
    case TIEBREAK_BUCHHOLZ_CUT: return BuchholzCut(player);
    case TIEBREAK_MUTUAL_RESULT: return Mutual(player);
    default: return {};
    }
}

// The round index counts from 0. The cross table passes "&frac12;" as drawText, so its result is
// already HTML and must not be escaped again.
std::string GameResult(const CPlayer& player, int r, const char* drawText, int flags)
{
    std::string text;
    FormatGameResult(&player, text, r, drawText, flags);
    return text;
}

}  // namespace web
