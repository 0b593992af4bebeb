/*
 * Loads a TRF text into a tournament and the global player pool, or resets the tournament when the
 * file is refused. Run drives the stages in a fixed order: lines are read into header fields and
 * m_Rows, the rows are sorted and checked for double start ranks, then players are created and
 * their rounds entered. The later stages rely on the sort, because row k belongs to the player in
 * slot k + 1 of g_Players. A stage that fails ends in Discard.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/messages.h"
#include "tournament/fixed_text.h"
#include "tournament/sort_arrays.h"
#include "tournament/tournament.h"
#include "tournament/trf/trf_import_text.h"
#include "tournament/trf/trf_letters.h"
#include "tournament/trf/trf_player_row.h"
#include "tournament/trf/trf_records.h"

namespace {

using platform::MessageIcon;

// Several 112 records name several deputies; the field holds them in one line.
constexpr std::string_view DEPUTY_SEPARATOR = "; ";
constexpr std::size_t DEPUTY_ARBITERS_LIMIT = 255;

// Only shows the message. The caller still has to return false or set m_ErrorFlag to make the
// import fail; the same holds for Refuse.
void Warn(const std::string& text)
{
    platform::ShowMessage(text, MessageIcon::Warning);
}

void Refuse(const std::string& text)
{
    platform::ShowMessage(text, MessageIcon::Error);
}

// Counters of one round: a lone "+" bye beside no "U" bye is the pairing-allocated bye.
struct sRoundByes {
    int plusCount = 0;
    int pabCount = 0;
    int plusRow = -1;
};

class CTrfReader {
public:
    explicit CTrfReader(CTournament& tournament) : m_Tournament(tournament) {}

    // flags, xxaSeen and notes are written only on success. notes may be null; cut names then go
    // unreported.
    bool Run(std::string_view file, bool (&flags)[4], bool& xxaSeen, std::vector<std::string>* notes)
    {
        if (!ReadLines(TrfTextAsCp1252(file)) || !CheckRows()) {
            Discard();
            return false;
        }
        CreatePlayers();
        // m_ErrorFlag is tested as well, because EnterGame records a colour clash in it and goes
        // on, so EnterRounds can return true for a file that must still be refused.
        if (!EnterRounds() || m_ErrorFlag) {
            Discard();
            return false;
        }
        m_Tournament.m_RoundDates = m_RoundDates;
        ComputeFlags(flags);
        xxaSeen = m_XxaSeen;
        m_Tournament.m_FirstColor = FirstBoardColor();
        if (notes != nullptr && !m_CutNames.empty())
            notes->push_back(CutNamesNote());
        return true;
    }

private:
    // Blank lines are skipped along with the line ends. The final result also covers short player
    // lines, which set m_ErrorFlag without stopping the loop, so several of them are reported in
    // one run.
    bool ReadLines(std::string_view text)
    {
        int nextLine = 1;
        while (!text.empty()) {
            const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
            const std::string_view line = text.substr(0, end);
            text.remove_prefix(end);
            const std::size_t next = std::min(text.find_first_not_of("\r\n"), text.size());
            m_LineNumber = nextLine;
            nextLine += LineEndCount(text.substr(0, next));
            text.remove_prefix(next);
            if (line.size() >= trf::CONTENT_START && !ReadLine(line))
                return false;
        }
        return !m_ErrorFlag;
    }

    // A run of line ends as an editor counts it: CR LF is one end, a lone CR or LF one.
    static int LineEndCount(std::string_view run)
    {
        int count = 0;
        for (std::size_t i = 0; i < run.size(); ++i) {
            if (run[i] == '\r' && i + 1 < run.size() && run[i + 1] == '\n')
                ++i;
            ++count;
        }
        return count;
    }

    bool ReadLine(std::string_view line)
    {
        const std::string_view code = line.substr(0, trf::CODE_LENGTH);
        const std::string_view content = line.substr(trf::CONTENT_START);
        if (code == trf::RECORD_ACCELERATION)
            m_XxaSeen = true;
        else if (code == trf::RECORD_NAME)
            CopyFixedText(m_Tournament.m_Name, content, 63);
        else if (code == trf::RECORD_CITY)
            CopyFixedText(m_Tournament.m_City, content, 63);
        else if (code == trf::RECORD_FEDERATION)
            CopyFixedText(m_Tournament.m_Federation, content, 63);
        else if (code == trf::RECORD_CHIEF_ARBITER)
            CopyFixedText(m_Tournament.m_ChiefArbiter, content, 63);
        else if (code == trf::RECORD_DEPUTY_ARBITERS)
            AddDeputyArbiters(content);
        else if (code == trf::RECORD_TIME_CONTROL)
            CopyFixedText(m_Tournament.m_TimeControl, content, 127);
        else if (code == trf::RECORD_START_DATE)
            m_Tournament.m_StartDate.Parse(trf::Trim(content));
        else if (code == trf::RECORD_END_DATE)
            m_Tournament.m_EndDate.Parse(trf::Trim(content));
        else if (code == trf::RECORD_PLAYER_COUNT)
            return ReadPlayerCount(content);
        else if (code == trf::RECORD_TEAM_COUNT)
            return ReadTeamCount(content);
        else if (code == trf::RECORD_ROUND_DATES)
            ReadRoundDates(line);
        else if (code == trf::RECORD_PLAYER)
            return ReadPlayerLine(line);
        return true;
    }

    // m_Deputies keeps the full joined text, and the tournament field is rewritten from it on each
    // record: records A and B give "A; B".
    void AddDeputyArbiters(std::string_view content)
    {
        const std::string_view deputies = trf::Trim(content);
        if (deputies.empty())
            return;
        if (!m_Deputies.empty())
            m_Deputies += DEPUTY_SEPARATOR;
        m_Deputies += deputies;
        CopyFixedText(m_Tournament.m_DeputyArbiters, m_Deputies, DEPUTY_ARBITERS_LIMIT);
    }

    // A number that cannot be read counts as 0 and is refused like a file without players. An
    // accepted count is only an upper limit, because CheckRows lowers it to the rows really read.
    bool ReadPlayerCount(std::string_view content)
    {
        m_DeclaredCount = trf::ParseDecimal(content).value_or(0);
        m_CountDeclared = true;
        if (m_DeclaredCount < 1) {
            Refuse(AtLine("Can't import TRF with no players."));
            return false;
        }
        if (m_DeclaredCount > MAX_PLAYERS) {
            Refuse(AtLine(TooManyPlayersText()));
            return false;
        }
        return true;
    }

    bool ReadTeamCount(std::string_view content)
    {
        if (trf::ParseDecimal(content).value_or(0) > 0) {
            Refuse(AtLine("Can't import TRF for team tournament."));
            return false;
        }
        return true;
    }

    // Starts from an empty list, so the last such record wins. The dates stay in the reader until
    // Run has accepted the file.
    void ReadRoundDates(std::string_view line)
    {
        m_RoundDates.clear();
        for (int k = 0; k < MAX_ROUNDS && line.size() >= trf::RoundDateMinLength(k); ++k)
            m_RoundDates.emplace_back(DATEFMT_YY_MM_DD, trf::Field(line, trf::RoundDate(k)));
    }

    // A short line sets m_ErrorFlag and returns true, so reading goes on, while the other failures
    // stop it at once. No player is created here, since the slot depends on the order of start
    // ranks, known only after the last line.
    bool ReadPlayerLine(std::string_view line)
    {
        if (line.size() < trf::PLAYER_LINE_MIN_LENGTH) {
            Refuse(AtLine("Line with playerdata can't be shorter than 89 characters."));
            m_ErrorFlag = true;
            return true;
        }
        if (static_cast<int>(m_Rows.size()) >= MAX_PLAYERS) {
            Refuse(AtLine(TooManyPlayersText()));
            return false;
        }
        sTrfPlayer row;
        row.line = m_LineNumber;
        switch (ParseTrfPlayerLine(line, row)) {
        case TrfLineStatus::BadStartRank:
            Warn(AtLine("Error parsing starting rank in player section"));
            return false;
        case TrfLineStatus::BadRating:
            Warn(AtLine("Error parsing rating in player section"));
            return false;
        case TrfLineStatus::BadPoints:
            Warn(AtLine("Error parsing score in player section"));
            return false;
        case TrfLineStatus::Ok:
            break;
        }
        // roundsUsed ends at the last block with an opponent or a result, so blank blocks at the
        // end of a long line do not break the limit.
        if (row.roundsUsed > MAX_ROUNDS) {
            Refuse(AtLine("Can't import TRF with more than " + std::to_string(MAX_ROUNDS) + " rounds."));
            return false;
        }
        m_RoundCount = std::max(m_RoundCount, row.roundsUsed);
        m_Rows.push_back(std::move(row));
        return true;
    }

    std::string AtLine(const std::string& text) const
    {
        return TrfRefusalText(text, sTrfPlace{m_LineNumber, 0, "", 0});
    }

    // A refusal about row k in round j.
    std::string InRound(const std::string& text, int k, int j) const
    {
        const sTrfPlayer& row = m_Rows[k];
        return TrfRefusalText(text, sTrfPlace{row.line, row.startRank, row.name, j + 1});
    }

    bool CheckRows()
    {
        // The sort brings equal start ranks next to each other, so comparing neighbours finds
        // duplicates. It keeps file order among equals, so the row reported is the later one in
        // the file.
        SortTrfPlayers(m_Rows);
        for (std::size_t i = 1; i < m_Rows.size(); ++i) {
            if (m_Rows[i].startRank == m_Rows[i - 1].startRank) {
                const sTrfPlayer& row = m_Rows[i];
                const sTrfPlace place{row.line, row.startRank, row.name, 0};
                Warn(TrfRefusalText("Starting rank numbers must be unique.", place));
                return false;
            }
        }
        // A count above the rows read cannot be entered: only rows that exist take part.
        // Without a count (generators leave it out) every row takes part.
        const int rows = static_cast<int>(m_Rows.size());
        // With 10 declared and 8 rows this gives 8; with 6 declared and 8 rows it gives 6. In the
        // latter case all 8 players are still created, but the round and flag loops cover the
        // first 6 by start rank.
        m_EnteredCount = m_CountDeclared ? std::min(m_DeclaredCount, rows) : rows;
        return true;
    }

    // Players are created by row, so that start ranks with gaps still fill the
    // slots from 1 on and list positions stay within the pool.
    void CreatePlayers()
    {
        for (std::size_t i = 0; i < m_Rows.size(); ++i) {
            const sTrfPlayer& row = m_Rows[i];
            const int position = static_cast<int>(i);
            // Row 0 goes to slot 1. With start ranks 1, 2 and 5 the third row has position 2 and
            // slot 3, and m_RowByStartRank maps 5 to 2, which is how an opponent number finds its
            // player.
            CPlayer& player = *g_Players[position + 1];
            player.Init(position);
            player.SetName(row.name);
            if (row.name != player.GetName())
                m_CutNames.push_back(row.name);
            player.SetSex(row.sex);
            player.SetFederation(row.federation);
            player.SetRating(row.rating);
            player.SetRatingNonFide(row.rating == 0);
            player.SetId(row.ratingId);
            player.SetTitle(CTournament::ParseTitle(row.title));
            player.m_BirthDate = row.birthDate;
            ++g_PlayerCount;
            ++m_CreatedCount;
            m_RowByStartRank[row.startRank] = position;
        }
    }

    std::string CutNamesNote() const
    {
        std::string note = std::to_string(m_CutNames.size()) + (m_CutNames.size() == 1 ? " name was" : " names were") +
                           " longer than " + std::to_string(MAX_NAME_LENGTH) + " characters and cut to fit:";
        for (const std::string& name : m_CutNames)
            note += "\n" + name;
        return note;
    }

    // Rounds are entered in ascending order. A last round that only holds requested byes is left
    // out of the loop and goes to EnterRequestedRound. Without any rounds the result is true.
    bool EnterRounds()
    {
        const int played = IsLastRoundRequested() ? m_RoundCount - 1 : m_RoundCount;
        for (int j = 0; j < played; ++j) {
            g_CurrentRound = j;
            g_RoundsPaired = g_RoundCount = j + 1;
            // Comes before the rows of the round because FloatByScore compares g_SortScore while
            // they are entered.
            m_Tournament.FillSortArrays(j);
            sRoundByes byes;
            for (int k = 0; k < m_EnteredCount; ++k)
                if (!EnterRoundOfRow(k, j, byes))
                    return false;
            // Can be decided only after all rows of the round. The player already holds a
            // full-point bye from EnterBye, which this replaces; with two '+' byes, or a '+'
            // beside a 'U', the full-point byes stay.
            if (byes.plusCount == 1 && byes.pabCount == 0)
                g_Players[byes.plusRow + 1]->SetResult(j, RESULT_WIN, GAME_PAB, false);
        }
        return played == m_RoundCount || EnterRequestedRound(played);
    }

    // A file written before its last round was paired holds the byes asked for that round:
    // a round in which nobody has an opponent and none has a pairing-allocated bye.
    bool IsLastRoundRequested() const
    {
        if (m_RoundCount == 0)
            return false;
        const std::size_t last = static_cast<std::size_t>(m_RoundCount - 1);
        for (int k = 0; k < m_EnteredCount; ++k) {
            const sTrfPlayer& row = m_Rows[k];
            // roundsUsed is tested first, as it guarantees that index last exists in the row's
            // vectors. An opponent that could not be read is stored as -1 and so counts as a
            // pairing here.
            if (row.roundsUsed == m_RoundCount && (row.opponents[last] != 0 || row.results[last] == 'U'))
                return false;
        }
        return true;
    }

    // The round to be paired: a zero-point bye is an absence, any other bye a result
    // entered before the pairing; players without a letter stay to be paired.
    bool EnterRequestedRound(int j)
    {
        // Unlike a played round, this one does not count as paired. With five rounds in the file j
        // is 4, so g_RoundsPaired becomes 4 and g_RoundCount 5.
        g_CurrentRound = g_RoundsPaired = j;
        g_RoundCount = j + 1;
        for (int k = 0; k < m_EnteredCount; ++k) {
            const sTrfPlayer& row = m_Rows[k];
            // j is the last round, so a row that gets past this test has a letter in it; it has no
            // opponent there, as IsLastRoundRequested has checked.
            if (j >= row.roundsUsed)
                continue;
            const std::optional<sTrfResult> bye = CheckedBye(k, j);
            if (!bye)
                return false;
            CPlayer& player = *g_Players[k + 1];
            if (bye->result == RESULT_LOSS) {
                player.SetAbsent(j, true);
                continue;
            }
            player.SetPairable(j, false);
            // row.wins and row.draws are left alone here, so ComputeFlags does not count the
            // points of byes for a round still to be paired.
            player.SetResult(j, bye->result, bye->type, false);
            player.SetColor(j, COLOR_NONE);
            player.SetFloat(j, FLOAT_DOWN);
        }
        return true;
    }

    // The bye of row k in round j; none after a refusal (shown).
    std::optional<sTrfResult> CheckedBye(int k, int j) const
    {
        const sTrfPlayer& row = m_Rows[k];
        const std::size_t round = static_cast<std::size_t>(j);
        if (row.colors[round] != ' ') {
            Refuse(InRound(ColorForByeText(), k, j));
            return std::nullopt;
        }
        const std::optional<sTrfResult> bye = TrfByeResult(row.results[round]);
        if (!bye)
            Warn(InRound("Unknown or illegal result for a bye game.", k, j));
        return bye;
    }

    bool EnterRoundOfRow(int k, int j, sRoundByes& byes)
    {
        sTrfPlayer& row = m_Rows[k];
        CPlayer& player = *g_Players[k + 1];
        // A row whose last used block lies before this round gets a zero-point bye, the same
        // values the letter Z gives.
        if (j >= row.roundsUsed) {
            player.SetResult(j, RESULT_LOSS, GAME_BYE, false);
            player.SetColor(j, COLOR_NONE);
            player.SetFloat(j, FLOAT_DOWN);
            return true;
        }
        if (row.opponents[j] != 0)
            return EnterGame(k, j);
        return EnterBye(k, j, byes);
    }

    bool EnterGame(int k, int j)
    {
        sTrfPlayer& row = m_Rows[k];
        CPlayer& player = *g_Players[k + 1];
        const auto found = m_RowByStartRank.find(row.opponents[j]);
        if (found == m_RowByStartRank.end()) {
            Warn(InRound("Error: opponent in result does not exist.", k, j));
            return false;
        }
        const int q = found->second;
        const sTrfPlayer& other = m_Rows[q];
        const std::size_t round = static_cast<std::size_t>(j);
        // The other row must name this one in the same round. Its vectors can be shorter, so the
        // size is tested before the index. q == k catches a row that names its own start rank.
        if (q == k || other.opponents.size() <= round || other.opponents[round] != row.startRank) {
            Warn(InRound("Error: opponent in result has different pairing.", k, j));
            return false;
        }
        player.SetOpponent(j, g_Players[q + 1]);

        const int color = TrfColorOfLetter(row.colors[round]);
        if (color == COLOR_NONE) {
            Warn(InRound("Error: bad color in result.", k, j));
            return false;
        }
        // Goes on after the message so that further errors are shown as well; the flag makes Run
        // refuse the file in the end.
        if (TrfColorOfLetter(other.colors[round]) == color) {
            Warn(InRound("Error: both players in result have same color.", k, j));
            m_ErrorFlag = true;
        } else {
            player.SetColor(j, color);
        }

        const std::optional<sTrfResult> game = TrfGameResult(row.results[round]);
        if (!game) {
            Warn(InRound(BadScoreText(k + 1, player.GetName()), k, j));
            return false;
        }
        player.SetResult(j, game->result, game->type, false);
        // A game not played yet keeps its opponent and colour but gets no float and adds nothing
        // to the counts.
        if (game->type == GAME_NONE)
            return true;
        player.SetFloat(j, game->type == GAME_FORFEIT ? FLOAT_DOWN : FloatByScore(k, q));
        if (game->result == RESULT_WIN)
            ++row.wins;
        else if (game->result == RESULT_DRAW)
            ++row.draws;
        return true;
    }

    // A player with 3 against one with 4 gets FLOAT_UP, and the opponent's own call gives
    // FLOAT_DOWN. k and q are row positions counted from 0, not slots.
    static int FloatByScore(int k, int q)
    {
        if (g_SortScore[k] < g_SortScore[q])
            return FLOAT_UP;
        return g_SortScore[k] > g_SortScore[q] ? FLOAT_DOWN : FLOAT_NONE;
    }

    bool EnterBye(int k, int j, sRoundByes& byes)
    {
        sTrfPlayer& row = m_Rows[k];
        CPlayer& player = *g_Players[k + 1];
        const std::optional<sTrfResult> bye = CheckedBye(k, j);
        if (!bye)
            return false;
        const char letter = row.results[static_cast<std::size_t>(j)];
        player.SetResult(j, bye->result, bye->type, false);
        player.SetColor(j, COLOR_NONE);
        player.SetFloat(j, FLOAT_DOWN);
        // A pairing-allocated bye is counted apart from the wins because ComputeFlags tries
        // different values for it. Zero-point byes are not counted.
        if (bye->type == GAME_PAB) {
            ++row.byes;
            ++byes.pabCount;
        } else if (bye->result == RESULT_WIN) {
            ++row.wins;
        } else if (bye->result == RESULT_DRAW) {
            ++row.draws;
        }
        if (letter == '+') {
            ++byes.plusCount;
            byes.plusRow = k;
        }
        return true;
    }

    // Finds out which scoring systems explain the points column: flags[f] stays true when system f
    // gives the stated points for each entered row, so several can be true at once.
    void ComputeFlags(bool (&flags)[4]) const
    {
        // Points of a win, a draw and a pairing-allocated bye, in half-points.
        static constexpr int kValues[4][3] = {{2, 1, 2}, {2, 1, 1}, {6, 2, 6}, {6, 2, 2}};
        for (int f = 0; f < 4; ++f) {
            flags[f] = true;
            for (int k = 0; k < m_EnteredCount; ++k) {
                const sTrfPlayer& row = m_Rows[k];
                // With 3 wins, 1 draw and 1 such bye the four sums are 9, 8, 26 and 22; a row
                // stating 4.0 points, stored as 8, fits only flags[1].
                const int expected = kValues[f][0] * row.wins + kValues[f][1] * row.draws + kValues[f][2] * row.byes;
                if (row.points != expected)
                    flags[f] = false;
            }
        }
    }

    int FirstBoardColor() const
    {
        if (m_RoundCount == 0)
            return FIRST_COLOR_WHITE;
        for (int slot = 1; slot <= g_PlayerCount; ++slot) {
            const CPlayer& player = *g_Players[slot];
            if (!player.HasRealGame(0))
                continue;
            const int color = player.GetColor(0);
            return color == COLOR_BLACK ? FIRST_COLOR_BLACK : FIRST_COLOR_WHITE;
        }
        return FIRST_COLOR_WHITE;
    }

    // Nothing of a refused file survives: the header, the counters and every
    // player record the import wrote.
    void Discard()
    {
        // The loop below rewrites the slots CreatePlayers filled; it runs zero times when the file
        // failed during reading or checking.
        m_Tournament.Reset();
        for (int position = 0; position < m_CreatedCount; ++position)
            *g_Players[position + 1] = CPlayer(position, &m_Tournament);
    }

    CTournament& m_Tournament;
    int m_LineNumber = 0;
    std::string m_Deputies;
    std::vector<std::string> m_CutNames;
    std::vector<sTrfPlayer> m_Rows;
    std::unordered_map<int, int> m_RowByStartRank;
    std::vector<CDate> m_RoundDates;
    int m_DeclaredCount = 0;
    bool m_CountDeclared = false;
    int m_EnteredCount = 0;
    int m_RoundCount = 0;
    int m_CreatedCount = 0;
    bool m_ErrorFlag = false;
    bool m_XxaSeen = false;
};

}  // namespace

bool CTournament::ImportTrf(std::string_view text, bool (&flags)[4], bool& xxaSeen, std::vector<std::string>* notes)
{
    CTrfReader reader(*this);
    return reader.Run(text, flags, xxaSeen, notes);
}
