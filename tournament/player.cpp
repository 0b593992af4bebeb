/*
 * Implements the basic part of a participant's record: creation, cleaned-up text fields, results,
 * opponent links and the questions asked about a round. Each round is spread over parallel arrays
 * with the same 0-based index, and the state tests combine the game type, opponent and
 * availability found there. Opponents are stored as identity numbers and looked up in the shared
 * player slots when needed. Results are bytes whose scale depends on the team mode and board
 * count, so those globals must be set before records are created or results read.
 */
#include "tournament/player.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "tournament/fixed_text.h"
#include "tournament/globals.h"

// The member initializers supply the absences, sex and ranks, which Init does not set.
CPlayer::CPlayer(int index, CTournament* tournament)
{
    Init(index);
    m_pTournament = tournament;
}

// The delegated constructor runs first, so the name, title and rating set here replace the
// defaults from Init.
CPlayer::CPlayer(int index, CTournament* tournament, int rating, int title, std::string_view name)
    : CPlayer(index, tournament)
{
    m_Withdrawn = 1;
    for (auto& absent : m_Absent)
        absent = 1;
    SetName(name);
    SetTitle(title);
    SetRating(rating);
}

void CPlayer::Init(int index)
{
    // A placeholder name until a real one is set: index 0 gives "#001".
    std::snprintf(m_Name, sizeof m_Name, "#%03d", index + 1);
    m_Rating = 0;
    m_NonFide = 0;
    m_Title = TITLE_NONE;
    m_Fed[0] = '\0';
    m_Id[0] = '\0';
    m_Flags[0] = '\0';
    m_BirthDate.Clear();
    m_ListPos = index;
    m_PairingNo = index;
    m_Index = index;
    m_InitialColor = COLOR_WHITE;
    m_Withdrawn = 0;
    // The byte of a full win, 2 for single players or 8 for a team match on 4 boards. It says
    // nothing until the game type differs from GAME_NONE.
    const int unplayed = FullResultByte();
    for (int r = 0; r < ROUND_SLOTS; ++r) {
        m_Table[r] = 0;
        m_Result[r] = static_cast<int8_t>(unplayed);
        m_GameType[r] = GAME_NONE;
        m_Color[r] = COLOR_NONE;
        m_Float[r] = FLOAT_DOWN;
        m_Opponent[r] = NO_OPPONENT;
        m_Pairable[r] = 1;
    }
}

// Trailing white space is dropped, leading blanks stay. The text is cut at a NUL first, so that
// the trim looks only at the part that is kept.
void CPlayer::SetName(std::string_view name)
{
    const std::size_t nul = name.find('\0');
    if (nul != std::string_view::npos)
        name = name.substr(0, nul);
    const std::size_t end = name.find_last_not_of(" \t\r\n");
    name = end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
    CopyFixedText(m_Name, name, MAX_NAME_LENGTH);
}

void CPlayer::SetFederation(std::string_view federation)
{
    CopyFixedText(m_Fed, federation, 3);
}

// Returns a view into the caller's text, valid only as long as that text. "  12345 77" gives
// "12345"; three blanks before "1234567890" leave room for "123456" only, and nine or more leading
// blanks leave nothing.
std::string_view CPlayer::IdAsStored(std::string_view id)
{
    id = id.substr(0, id.find('\0'));
    const std::size_t wordStart = id.find_first_not_of(' ');
    if (wordStart == std::string_view::npos)
        return {};
    // The leading blanks count against the 9 characters.
    const std::size_t wordEnd = std::min({id.find(' ', wordStart), id.size(), sizeof m_Id - 1});
    return wordEnd > wordStart ? id.substr(wordStart, wordEnd - wordStart) : std::string_view();
}

void CPlayer::SetId(std::string_view id)
{
    const std::string_view stored = IdAsStored(id);
    if (stored.empty()) {
        m_Id[0] = '\0';
        return;
    }
    // The precision is required because the view has no terminating NUL. "12345" is stored behind
    // four blanks.
    std::snprintf(m_Id, sizeof m_Id, "%9.*s", static_cast<int>(stored.size()), stored.data());
}

void CPlayer::SetSex(char sex)
{
    switch (sex) {
    case 'F':
    case 'f':
    case 'W':
    case 'w':
        m_Sex = SEX_FEMALE;
        break;
    case 'M':
    case 'm':
        m_Sex = SEX_MALE;
        break;
    case 'X':
    case 'x':
        m_Sex = SEX_NONBINARY;
        break;
    default:
        m_Sex = ' ';
    }
}

void CPlayer::SetFlags(std::string_view flags)
{
    CopyFixedText(m_Flags, flags);
}

// In a team tournament a bye also overwrites the result with all board points, so a smaller bye
// score has to be stored after this call. SetResult writes the type directly and does not pass
// through here.
void CPlayer::SetGameType(int r, int type)
{
    if (type == GAME_BYE && g_TeamTournament)
        m_Result[r] = static_cast<int8_t>(TeamMaxBoardPoints());
    m_GameType[r] = static_cast<int8_t>(type);
}

// Team results hold board points in half-points, so half of the maximum equals the board count. On
// 4 boards 3 is a loss, 4 a draw and 5 a win.
int CPlayer::GetResult(int r) const
{
    if (!g_TeamTournament)
        return m_Result[r];
    if (m_Result[r] < g_BoardsPerMatch)
        return RESULT_LOSS;
    return m_Result[r] == g_BoardsPerMatch ? RESULT_DRAW : RESULT_WIN;
}

