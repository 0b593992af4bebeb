// The player lines of the rating results, tournament results, ranking and
// ranking-with-games tables.
#include "reports/report_buffer.h"
#include "reports/report_text.h"
#include "tournament/globals.h"
#include "tournament/player.h"

namespace {

const char* TitleText(int title)
{
    // The check keeps a title code outside the table from reading past its ends.
    return title >= 0 && title <= TITLE_NONE ? g_TitleNames[title] : "";
}

int PairingNumberOf(const CPlayer* player)
{
    // Stored pairing numbers start at 0 and printed ones at 1, which leaves 0 to mean no opponent.
    return player != nullptr ? player->GetPairingNumber() + 1 : 0;
}

}  // namespace

void CPlayer::WriteRatingResultLine() const
{
    const int n = RoundsBeforeShown();
    ReportPrintf("%3d %-26s %3s %-3s ", m_PairingNo + 1, m_Name, m_Fed, TitleText(m_Title));
    // The same test decides the printed rating and, further down, whether the rating figures
    // appear. A rating marked non-FIDE therefore prints as 0000, just like a missing one.
    const bool rated = IsRated(*this);
    if (rated)
        ReportPrintf("%4d ", m_Rating);
    else
        ReportPrintf("0000 ");
    const int score = Score(n);
    ReportPrintf("%8s %2d.%d ", m_Id, WholePoints(score), HalfDigit(score));

    const int games = RatedGameCount(n);
    // An unrated player needs three rated games for an average and a change. With fewer, the line
    // shows the game count among fixed zeros.
    if (rated || games >= 3) {
        const int points = RatedGamePoints(n);
        ReportPrintf("%4d %2d %2d%2s ", AverageOpponentRating(), games, WholePoints(points), HalfSuffix(points));
        ReportPrintf("%s", RatingChangeText(*this, n).c_str());
    } else {
        ReportPrintf("   0 %2d  0   0    ", games);
    }
    ReportPrintf("\n");
}

void CPlayer::WriteTournamentResultLine() const
{
    const int n = RoundsBeforeShown();
    ReportPrintf("%3d %-26s ", m_PairingNo + 1, m_Name);
    // The limit is exclusive, so the round shown itself has no column; only the rounds before it
    // do.
    for (int r = 0; r < n; ++r) {
        const CPlayer* const opponent = GetOpponent(r);
        const char letter = ResultSignChar(GetResult(r));
        // Three cases share five columns: a pairing without a result shows just the number, a game
        // or bye with an opponent shows sign and number, and a forfeit or a round without an
        // opponent shows just the sign.
        if (opponent != nullptr && m_GameType[r] == GAME_NONE)
            ReportPrintf(" %-3d ", PairingNumberOf(opponent));
        else if (opponent != nullptr && m_GameType[r] != GAME_FORFEIT)
            ReportPrintf("%c%-3d ", letter, PairingNumberOf(opponent));
        else
            ReportPrintf("%c    ", letter);
    }
    ReportPrintf("\n");
}

void CPlayer::WriteRankingLine() const
{
    const int n = RoundsBeforeShown();
    ReportPrintf(" %3d  %-26s ", m_PairingNo + 1, m_Name);
    const int score = Score(n);
    const int buchholz = Buchholz(n);
    const int sonnebornBerger = SonnebornBerger(n);
    const int progressive = ProgressiveScore(n);
    // The tie-breaks have different units in the two modes. In a team tournament the Buchholz
    // value is whole and Sonneborn-Berger is in half-points, so 13 prints "6.5"; otherwise
    // Sonneborn-Berger is in quarter-points and 13 prints "3.25".
    if (g_TeamTournament) {
        const int boardPoints = BoardPoints(n);
        ReportPrintf(" %2d  %3d.%d %3d   %3d.%d  %3d  ", score, WholePoints(boardPoints), HalfDigit(boardPoints),
                     buchholz, WholePoints(sonnebornBerger), HalfDigit(sonnebornBerger), progressive);
    } else {
        ReportPrintf("%2d.%d %3d.%d %3d.%s %3d.%d  %04d", WholePoints(score), HalfDigit(score), WholePoints(buchholz),
                     HalfDigit(buchholz), sonnebornBerger / 4, QuarterHundredths(sonnebornBerger),
                     WholePoints(progressive), HalfDigit(progressive), m_Rating);
    }
    ReportPrintf("%s ", PerformanceText(Tpr()).c_str());

    // This is the reverse of the test in WriteRatingResultLine, so both tables give a rating
    // change to the same players.
    if (!IsRated(*this) && RatedGameCount(n) < 3)
        ReportPrintf("0    ");
    else
        ReportPrintf("%s", RatingChangeText(*this, n).c_str());
    ReportPrintf("\n");
}

void CPlayer::WriteRankingGamesLine() const
{
    const int n = RoundsBeforeShown();
    ReportPrintf(" %3d  %-26s  ", m_PairingNo + 1, m_Name);
    for (int r = 0; r < n; ++r) {
        const CPlayer* const opponent = GetOpponent(r);
        const int type = m_GameType[r];
        // A pairing without a result counts as a game here, so that its opponent and colour still
        // print.
        const bool game = type == GAME_NONE || type == GAME_NORMAL || type == GAME_ADJOURNED || type == GAME_UNRATED;
        // Byes and forfeits show the sign alone, even when an opponent is named. The six columns
        // match those of a game and keep the rounds aligned.
        if (opponent == nullptr || !game) {
            ReportPrintf("    %c ", ResultSignChar(GetResult(r)));
            continue;
        }
        const bool white = m_Color[r] == COLOR_WHITE;
        // A capital colour letter marks an adjourned or unrated game: white against number 12
        // prints "12W" instead of "12w".
        const bool capital = type == GAME_ADJOURNED || type == GAME_UNRATED;
        const char colorLetter = capital ? (white ? 'W' : 'B') : (white ? 'w' : 'b');
        // A dot stands where the result would be, as there is none yet.
        if (type == GAME_NONE)
            ReportPrintf("%3d%c. ", PairingNumberOf(opponent), colorLetter);
        else
            ReportPrintf("%3d%c%c ", PairingNumberOf(opponent), colorLetter, ScoreResultChar(SCORING_1_HALF_0, GetResult(r)));
    }
    ReportPrintf("  %2d", ColorDifference(n));
    const int score = Score(n);
    // Team scores print whole with the board points in brackets; single scores are half-points and
    // need splitting.
    if (g_TeamTournament) {
        const int boardPoints = BoardPoints(n);
        ReportPrintf(" %2d (%2d.%d)", score, WholePoints(boardPoints), HalfDigit(boardPoints));
    } else {
        ReportPrintf(" %2d.%d", WholePoints(score), HalfDigit(score));
    }
    ReportPrintf("\n");
}
