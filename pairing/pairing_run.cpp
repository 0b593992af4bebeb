#include <memory>
#include <string>

#include "pairing/bbp_pairings_runner.h"
#include "pairing/engine_result.h"
#include "pairing/explain_log.h"
#include "pairing/javafo_runner.h"
#include "pairing/pairing_watch.h"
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

// Why the outside engines failed in the pairing run under way; empty outside a run.
sEngineFailure g_BbpPairingsFailure;
sEngineFailure g_JaVaFoFailure;

// " sentence", or nothing for an empty one.
std::string Sentence(const std::string& text)
{
    return text.empty() ? text : " " + text;
}

// The desktop form ends the sentence after the fallback name, adds what is known of the
// cause and the request; the console form is the sentence up to the fallback name alone.
void ShowFallback(const char* lead, const char* fallback, const std::string& detail, const std::string& request)
{
    std::string message = std::string(lead) + fallback;
    if (!platform::IsConsoleMode())
        message += "." + Sentence(detail) + request;
    platform::ShowMessage(message);
}

void ReportFailure(const sEngineWording& wording, const sEngineFailure& failure, int code, const char* fallback)
{
    switch (code) {
    case ENGINE_OK:
        return;
    case ENGINE_PARSE_ERROR:
        ShowFallback(wording.parseError, fallback, failure.cause, ReportRequest());
        return;
    case ENGINE_NOT_FOUND:
        // The sentence names the missing program already; where it was looked for is new.
        ShowFallback(wording.notFound, fallback, failure.search, {});
        return;
    case ENGINE_TEMPFILE_ERROR:
        ShowFallback("Error reading or writing temporary files, falling back to ", fallback, failure.cause,
                     DiskSpaceRequest());
        return;
    default:
        ShowFallback("Unknown error, falling back to ", fallback, failure.cause, ReportRequest());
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
    const std::string detail = Sentence(g_BbpPairingsFailure.cause) + Sentence(g_BbpPairingsFailure.search);
    ShowStop("bbpPairings could not produce a pairing and no fallback is allowed in strict FIDE compliance mode.",
             detail + ReportRequest());
}

}  // namespace

void CTournament::ReportBbpPairingsFailure(int code, const char* fallback) const
{
    ReportFailure(kBbpPairingsWording, g_BbpPairingsFailure, code, fallback);
}

void CTournament::ReportJaVaFoFailure(int code, const char* fallback) const
{
    ReportFailure(kJaVaFoWording, g_JaVaFoFailure, code, fallback);
}

int CTournament::RunBbpPairings()
{
    g_BbpPairingsFailure = {};
    if (!HasPlayersToPair(g_CurrentRound))
        return ENGINE_OK;
    CBbpPairingsRunner runner(*this);
    const int result = runner.Run(g_CurrentRound, m_KeepPairingFiles != 0);
    g_BbpPairingsFailure = runner.Failure();
    return result;
}

int CTournament::RunJaVaFo()
{
    g_JaVaFoFailure = {};
    if (!HasPlayersToPair(g_CurrentRound))
        return ENGINE_OK;
    CJaVaFoRunner runner(*this);
    const int result = runner.Run(g_CurrentRound, m_KeepPairingFiles != 0);
    g_JaVaFoFailure = runner.Failure();
    return result;
}

namespace {

// The engine choice with its fallbacks and their messages, over the current round.
int RunChosenEngines(CTournament& t)
{
    const int present = CountPresentPlayers();
    ExplainStartOfPairing();
    t.FillSortArrays(g_CurrentRound);

    if (g_BuchholzSystem)
        return t.MakeBuchholzPairing();
    if (t.m_PairingAlgorithm == PAIRINGALGO_WEIGHTED_MATCHING)
        return t.MakeOwnPairing();
    if (t.m_PairingAlgorithm != PAIRINGALGO_JAVAFO && t.m_PairingAlgorithm != PAIRINGALGO_BBPPAIRINGS)
        return 0;

    if (g_CurrentRound == 0 && t.m_BakuAcceleration && !t.m_pBakuSplitPlayer) {
        if (const CPlayer* boundary = BakuBoundaryPlayer(present))
            t.m_pBakuSplitPlayer = std::make_unique<CPlayer>(-1, &t, boundary->GetRating(), boundary->GetTitle(),
                                                             boundary->GetName());
    }
    if (present == 0)
        return 0;

    int result = ENGINE_OK;
    if (t.m_PairingAlgorithm == PAIRINGALGO_JAVAFO) {
        result = t.RunJaVaFo();
        if (result != ENGINE_OK) {
            t.ReportJaVaFoFailure(result, "bbpPairings");
            result = t.RunBbpPairings();
            // Strict mode has no own-engine fallback: say so instead of promising one.
            if (result != ENGINE_OK && t.m_StrictFide)
                ShowStrictStop();
            else if (result != ENGINE_OK)
                t.ReportBbpPairingsFailure(result, "old pairing algorithm");
        }
    } else {
        result = t.RunBbpPairings();
        if (result != ENGINE_OK) {
            if (t.m_StrictFide) {
                ShowStrictStop();
            } else {
                t.ReportBbpPairingsFailure(result, "JaVaFo");
                result = t.RunJaVaFo();
                if (result != ENGINE_OK)
                    t.ReportJaVaFoFailure(result, "old pairing algorithm");
            }
        }
    }

    if (result == ENGINE_OK)
        return 1;
    if (t.m_StrictFide)
        return 0;
    if (t.m_BakuAcceleration && g_CurrentRound < 7) {
        ShowStop("No fallback possible with Baku Acceleration enabled.", {});
        return 0;
    }
    const int chosen = t.m_PairingAlgorithm;
    t.SetPairingAlgorithm(PAIRINGALGO_WEIGHTED_MATCHING);
    const int paired = t.MakeOwnPairing();
    t.SetPairingAlgorithm(chosen);
    return paired;
}

}  // namespace

int CTournament::MakePairing()
{
    const CPairingWatch watch(g_CurrentRound);
    const bool counted = g_CurrentRound >= g_RoundsPaired;
    if (counted)
        ++g_RoundsPaired;
    const int result = RunChosenEngines(*this);
    // The causes belong to the messages of this run only.
    g_BbpPairingsFailure = {};
    g_JaVaFoFailure = {};
    // A round that the run left unpaired is not counted either.
    if (counted && !watch.RoundWasPaired())
        --g_RoundsPaired;
    return result;
}
