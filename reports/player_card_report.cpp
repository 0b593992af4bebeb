// The player card: a grid with one 5-character column per round, at least 14
// columns. Each row is built in a growing string, so a card of any number of
// rounds fits.
#include <algorithm>
#include <string>

#include "reports/report_buffer.h"
#include "reports/report_text.h"
#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/tournament.h"

namespace {

constexpr int kMinimumColumns = 14;
constexpr int kCellWidth = 5;
constexpr char kFrame = ' ';  // every frame character of the card is a blank
constexpr char kQuarterSigns[4] = {' ', '\xBC', '\xBD', '\xBE'};

// Row supplies the label, padding and frame; the cell methods supply the text of one round, which
// Row counts as kCellWidth characters when it pads. A cell of another width moves the later
// columns and the right edge. Round indexes are 0-based, so the totals pass r + 1 where a number
// of rounds is wanted.
class CCardWriter {
public:
    CCardWriter(const CPlayer& player, int rounds)
        : m_Player(player), m_Rounds(rounds), m_Columns(std::max(rounds, kMinimumColumns))
    {
        const CTournament* const tournament = player.GetTournament();
        m_Scoring = tournament != nullptr ? tournament->m_ScoringSystem : SCORING_1_HALF_0;
    }

    // The 20 characters are the left frame, the 17-character label, the frame after it and the
    // right frame, so 16 rounds give 5 * 16 + 20 = 100. The label format in Row must agree with
    // this.
    int Width() const { return kCellWidth * m_Columns + 20; }

    void FrameLine() const { ReportPrintf("%s\n", std::string(static_cast<std::size_t>(Width()), kFrame).c_str()); }

    void IdentityRow() const
    {
        // Together with the rating, title and number parts these fields come to 89 characters, and
        // the closing frame makes the 90 of a minimum card. The widths pad but do not cut, so a
        // name over 26 characters widens the row.
        std::string row = FormatText("%cPlayer:%-26s               Country:%-3s Rating:", kFrame, m_Player.GetName(),
                                     m_Player.GetFederation());
        if (m_Player.GetRating() != 0)
            row += FormatText("%-4d%c", m_Player.GetRating(), m_Player.IsRatingNonFide() ? '*' : ' ');
        else
            row += std::string(5, ' ');
        const int title = m_Player.GetTitle();
        row += FormatText(" %-3s     Nr:%-3d ", title >= 0 && title <= TITLE_NONE ? g_TitleNames[title] : "",
                          m_Player.GetPairingNumber() + 1);
        row.append(static_cast<std::size_t>(kCellWidth * (m_Columns - kMinimumColumns)), ' ');
        row += kFrame;
        ReportPrintf("%s\n", row.c_str());
    }

    // A labelled row: the label, then the cell that cellOf makes for each round shown.
    template <typename CellOf>
    void Row(const char* label, CellOf cellOf) const
    {
        std::string row = FormatText("%c%-17s%c", kFrame, label, kFrame);
        for (int r = 0; r < m_Rounds; ++r)
            row += cellOf(r);
        // m_Columns is at least m_Rounds, so this count cannot be negative before the cast; with
        // no rounds it fills all 70 characters of a minimum card.
        row.append(static_cast<std::size_t>(kCellWidth * (m_Columns - m_Rounds)), ' ');
        row += kFrame;
        ReportPrintf("%s\n", row.c_str());
    }

    std::string OpponentCell(int r) const
    {
        const int type = m_Player.GetGameType(r);
        // An opponent takes precedence over the game type, so a forfeited game that was paired
        // shows the opponent's number with an F, as in "  12F". The bye and R texts below need a
        // round without an opponent.
        if (const CPlayer* const opponent = m_Player.GetOpponent(r))
            return FormatText(" %3d%c", opponent->GetPairingNumber() + 1, type == GAME_FORFEIT ? 'F' : ' ');
        if (type == GAME_PAB || type == GAME_BYE)
            return " Bye ";
        if (type == GAME_FORFEIT) {
            // By result code, so that a 3-1-0 draw or win by default keeps its text.
            switch (m_Player.GetResult(r)) {
            case RESULT_LOSS:
                return "  R0 ";
            case RESULT_DRAW:
                return "  R\xBD ";
            case RESULT_WIN:
                return "  R1 ";
            default:
                break;
            }
        }
        return Blank();
    }

    std::string TableCell(int r) const
    {
        const int table = m_Player.GetTable(r);
        return table != 0 ? FormatText(" %3d ", table) : Blank();
    }

    std::string ColorCell(int r) const
    {
        if (m_Player.GetGameType(r) == GAME_FORFEIT)
            return "   - ";
        return FormatText("   %c ", CPlayer::ColorChar(m_Player.GetColor(r)));
    }

