#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/tournament.h"

namespace {

// A player's side of the round being checked, as the file had it.
struct sSavedGame {
    const CPlayer* opponent = nullptr;
    int type = GAME_NONE;
    int color = COLOR_NONE;
};

constexpr int kTakeFromFile = -1;

// A code outside its range counts as not given, so that it can never index a table.
int ScoringOrAny(int scoring)
{
    return scoring == SCORING_1_HALF_0 || scoring == SCORING_3_1_0 ? scoring : kTakeFromFile;
}

int PabOrAny(int pab)
{
    return pab == PAB_SCORE_DRAW || pab == PAB_SCORE_WIN ? pab : kTakeFromFile;
}

bool Accepts(int given, int value)
{
    return given == kTakeFromFile || given == value;
}

// The scoring/PAB combinations in the order of the import's flags.
struct sCombination {
    int scoring;
    int pab;
};
constexpr sCombination kCombinations[4] = {
    {SCORING_1_HALF_0, PAB_SCORE_WIN},
    {SCORING_1_HALF_0, PAB_SCORE_DRAW},
    {SCORING_3_1_0, PAB_SCORE_WIN},
    {SCORING_3_1_0, PAB_SCORE_DRAW},
};

// Settles scoring and pab from the file's flags and the given codes; false when neither
// the file nor the caller decides both.
bool SettleScoring(const bool (&flags)[4], int& scoring, int& pab)
{
    for (int k = 0; k < 4; ++k) {
        if (flags[k] && Accepts(scoring, kCombinations[k].scoring) && Accepts(pab, kCombinations[k].pab)) {
            scoring = kCombinations[k].scoring;
            pab = kCombinations[k].pab;
            return true;
        }
    }
    if (scoring != kTakeFromFile && pab != kTakeFromFile) {
        std::cout << "Forced scoresystem and PAB score, despite not matching the TRF file." << std::endl;
        return true;
    }
    return false;
}

bool ReadWholeFile(const std::string& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

bool PlaysOrScoresInFirstRound(const CPlayer& player)
{
    switch (player.GetGameType(0)) {
    case GAME_NORMAL:
    case GAME_PAB:
    case GAME_FORFEIT:
    case GAME_ADJOURNED:
    case GAME_UNRATED:
        return true;
    default:
        return false;
    }
}

void ClearRound(int r, const std::vector<sSavedGame>& saved, bool resetPairable)
{
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer& player = *g_Players[slot];
        player.SetOpponent(r, nullptr);
        player.SetResult(r, RESULT_LOSS, GAME_NONE, false);
        player.SetColor(r, COLOR_NONE);
        player.SetFloat(r, FLOAT_NONE);
        player.SetTable(r, 0);
        if (resetPairable)
            player.SetPairable(r, true);
        // A bye given before pairing stays: the engine must not pair that player.
        if (saved[slot].type == GAME_BYE) {
            if (resetPairable)
                player.SetPairable(r, false);
            player.SetResult(r, RESULT_LOSS, GAME_BYE, false);
        }
    }
}

// "p-q " for a white player p and his opponent q, "p-NP " for an unpaired one.
void AppendPairing(std::ostream& out, int slot, const CPlayer* opponent, int color)
{
    if (opponent == nullptr)
        out << slot << "-NP ";
    else if (color == COLOR_WHITE)
        out << slot << '-' << opponent->GetListPosition() + 1 << ' ';
}

class CKeepFilesScope {
public:
    CKeepFilesScope(CTournament& tournament, bool keep)
        : m_Tournament(tournament), m_Saved(tournament.m_KeepPairingFiles)
    {
        m_Tournament.m_KeepPairingFiles = keep ? 1 : 0;
    }
    ~CKeepFilesScope() { m_Tournament.m_KeepPairingFiles = m_Saved; }
    CKeepFilesScope(const CKeepFilesScope&) = delete;
    CKeepFilesScope& operator=(const CKeepFilesScope&) = delete;

private:
    CTournament& m_Tournament;
    int32_t m_Saved;
};

// Fixes the lower end of the accelerated group before round 1 is paired again.
void SetBakuBoundary(CTournament& tournament)
{
    int count = 0;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (PlaysOrScoresInFirstRound(*g_Players[slot]))
            ++count;
    // Half of the players rounded up to a multiple of four, but never past the last of them.
    const int groupSize = std::min(count, (count + 3) / 4 * 2);
    std::cout << "paired players in round 1: " << count << std::endl;
    std::cout << "size GA in round 1: " << groupSize << std::endl;
    int remaining = groupSize;
    for (int slot = 1; slot <= g_PlayerCount && remaining > 0; ++slot) {
        const CPlayer& player = *g_Players[slot];
        if (PlaysOrScoresInFirstRound(player) && --remaining == 0)
            tournament.m_pBakuSplitPlayer =
                std::make_unique<CPlayer>(-1, &tournament, player.GetRating(), player.GetTitle(), player.GetName());
    }
}

// A message for the console that also goes into the log, once when the log is the console.
void TellConsoleAndLog(std::ostream& log, const char* message)
{
    std::cout << message << std::endl;
    if (&log != &std::cout)
        log << message << std::endl;
}

// Pairs round (1-based) again from the rounds before it, logs the verdict and drops the round.
void ValidateRound(CTournament& tournament, int round, const std::string& trfPath, std::ostream& out,
                   std::vector<sSavedGame>& saved)
{
    std::cout << "Validating round " << round << std::endl;
    const int r = round - 1;
    g_CurrentRound = r;

    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        saved[slot] = {player.GetOpponent(r), player.GetGameType(r), player.GetColor(r)};
    }
    ClearRound(r, saved, true);

