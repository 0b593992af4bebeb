/*
 * Pairs the current round with the algorithm the tournament has chosen and falls back to others
 * when an outside engine fails. MakePairing decides the order: JaVaFo and bbpPairings stand in for
 * each other, then the own engine takes over, unless strict mode or Baku acceleration forbids it.
 * Failures are turned into messages that name the next engine, worded for the console or the
 * desktop. The round, the player array and the count of paired rounds are globals, so they must be
 * set up before MakePairing is called.
 */
#include <memory>
#include <string>

#include "pairing/bbp_pairings_runner.h"
#include "pairing/engine_result.h"
#include "pairing/explain_log.h"
#include "pairing/javafo_runner.h"
#include "platform/messages.h"
#include "tournament/program_settings.h"
#include "tournament/tournament.h"

namespace {

// The opening words of the failure messages that differ between the two engines.
struct sEngineWording {
    // Both texts stop just before the name of the fallback, which ShowFallback appends.
    const char* parseError;
    const char* notFound;
};

constexpr sEngineWording kBbpPairingsWording{
    "Can't parse bbpPairings results, falling back to ",
    "bbpPairings.exe not found, falling back to ",
};
constexpr sEngineWording kJaVaFoWording{
    "Can't parse JaVaFo results, falling back to ",
    "Java or JAR not found, falling back to ",
};

std::string ReportRequest()
{
    return " Please report this using the form on " + g_ProgramSettings.m_SupportFormUrl + " .";
}

std::string DiskSpaceRequest()
{
    return " If you checked that you are not out of disk space, please report this using the form on " +
           g_ProgramSettings.m_SupportFormUrl + " .";
}

// The desktop form ends the sentence after the fallback name and adds the request;
// the console form is the sentence up to the fallback name alone.
void ShowFallback(const char* lead, const char* fallback, const std::string& request)
{
    std::string message = std::string(lead) + fallback;
    // A missing engine passes an empty request, so its desktop message ends with the full stop
    // after the fallback name.
    if (!platform::IsConsoleMode())
        message += "." + request;
    platform::ShowMessage(message);
}

void ReportFailure(const sEngineWording& wording, int code, const char* fallback)
{
    switch (code) {
    case ENGINE_OK:
        return;
    case ENGINE_PARSE_ERROR:
        ShowFallback(wording.parseError, fallback, ReportRequest());
        return;
    case ENGINE_NOT_FOUND:
        ShowFallback(wording.notFound, fallback, {});
        return;
    case ENGINE_TEMPFILE_ERROR:
        ShowFallback("Error reading or writing temporary files, falling back to ", fallback, DiskSpaceRequest());
        return;
    default:
        ShowFallback("Unknown error, falling back to ", fallback, ReportRequest());
    }
}

// A message that ends the run, with a stop icon; the console form is the sentence alone.
void ShowStop(const std::string& sentence, const std::string& request)
{
    platform::ShowMessage(platform::IsConsoleMode() ? sentence : sentence + request, platform::MessageIcon::Error);
}

int CountPresentPlayers()
{
    int present = 0;
    // Players are held in slots 1 to g_PlayerCount; slot 0 is not read.
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->CanBePaired(g_CurrentRound))
            ++present;
    return present;
}

// The present player that closes the accelerated top group in round 1: the g-th present
// player in array order, g being half of present rounded up to a multiple of four.
const CPlayer* BakuBoundaryPlayer(int present)
{
    // Ten present give 2 * (13 / 4) = 6 in whole numbers. One present gives 2, which is cut to 1,
    // and none gives 0 and so no boundary player.
    int g = 2 * ((present + 3) / 4);
    if (g > present)
        g = present;
    if (g < 1)
        return nullptr;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->CanBePaired(g_CurrentRound) && --g == 0)
            return g_Players[slot];
    return nullptr;
}

void ShowStrictStop()
{
    ShowStop("bbpPairings could not produce a pairing and no fallback is allowed in strict FIDE compliance mode.",
             ReportRequest());
}

}  // namespace

void CTournament::ReportBbpPairingsFailure(int code, const char* fallback) const
{
    ReportFailure(kBbpPairingsWording, code, fallback);
}

void CTournament::ReportJaVaFoFailure(int code, const char* fallback) const
{
    ReportFailure(kJaVaFoWording, code, fallback);
}

