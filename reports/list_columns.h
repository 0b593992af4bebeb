#pragma once
// The columns of every player list: a heading, a compare and a format callback and a width.
// Lists, spreadsheets and web pages render their cells through the same format callbacks,
// always for the round g_CurrentRound. Texts are Windows-1252.
//
// Every compare callback is a three-way order (negative: a before b) that is a strict weak
// order over all players and null; reversing a list negates it. Values that are not set
// (no opponent, no birth date, a null player) sort together at one end.
#include <string>

class CPlayer;

using ListCompare = int (*)(const CPlayer* a, const CPlayer* b);
// Replaces text with the cell of player; an empty text for null.
using ListFormat = void (*)(const CPlayer* player, std::string& text);

struct sListColumn {
    const char* name;
    ListCompare compare;
    ListFormat format;
    int width;
};

// The text of one cell.
std::string CellText(ListFormat format, const CPlayer* player);

// Fixed columns of the players view.
int ColCompareRank(const CPlayer* a, const CPlayer* b);
void ColFormatRank(const CPlayer* player, std::string& text);
int ColComparePairingNo(const CPlayer* a, const CPlayer* b);
void ColFormatPairingNo(const CPlayer* player, std::string& text);
int ColCompareName(const CPlayer* a, const CPlayer* b);
void ColFormatName(const CPlayer* player, std::string& text);
// The players view's score: match points in a team tournament.
int ColCompareScore(const CPlayer* a, const CPlayer* b);
void ColFormatRankingScore(const CPlayer* player, std::string& text);
int ColCompareBoardPoints(const CPlayer* a, const CPlayer* b);
void ColFormatBoardPoints(const CPlayer* player, std::string& text);
int ColCompareTitle(const CPlayer* a, const CPlayer* b);
void ColFormatTitle(const CPlayer* player, std::string& text);
int ColCompareFed(const CPlayer* a, const CPlayer* b);
void ColFormatFed(const CPlayer* player, std::string& text);
int ColCompareRatingId(const CPlayer* a, const CPlayer* b);
void ColFormatRatingId(const CPlayer* player, std::string& text);
int ColCompareBirthday(const CPlayer* a, const CPlayer* b);
void ColFormatBirthday(const CPlayer* player, std::string& text);
int ColCompareGender(const CPlayer* a, const CPlayer* b);
void ColFormatGender(const CPlayer* player, std::string& text);
int ColCompareFlags(const CPlayer* a, const CPlayer* b);
void ColFormatFlags(const CPlayer* player, std::string& text);

// Tie-break columns.
int ColCompareRating(const CPlayer* a, const CPlayer* b);
void ColFormatRating(const CPlayer* player, std::string& text);
int ColCompareBuchholz(const CPlayer* a, const CPlayer* b);
void ColFormatBuchholz(const CPlayer* player, std::string& text);
int ColCompareSb(const CPlayer* a, const CPlayer* b);
void ColFormatSb(const CPlayer* player, std::string& text);
int ColCompareProgressive(const CPlayer* a, const CPlayer* b);
void ColFormatProgressive(const CPlayer* player, std::string& text);
int ColCompareRatingAvgCut(const CPlayer* a, const CPlayer* b);
void ColFormatRatingAvgCut(const CPlayer* player, std::string& text);
int ColCompareColorBalance(const CPlayer* a, const CPlayer* b);
void ColFormatColorBalance(const CPlayer* player, std::string& text);
int ColCompareTpr(const CPlayer* a, const CPlayer* b);
void ColFormatTpr(const CPlayer* player, std::string& text);
int ColCompareTprMixed(const CPlayer* a, const CPlayer* b);
void ColFormatTprMixed(const CPlayer* player, std::string& text);
int ColCompareBuchholzCut(const CPlayer* a, const CPlayer* b);
void ColFormatBuchholzCut(const CPlayer* player, std::string& text);
int ColCompareMutual(const CPlayer* a, const CPlayer* b);
void ColFormatMutual(const CPlayer* player, std::string& text);

// Columns of the other lists; "opponent" is the opponent in g_CurrentRound.
int ColCompareListPosition(const CPlayer* a, const CPlayer* b);
void ColFormatListPosition(const CPlayer* player, std::string& text);
int ColCompareAvgOpponentRating(const CPlayer* a, const CPlayer* b);
void ColFormatAvgOpponentRating(const CPlayer* player, std::string& text);
int ColCompareNormPerformance(const CPlayer* a, const CPlayer* b);
void ColFormatNormPerformance(const CPlayer* player, std::string& text);
int ColCompareAchievedNorm(const CPlayer* a, const CPlayer* b);
void ColFormatAchievedNorm(const CPlayer* player, std::string& text);
int ColCompareTable(const CPlayer* a, const CPlayer* b);
void ColFormatTable(const CPlayer* player, std::string& text);
int ColComparePairNumbers(const CPlayer* a, const CPlayer* b);
void ColFormatPairNumbers(const CPlayer* player, std::string& text);
int ColCompareOpponentName(const CPlayer* a, const CPlayer* b);
void ColFormatOpponentName(const CPlayer* player, std::string& text);
// The score of the lists other than the players view: match points and board points in a
// team tournament.
void ColFormatScore(const CPlayer* player, std::string& text);
int ColCompareOpponentScore(const CPlayer* a, const CPlayer* b);
void ColFormatOpponentScore(const CPlayer* player, std::string& text);
int ColCompareOpponentFed(const CPlayer* a, const CPlayer* b);
void ColFormatOpponentFed(const CPlayer* player, std::string& text);
void ColFormatOpponentPairingNo(const CPlayer* player, std::string& text);
void ColFormatOpponentRating(const CPlayer* player, std::string& text);
void ColFormatOpponentTitle(const CPlayer* player, std::string& text);
void ColFormatRatedGames(const CPlayer* player, std::string& text);
void ColFormatRatedPoints(const CPlayer* player, std::string& text);
int ColCompareResult(const CPlayer* a, const CPlayer* b);
// The result of g_CurrentRound as the results lists show it.
void ResultCell(const CPlayer* player, std::string& text);
// W-We in total and for g_CurrentRound.
void RatingChangeCell(const CPlayer* player, std::string& text, bool currentRoundOnly);
void ColFormatWWeTotal(const CPlayer* player, std::string& text);
void ColFormatWWeRound(const CPlayer* player, std::string& text);

// Flags of FormatGameResult.
constexpr int GAME_RESULT_OWN_SIDE = 1;
constexpr int GAME_RESULT_SIGN_WITHOUT_OPPONENT = 2;
constexpr int GAME_RESULT_WIN_IS_3 = 4;
// A player's result of round r for the web pages; drawText stands for half a point.
void FormatGameResult(const CPlayer* player, std::string& text, int r, const char* drawText, int flags);