    tournament.MakePairing();

    std::vector<int> marked;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->GetOpponent(r) != saved[slot].opponent)
            marked.push_back(slot);
    if (!marked.empty()) {
        std::ostringstream engineLine;
        std::ostringstream fileLine;
        for (const int slot : marked) {
            const CPlayer& player = *g_Players[slot];
            AppendPairing(engineLine, slot, player.GetOpponent(r), player.GetColor(r));
            AppendPairing(fileLine, slot, saved[slot].opponent, saved[slot].color);
        }
        out << "QVT: " << engineLine.str() << '\n' << "TRF: " << fileLine.str() << '\n';
    }
    out << trfPath << ": Round " << round << ": " << (marked.empty() ? "OK" : "DIFFERENT") << std::endl;

    ClearRound(r, saved, false);
    --g_RoundsPaired;
}

}  // namespace

bool CTournament::ValidatePairings(const std::string& trfPath, const std::string& outPath, int algorithm, bool baku,
                                   int scoring, int pab, bool keep)
{
    const CKeepFilesScope keepFiles(*this, keep);

    std::ofstream outFile;
    if (outPath != "-") {
        outFile.open(outPath, std::ios::binary | std::ios::trunc);
        if (!outFile)
            return false;
    }
    std::ostream& out = outPath == "-" ? std::cout : outFile;

    std::string text;
    if (!ReadWholeFile(trfPath, text))
        return false;
    // Written by the import only on success: a failed import must match no combination.
    bool flags[4] = {false, false, false, false};
    bool xxaSeen = false;
    const bool imported = ImportTrf(text, flags, xxaSeen);

    scoring = ScoringOrAny(scoring);
    pab = PabOrAny(pab);
    if (!SettleScoring(flags, scoring, pab)) {
        TellConsoleAndLog(out, "No matching score system/PAB score found. Set BOTH parameters to continue validating.");
        return false;
    }
    m_ScoringSystem = scoring;
    m_PabScore = pab;

    for (int r = 0; r < g_RoundCount && r < MAX_ROUNDS; ++r)
        AssignTableNumbers(r);
    SetByePoints(m_PabScore);
    FillSortArrays(g_CurrentRound);

    if (!imported || g_PlayerCount == 0) {
        TellConsoleAndLog(out, "No players found, probably problem reading TRF. All rounds DIFFERENT.");
        return false;
    }

    SetPairingAlgorithm(algorithm);
    m_BakuAcceleration = 0;
    if (baku) {
        if (g_RoundCount > 8) {
            m_BakuAcceleration = 1;
            SetBakuBoundary(*this);
        } else {
            std::cout << "Baku Acceleration requires at least 9 rounds, ignoring\n" << std::flush;
        }
    }

    std::vector<sSavedGame> saved(static_cast<std::size_t>(g_PlayerCount) + 1);
    for (int round = std::min<int>(g_RoundCount, MAX_ROUNDS); round >= 1; --round)
        ValidateRound(*this, round, trfPath, out, saved);

    m_pBakuSplitPlayer.reset();
    // A log that could not be written whole is no completed check.
    out.flush();
    return !out.fail();
}
