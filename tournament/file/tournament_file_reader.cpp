#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "tournament/file/file_fields.h"
#include "tournament/fixed_text.h"
#include "tournament/tournament.h"

using namespace tournament_file;

namespace {

constexpr int kMaxFirstTable = 1000;

// The numbers of the first line and of the counts line, as far as they are present.
struct sHeader {
    std::optional<int> players;
    std::optional<int> rounds;
    std::optional<int> currentRound;
    std::optional<int> roundsPaired;
    std::optional<int> scoring;
};

struct sCounts {
    std::optional<int> firstTable;
    int withdrawn = 0;
    int forbidden = 0;
};

std::optional<int> Item(const std::vector<int>& numbers, std::size_t k)
{
    return k < numbers.size() ? std::optional<int>(numbers[k]) : std::nullopt;
}

sHeader ParseHeader(std::string_view line)
{
    const std::vector<int> numbers = LeadingInts(line, 5);
    return {Item(numbers, 0), Item(numbers, 1), Item(numbers, 2), Item(numbers, 3), Item(numbers, 4)};
}

sCounts ParseCounts(std::string_view line)
{
    const std::vector<int> numbers = LeadingInts(line, 3);
    return {Item(numbers, 0), Item(numbers, 1).value_or(0), Item(numbers, 2).value_or(0)};
}

bool StartsSection(std::string_view text, std::size_t position)
{
    return CharAt(text, position) == '$';
}

// A line that does not start its section is passed over by one character, as it always was.
void SkipOneCharacter(std::string_view text, std::size_t& position)
{
    position = std::min(position + 1, text.size());
}

void RefuseFile(const char* format, int value, int limit)
{
    std::string text;
    AppendFormat(text, format, value, limit);
    platform::ShowMessage(text, platform::MessageIcon::Error);
}

// Every version of the format writes, after the players, the name and counts, the withdrawn
// and forbidden lines, then the pairing-type and team lines.
constexpr int BASIC_LINES_AFTER_LISTS = 2;

// A file cut before the end of these lines would open without its name, dates, options and
// everything after them, so it is refused; later sections are missing only from older files.
bool HoldsTheBasicPart(std::string_view text, std::size_t position, int linesAfterCounts)
{
    bool complete = position < text.size();
    for (int k = 0; k < linesAfterCounts && complete; ++k) {
        CTournament::ReadLine(text, position);
        complete = position < text.size() || k + 1 == linesAfterCounts;
    }
    if (!complete)
        platform::ShowMessage("Can't read the tournament file: it ends before the tournament data that follows "
                              "the player lines (the file was cut short).",
                              platform::MessageIcon::Error);
    return complete;
}

// Counts that the data model cannot hold make the whole file unreadable: it is refused before
// anything changes, rather than loaded in part.
bool HasReadableCounts(std::string_view text)
{
    std::size_t position = 0;
    const sHeader header = ParseHeader(CTournament::ReadLine(text, position));
    if (!header.players || !header.rounds) {
        platform::ShowMessage("Can't read the tournament file: its first line does not give the numbers of "
                              "players and rounds.",
                              platform::MessageIcon::Error);
        return false;
    }
    const int players = *header.players;
    if (players < 0 || players > MAX_PLAYERS) {
        RefuseFile("Can't read a tournament file with %d players (at most %d).", players, MAX_PLAYERS);
        return false;
    }
    if (*header.rounds < 1 || *header.rounds > MAX_ROUNDS) {
        RefuseFile("Can't read a tournament file with %d rounds (1 to %d).", *header.rounds, MAX_ROUNDS);
        return false;
    }
    for (int k = 0; k < players; ++k) {
        if (position >= text.size()) {
            RefuseFile("Can't read the tournament file: it ends after %d of its %d player lines.", k, players);
            return false;
        }
        CTournament::ReadLine(text, position);
    }
    if (!StartsSection(text, position))
        return HoldsTheBasicPart(text, position, 0);
    CTournament::ReadLine(text, position);
    const sCounts counts = ParseCounts(CTournament::ReadLine(text, position));
    if (counts.withdrawn < 0 || counts.withdrawn > players) {
        RefuseFile("Can't read a tournament file with %d withdrawn players among %d players.", counts.withdrawn,
                   players);
        return false;
    }
    if (counts.forbidden < 0 || counts.forbidden > MAX_FORBIDDEN_PAIRS) {
        RefuseFile("Can't read a tournament file with %d forbidden pairs (at most %d).", counts.forbidden,
                   MAX_FORBIDDEN_PAIRS);
        return false;
    }
    return HoldsTheBasicPart(text, position, counts.withdrawn + counts.forbidden + BASIC_LINES_AFTER_LISTS);
}

void ApplyHeader(CTournament& tournament, const sHeader& header)
{
    // HasReadableCounts refused files beyond the limits; the clamps keep this step safe alone.
    g_PlayerCount = std::clamp(header.players.value_or(g_PlayerCount), 0, MAX_PLAYERS);
    g_RoundCount = std::clamp(header.rounds.value_or(g_RoundCount), 1, MAX_ROUNDS);
    g_CurrentRound = std::clamp(header.currentRound.value_or(g_CurrentRound), 0, g_RoundCount);
    g_RoundsPaired = std::clamp(header.roundsPaired.value_or(g_RoundsPaired), 0, g_RoundCount);
    const int scoring = header.scoring.value_or(SCORING_1_HALF_0);
    tournament.m_ScoringSystem = scoring == SCORING_1_HALF_0 ? SCORING_1_HALF_0 : SCORING_3_1_0;
}

// Pairing numbers are indexes elsewhere: unless they number the players 0..n-1 once each,
// the list order is taken instead.
void CheckPairingNumbers()
{
    std::vector<bool> taken(static_cast<std::size_t>(g_PlayerCount), false);
    bool permutation = true;
    for (int slot = 1; slot <= g_PlayerCount && permutation; ++slot) {
        const int number = g_Players[slot]->GetPairingNumber();
        permutation = number >= 0 && number < g_PlayerCount && !taken[number];
        if (permutation)
            taken[number] = true;
    }
    if (permutation)
        return;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        g_Players[slot]->SetPairingNumber(slot - 1);
}

CPlayer* UnpairedAtTable(CPlayer& player, int r)
{
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer* const other = g_Players[slot];
        if (other != &player && other->GetTable(r) == player.GetTable(r) && other->GetOpponent(r) == nullptr)
            return other;
    }
    return nullptr;
}