int CTournament::RunBbpPairings()
{
    // With nobody to pair the round counts as done, and no engine is looked for or started.
    if (!HasPlayersToPair(g_CurrentRound))
        return ENGINE_OK;
    CBbpPairingsRunner runner(*this);
    return runner.Run(g_CurrentRound, m_KeepPairingFiles != 0);
}

int CTournament::RunJaVaFo()
{
    if (!HasPlayersToPair(g_CurrentRound))
        return ENGINE_OK;
    CJaVaFoRunner runner(*this);
    return runner.Run(g_CurrentRound, m_KeepPairingFiles != 0);
}

int CTournament::MakePairing()
{
    const int present = CountPresentPlayers();
    ExplainStartOfPairing();
    // Pairing round index 3 with three rounds paired raises the count to 4; pairing an earlier
    // round again leaves it alone. The count goes up before the outcome is known.
    if (g_CurrentRound >= g_RoundsPaired)
        ++g_RoundsPaired;
    FillSortArrays(g_CurrentRound);

    // This setting outranks m_PairingAlgorithm, so the outside engines are not reached under it.
    if (g_BuchholzSystem)
        return MakeBuchholzPairing();
    if (m_PairingAlgorithm == PAIRINGALGO_WEIGHTED_MATCHING)
        return MakeOwnPairing();
    if (m_PairingAlgorithm != PAIRINGALGO_JAVAFO && m_PairingAlgorithm != PAIRINGALGO_BBPPAIRINGS)
        return 0;

    // Done before an engine runs, and only once: a split player already there is kept. It is a
    // separate player with number -1 and the boundary player's rating, title and name, so it does
    // not depend on that player staying in the array.
    if (g_CurrentRound == 0 && m_BakuAcceleration && !m_pBakuSplitPlayer) {
        if (const CPlayer* boundary = BakuBoundaryPlayer(present))
            m_pBakuSplitPlayer = std::make_unique<CPlayer>(-1, this, boundary->GetRating(), boundary->GetTitle(),
                                                           boundary->GetName());
    }
    // Returns 0 although RunJaVaFo and RunBbpPairings would report ENGINE_OK for an empty round,
    // which would come out as 1.
    if (present == 0)
        return 0;

    int result = ENGINE_OK;
    if (m_PairingAlgorithm == PAIRINGALGO_JAVAFO) {
        result = RunJaVaFo();
        if (result != ENGINE_OK) {
            ReportJaVaFoFailure(result, "bbpPairings");
            // Strict mode allows this switch too; it rules out only the own engine that would come
            // next.
            result = RunBbpPairings();
            // Strict mode has no own-engine fallback: say so instead of promising one.
            if (result != ENGINE_OK && m_StrictFide)
                ShowStrictStop();
            else if (result != ENGINE_OK)
                ReportBbpPairingsFailure(result, "old pairing algorithm");
        }
    } else {
        result = RunBbpPairings();
        if (result != ENGINE_OK) {
            // Strict mode does not try JaVaFo after bbpPairings, so the run stops here with result
            // still a failure.
            if (m_StrictFide) {
                ShowStrictStop();
            } else {
                ReportBbpPairingsFailure(result, "JaVaFo");
                result = RunJaVaFo();
                if (result != ENGINE_OK)
                    ReportJaVaFoFailure(result, "old pairing algorithm");
            }
        }
    }

    // From here on the return value is 1 for a pairing and 0 for none, not an engine code.
    if (result == ENGINE_OK)
        return 1;
    if (m_StrictFide)
        return 0;
    // The round index counts from 0, so rounds 1 to 7 are refused here, and from round 8 on the
    // own engine may step in.
    if (m_BakuAcceleration && g_CurrentRound < 7) {
        ShowStop("No fallback possible with Baku Acceleration enabled.", {});
        return 0;
    }
    // The own engine runs with its algorithm set as the current one; the user's choice is put back
    // afterwards, so the next round tries the outside engine first again.
    const int chosen = m_PairingAlgorithm;
    SetPairingAlgorithm(PAIRINGALGO_WEIGHTED_MATCHING);
    const int paired = MakeOwnPairing();
    SetPairingAlgorithm(chosen);
    return paired;
}