    std::string ColorBalanceCell(int r) const
    {
        int whites = 0;
        int blacks = 0;
        // Counts anew from the first round for each cell, leaving out forfeits and rounds with
        // neither color: white, black, white give 1/0, 1/1 and 2/1.
        for (int i = 0; i <= r; ++i) {
            if (m_Player.GetGameType(i) == GAME_FORFEIT)
                continue;
            if (m_Player.GetColor(i) == COLOR_WHITE)
                ++whites;
            else if (m_Player.GetColor(i) == COLOR_BLACK)
                ++blacks;
        }
        return FormatText("%-4s", FormatText(" %d/%d ", whites, blacks).c_str());
    }

    std::string FloatCell(int r) const { return FormatText("   %c ", CPlayer::FloatChar(m_Player.GetFloat(r))); }

    std::string NormalResultCell(int r) const
    {
        if (m_Player.GetGameType(r) != GAME_NORMAL)
            return Blank();
        if (!g_TeamTournament)
            return ResultCell(r);
        // Team matches show points instead of a result sign, and a value of exactly 1 gets the
        // half sign alone.
        const int matchPoints = m_Player.GetPoints(r);
        if (matchPoints == 1)
            return "   \xBD ";
        return FormatText(" %3d ", WholePoints(matchPoints));
    }

    std::string ForfeitResultCell(int r) const
    {
        const int type = m_Player.GetGameType(r);
        const bool byDefault = type == GAME_PAB || type == GAME_BYE || type == GAME_FORFEIT;
        // The three result rows divide the rounds by game type, so a result appears in at most one
        // of them. This row also waits for IsFinished and leaves an open round blank.
        return m_Player.IsFinished(r) && byDefault ? ResultCell(r) : Blank();
    }

    std::string AdjournedResultCell(int r) const
    {
        return m_Player.GetGameType(r) == GAME_ADJOURNED ? ResultCell(r) : Blank();
    }

    // Figures after rounds 1 to r+1, computed with that round as the round shown.
    std::string PairingTotalCell(int r) const
    {
        // The scope object needs its name: an unnamed temporary would be destroyed at the end of
        // this line, before Score runs.
        const CShownRoundScope scope(r + 1);
        return HalfPointCell(m_Player.Score(r + 1));
    }

    std::string BuchholzCell(int r) const
    {
        const CShownRoundScope scope(r + 1);
        return HalfPointCell(m_Player.Buchholz(r + 1));
    }

    std::string SonnebornBergerCell(int r) const
    {
        const CShownRoundScope scope(r + 1);
        // The figure is in quarter points: 11 gives 2 and the three-quarter sign, while 1 to 3
        // show the sign without a leading 0.
        const int quarters = m_Player.SonnebornBerger(r + 1);
        const std::string whole = quarters >= 1 && quarters <= 3 ? "   " : FormatText("%3d", quarters / 4);
        // The remainder of a negative number is negative or zero in C++, so 4 is added to keep the
        // index in 0 to 3: -1 becomes 3.
        return whole + kQuarterSigns[((quarters % 4) + 4) % 4] + " ";
    }

private:
    static std::string Blank() { return std::string(kCellWidth, ' '); }

    std::string ResultCell(int r) const { return FormatText("   %c ", ScoreResultChar(m_Scoring, m_Player.GetResult(r))); }

    // Whole points, or three blanks for exactly one half-point, then the half sign or a blank.
    static std::string HalfPointCell(int halfPoints)
    {
        const std::string whole = halfPoints == 1 ? "   " : FormatText("%3d", WholePoints(halfPoints));
        return whole + (halfPoints % 2 != 0 ? '\xBD' : ' ') + " ";
    }

    const CPlayer& m_Player;
    const int m_Rounds;
    const int m_Columns;
    int m_Scoring = SCORING_1_HALF_0;
};

}  // namespace

void CPlayer::WritePlayerCard(bool includeCurrentRound) const
{
    const int rounds = std::min(RoundsBeforeShown() + (includeCurrentRound ? 1 : 0), MAX_ROUNDS);
    const CCardWriter card(*this, rounds);

    card.FrameLine();
    card.IdentityRow();
    card.FrameLine();
    card.Row("          Round: ", [](int r) { return FormatText("  %2d ", r + 1); });
    card.FrameLine();
    card.Row("Opponent", [&card](int r) { return card.OpponentCell(r); });
    card.Row("Table nr", [&card](int r) { return card.TableCell(r); });
    card.Row("Color", [&card](int r) { return card.ColorCell(r); });
    card.Row("Color balance", [&card](int r) { return card.ColorBalanceCell(r); });
    card.Row("Floats", [&card](int r) { return card.FloatCell(r); });
    card.Row("Result normal", [&card](int r) { return card.NormalResultCell(r); });
    card.Row("       forfeit", [&card](int r) { return card.ForfeitResultCell(r); });
    card.Row("       adjourned", [&card](int r) { return card.AdjournedResultCell(r); });
    card.FrameLine();
    card.Row("Pairing total", [&card](int r) { return card.PairingTotalCell(r); });
    card.FrameLine();
    card.Row("Buchholz", [&card](int r) { return card.BuchholzCell(r); });
    card.Row("Sonneborn-Berger", [&card](int r) { return card.SonnebornBergerCell(r); });
    card.FrameLine();
}