// With mirror set, the opponent gets the remainder of the full result and the same game type: 2
// becomes 0 for single players, 5 becomes 3 on 4 boards. The opponent must be linked beforehand,
// otherwise only this side changes.
void CPlayer::SetResult(int r, int resultByte, int type, bool mirror)
{
    m_Result[r] = static_cast<int8_t>(resultByte);
    m_GameType[r] = static_cast<int8_t>(type);
    if (!mirror)
        return;
    CPlayer* const opponent = GetOpponent(r);
    if (opponent == nullptr)
        return;
    opponent->m_Result[r] = static_cast<int8_t>(FullResultByte() - resultByte);
    opponent->m_GameType[r] = static_cast<int8_t>(type);
}

CPlayer* CPlayer::GetOpponent(int r) const
{
    const int k = m_Opponent[r];
    if (k == NO_OPPONENT)
        return nullptr;
    // The usual case, where identity k still sits in slot k + 1, avoids the scan.
    if (k >= 0 && k < g_PlayerCount && g_Players[k + 1]->m_Index == k)
        return g_Players[k + 1];
    // After a deletion slots and identities differ; the scan keeps the links valid.
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot] != nullptr && g_Players[slot]->m_Index == k)
            return g_Players[slot];
    return nullptr;
}

// Stores the identity, not the slot, so the link survives reordering. Changing a player's index
// later breaks links that still hold the old number.
void CPlayer::SetOpponent(int r, const CPlayer* opponent)
{
    m_Opponent[r] = opponent != nullptr ? opponent->m_Index : NO_OPPONENT;
}

char CPlayer::ColorChar(int color)
{
    switch (color) {
    case COLOR_BLACK:
        return 'B';
    case COLOR_NONE:
        return '-';
    case COLOR_WHITE:
        return 'W';
    default:
        return ' ';
    }
}

char CPlayer::FloatChar(int floatCode)
{
    switch (floatCode) {
    case FLOAT_DOWN:
        return 'v';
    case FLOAT_UP:
        return '^';
    default:
        return ' ';
    }
}

// Three types share 'd', so the letter alone does not tell them apart.
char CPlayer::GameTypeChar(int type)
{
    switch (type) {
    case GAME_PAB:
    case GAME_BYE:
    case GAME_FORFEIT:
        return 'd';
    case GAME_ADJOURNED:
        return 'a';
    default:
        return ' ';
    }
}

bool CPlayer::IsUnavailable(int r) const
{
    return m_Withdrawn != 0 || m_Absent[r] != 0;
}

bool CPlayer::CanBePaired(int r) const
{
    return m_Pairable[r] != 0 && !IsUnavailable(r);
}

bool CPlayer::IsUnpaired(int r) const
{
    return CanBePaired(r) && m_Opponent[r] == NO_OPPONENT && m_GameType[r] == GAME_NONE;
}

bool CPlayer::HasPairingAllocatedBye(int r) const
{
    return m_GameType[r] == GAME_PAB;
}

// An adjourned game is not finished, yet IsScored accepts it.
bool CPlayer::IsFinished(int r) const
{
    return m_GameType[r] != GAME_NONE && m_GameType[r] != GAME_ADJOURNED;
}

bool CPlayer::IsScored(int r) const
{
    return m_GameType[r] != GAME_NONE;
}

// Needs an opponent but no result, so a game still to be played counts too.
bool CPlayer::HasRealGame(int r) const
{
    const int type = m_GameType[r];
    return m_Opponent[r] != NO_OPPONENT && type != GAME_PAB && type != GAME_BYE && type != GAME_FORFEIT;
}

// Covers a bye below 2 half-points and a lost forfeit. A forfeit win and a pairing-allocated bye
// do not count. The raw byte is compared, not the match result.
bool CPlayer::IsUnplayedRound(int r) const
{
    if (!IsScored(r))
        return false;
    return (m_GameType[r] == GAME_BYE && m_Result[r] < 2) || (m_GameType[r] == GAME_FORFEIT && m_Result[r] == 0);
}

bool CPlayer::IsGamePending(int r) const
{
    return HasRealGame(r) && (m_GameType[r] == GAME_NONE || m_GameType[r] == GAME_ADJOURNED);
}

int CPlayer::RealGameCount() const
{
    int count = 0;
    // The round shown is left out: with g_CurrentRound at 3, indices 0 to 2 are counted.
    for (int r = 0; r < g_CurrentRound; ++r)
        if (HasRealGame(r))
            ++count;
    return count;
}

int CPlayer::GetAbsentRoundsText(std::string& out) const
{
    out.clear();
    const int rounds = std::min<int>(g_RoundCount, MAX_ROUNDS);
    int r = 0;
    while (r < rounds) {
        if (m_Absent[r] == 0) {
            ++r;
            continue;
        }
        // Extends to the end of the run of absences. Two neighbours are joined by a comma and
        // longer runs by a dash, so absences in rounds 1, 2, 4, 5 and 6 give "1,2,4-6".
        int last = r;
        while (last + 1 < rounds && m_Absent[last + 1] != 0)
            ++last;
        if (!out.empty())
            out += ',';
        out += std::to_string(r + 1);
        if (last == r + 1)
            out += ',' + std::to_string(last + 1);
        else if (last > r + 1)
            out += '-' + std::to_string(last + 1);
        r = last + 1;
    }
    return 1;
}
