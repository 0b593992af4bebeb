#include <algorithm>
#include <string>

#include "tournament/file/file_fields.h"
#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/tournament.h"

using namespace tournament_file;

namespace {

constexpr std::size_t kRoundBlocksStart = 65;
constexpr std::size_t kRoundBlockWidth = 11;
constexpr char kHalfSign = '\xBD';
constexpr int kMaxRatingColumn = 9999;
constexpr int kMaxNumberColumn = 999;
constexpr int kMaxScoreColumn = 99;
// The two table characters '0' + t / 10 and '0' + t % 10 stay within a byte up to here.
constexpr int kMaxFileTable = (0xFF - '0') * 10 + 9;

struct sTitleColumn {
    const char* text;
    int code;
};

constexpr sTitleColumn kTitleColumns[] = {
    {"GM ", TITLE_GM}, {"WGM", TITLE_WGM}, {"IM ", TITLE_IM}, {"WIM", TITLE_WIM}, {"FM ", TITLE_FM},
    {"WFM", TITLE_WFM}, {"CM ", TITLE_CM}, {"WCM", TITLE_WCM}, {"NM ", TITLE_NM}, {"WNM", TITLE_WNM},
};

const char* TitleText(int title)
{
    return title >= 0 && title <= TITLE_NONE ? g_TitleNames[title] : "";
}

int TitleFromColumn(const std::string& column)
{
    for (const sTitleColumn& title : kTitleColumns)
        if (column == title.text)
            return title.code;
    return TITLE_NONE;
}

int ColorFromLetter(char letter)
{
    if (letter == 'B')
        return COLOR_BLACK;
    return letter == 'W' ? COLOR_WHITE : COLOR_NONE;
}

int FloatFromLetter(char letter)
{
    if (letter == '^')
        return FLOAT_UP;
    return letter == 'v' ? FLOAT_DOWN : FLOAT_NONE;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Only characters the writer can produce make a table; anything else reads as no table.
int TableFromColumns(char tens, char ones)
{
    const auto high = static_cast<unsigned char>(tens);
    if (tens == ' ' || high < '0' || !IsDigit(ones))
        return 0;
    return (high - '0') * 10 + (ones - '0');
}

void AppendTable(std::string& out, int table)
{
    table = std::clamp(table, 0, kMaxFileTable);
    if (table == 0) {
        out += "  ";
        return;
    }
    out += static_cast<char>('0' + table / 10);
    out += static_cast<char>('0' + table % 10);
}

// The rating id without its leading blanks, or "0" when only the LONGRATINGID tag can hold it.
std::string IdColumn(const char* id)
{
    std::string_view text(id);
    const std::size_t start = text.find_first_not_of(' ');
    text = start == std::string_view::npos ? std::string_view() : text.substr(start);
    return text.size() >= 9 ? "0" : LineSafeText(text);
}

void AppendScoreColumns(std::string& out, int score)
{
    if (score < 2)
        out += "  ";
    else
        AppendFormat(out, "%2d", std::min(score / 2, kMaxScoreColumn));
    out += score % 2 != 0 ? kHalfSign : ' ';
    out += ' ';
}

}  // namespace

std::size_t CPlayer::WriteFileLine(std::string& out) const
{
    const std::size_t start = out.size();
    AppendFormat(out, "%-3d %-3d %-26s %-4d%c %-3s  %-3s %-8s ", std::clamp(m_ListPos + 1, 0, kMaxNumberColumn),
                 std::clamp(m_PairingNo + 1, 0, kMaxNumberColumn), LineSafeText(m_Name).c_str(),
                 std::clamp(m_Rating, 0, kMaxRatingColumn), m_NonFide ? '*' : ' ', TitleText(m_Title),
                 LineSafeText(m_Fed).c_str(), IdColumn(m_Id).c_str());
    AppendScoreColumns(out, Score(std::clamp(g_CurrentRound, 0, MAX_ROUNDS)));
    out += ColorChar(m_InitialColor);
    out += ' ';
    const int rounds = std::clamp(g_RoundCount, 0, MAX_ROUNDS);
    for (int r = 0; r < rounds; ++r) {
        out += GameTypeChar(m_GameType[r]);
        out += FloatChar(m_Float[r]);
        AppendTable(out, m_Table[r]);
        out += m_GameType[r] == GAME_FORFEIT ? '-' : ColorChar(m_Color[r]);
        if (g_TeamTournament) {
            // A paired match keeps the pairing's byte 2 until its result comes; written as all
            // board points it reads back as a pending pairing, not as a finished match.
            const bool pending = m_GameType[r] == GAME_NONE && GetOpponent(r) != nullptr;
            out += static_cast<char>('A' + (pending ? TeamMaxBoardPoints()
                                                    : std::clamp<int>(m_Result[r], 0, TeamMaxBoardPoints())));
        } else {
            const int result = GetResult(r);
            out += result == RESULT_LOSS ? '0' : result == RESULT_DRAW ? kHalfSign : '1';
        }
        const CPlayer* const opponent = HasRealGame(r) ? GetOpponent(r) : nullptr;
        if (opponent != nullptr)
            AppendFormat(out, "#%-3d ", std::clamp(opponent->m_ListPos + 1, 0, kMaxNumberColumn));
        else
            out += "--   ";
    }
    out += "\r\n";
    return out.size() - start;
}

std::size_t CPlayer::ReadFileLine(std::string_view text, std::span<CPlayer* const> players)
{
    std::size_t used = 0;
    const std::string_view line = CTournament::ReadLine(text, used);
    m_PairingNo = NumberInField(line, 4, 4) - 1;
    SetName(PaddedField(line, 8, 26));
    m_Rating = std::max(NumberInField(line, 35, 4), 0);
    m_NonFide = CharAt(line, 39) == '*' ? 1 : 0;
    m_Title = TitleFromColumn(PaddedField(line, 41, 3));
    SetFederation(PaddedField(line, 46, 3));
    SetId(PaddedField(line, 50, 9));
    m_InitialColor = ColorFromLetter(CharAt(line, 63));

    const int rounds = std::clamp(g_RoundCount, 0, MAX_ROUNDS);
    for (int r = 0; r < rounds; ++r) {
        const std::size_t block = kRoundBlocksStart + static_cast<std::size_t>(r) * kRoundBlockWidth;
        m_Float[r] = FloatFromLetter(CharAt(line, block + 1));
        m_Table[r] = TableFromColumns(CharAt(line, block + 2), CharAt(line, block + 3));
        m_Color[r] = ColorFromLetter(CharAt(line, block + 4));

        const char letter = CharAt(line, block + 5);
        const int boardPoints = letter - 'A';
        if (letter >= 'A' && letter <= 'z') {
            // Board points exist only in team tournaments and only up to all boards won.
            if (g_TeamTournament && boardPoints <= TeamMaxBoardPoints())
                SetResult(r, boardPoints, GAME_NORMAL, false);
            else
                SetResult(r, RESULT_WIN, GAME_NONE, false);
        } else if (letter == ' ') {
            SetResult(r, RESULT_WIN, GAME_NONE, false);
        } else if (letter == '0') {
            SetResult(r, RESULT_LOSS, GAME_NORMAL, false);
        } else if (letter == '1') {
            SetResult(r, RESULT_WIN, GAME_NORMAL, false);
        } else {
            SetResult(r, RESULT_DRAW, GAME_NORMAL, false);
        }

        const CPlayer* opponent = nullptr;
        if (CharAt(line, block + 6) != '-') {
            const int number = NumberInField(line, block + 7, 4);
            if (number >= 1 && number <= static_cast<int>(players.size()) && players[number - 1] != this)
                opponent = players[number - 1];
        }
        SetOpponent(r, opponent);

        switch (CharAt(line, block)) {
        case 'a':
            m_GameType[r] = GAME_ADJOURNED;
            break;
        case 'b':
            m_GameType[r] = GAME_BYE;
            m_Pairable[r] = 0;
            break;
        case 'd':
            // Forfeits are written without opponent; a 'd' without a table was a bye.
            if (opponent == nullptr && m_Table[r] == 0) {
                m_GameType[r] = GAME_BYE;
                m_Pairable[r] = 0;
            } else {
                m_GameType[r] = GAME_FORFEIT;
            }
            if (m_Float[r] == FLOAT_DOWN && GetResult(r) == RESULT_LOSS)
                m_Float[r] = FLOAT_NONE;
            break;
        default:
            if (opponent != nullptr)
                break;
            if (r < g_RoundsPaired) {
                if (m_Table[r] == 0 && GetResult(r) == RESULT_WIN)
                    m_GameType[r] = GAME_BYE;
            } else if (GetResult(r) == RESULT_WIN && m_GameType[r] == GAME_NORMAL) {
                m_GameType[r] = GAME_NONE;
            }
        }
    }
    return used;
}