// Paired games without a result were written as two wins; forfeits were written without
// opponent, so players sharing a table are paired again (FFINFO corrects the colours).
void RepairPairings()
{
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer& player = *g_Players[slot];
        for (int r = 0; r < g_RoundCount; ++r) {
            if (const CPlayer* const opponent = player.GetOpponent(r)) {
                if (player.GetResult(r) + opponent->GetResult(r) > RESULT_WIN)
                    player.SetResult(r, player.GetResultCode(r), GAME_NONE, false);
            } else if (player.GetTable(r) > 0) {
                if (CPlayer* const other = UnpairedAtTable(player, r)) {
                    player.SetOpponent(r, other);
                    other->SetOpponent(r, &player);
                    player.SetColor(r, COLOR_WHITE);
                    other->SetColor(r, COLOR_BLACK);
                }
            }
        }
    }
}

void ReadPlayerLines(std::string_view text, std::size_t& position)
{
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        g_Players[slot]->Init(slot - 1);
    const std::span<CPlayer* const> players(g_Players + 1, static_cast<std::size_t>(g_PlayerCount));
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        position += g_Players[slot]->ReadFileLine(text.substr(std::min(position, text.size())), players);
    CheckPairingNumbers();
    RepairPairings();
}

void ReadNameSection(CTournament& tournament, std::string_view text, std::size_t& position)
{
    CopyFixedText(tournament.m_Name, CTournament::ReadLine(text, position).substr(1));
    const sCounts counts = ParseCounts(CTournament::ReadLine(text, position));
    const int firstTable = counts.firstTable.value_or(1);
    tournament.m_FirstTable = firstTable >= 1 && firstTable <= kMaxFirstTable ? firstTable : 1;
    for (int k = 0; k < counts.withdrawn; ++k) {
        const int slot = ParseLeadingInt(CTournament::ReadLine(text, position)).value_or(0);
        if (slot >= 1 && slot <= g_PlayerCount)
            g_Players[slot]->SetWithdrawn(1);
    }
    g_ForbiddenPairCount = std::clamp(counts.forbidden, 0, MAX_FORBIDDEN_PAIRS);
    for (int k = 0; k < g_ForbiddenPairCount; ++k) {
        const std::string_view line = CTournament::ReadLine(text, position);
        tournament.m_ForbiddenPairs[k][0] = NumberInField(line, 0, 12);
        tournament.m_ForbiddenPairs[k][1] = line.size() > 12 ? ParseLeadingInt(line.substr(12)).value_or(0) : 0;
    }
}

// The basic part: header, players, name and counts, pairing type, team tournament.
std::size_t ReadBasicPart(CTournament& tournament, std::string_view text)
{
    std::size_t position = 0;
    ApplyHeader(tournament, ParseHeader(CTournament::ReadLine(text, position)));
    ReadPlayerLines(text, position);

    if (StartsSection(text, position))
        ReadNameSection(tournament, text, position);
    else
        SkipOneCharacter(text, position);

    if (StartsSection(text, position))
        g_BuchholzSystem = ParseLeadingInt(CTournament::ReadLine(text, position).substr(1)).value_or(0) != 0 ? 1 : 0;
    else
        SkipOneCharacter(text, position);

    if (StartsSection(text, position)) {
        const std::vector<int> team = LeadingInts(CTournament::ReadLine(text, position).substr(1), 2);
        g_TeamTournament = !team.empty() && team[0] != 0 ? 1 : 0;
        if (team.size() > 1 && team[1] >= 1 && team[1] <= MAX_BOARDS_PER_MATCH)
            g_BoardsPerMatch = team[1];
    } else {
        SkipOneCharacter(text, position);
        g_TeamTournament = 0;
    }
    return position;
}

}  // namespace

std::string_view CTournament::ReadLine(std::string_view text, std::size_t& position)
{
    position = std::min(position, text.size());
    const std::size_t end = std::min(text.find_first_of("\r\n", position), text.size());
    const std::string_view line = text.substr(position, end - position);
    position = std::min(text.find_first_not_of("\r\n", end), text.size());
    return line;
}

std::size_t CTournament::ReadTournamentFile(std::string_view text)
{
    if (!HasReadableCounts(text))
        return 0;
    // The first pass learns the team flag and the boards, which decide how results read.
    ReadBasicPart(*this, text);
    std::size_t position = ReadBasicPart(*this, text);

    if (StartsSection(text, position))
        ReadLine(text, position);
    std::fill(std::begin(g_RankingOrder), std::end(g_RankingOrder), 0);
    g_SpareFileValue = 0;
    if (StartsSection(text, position))
        g_SpareFileValue = ParseLeadingInt(ReadLine(text, position).substr(1)).value_or(0);
    return ReadAdditionalData(text, position);
}
