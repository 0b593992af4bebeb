#pragma once
// The one tournament of the program: header texts, options, dates and the pool of
// player records that the global state points into.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tournament/codes.h"
#include "tournament/date.h"
#include "tournament/globals.h"
#include "tournament/pairing_progress.h"
#include "tournament/player.h"

class CTournament {
public:
    CTournament();
    ~CTournament();
    CTournament(const CTournament&) = delete;
    CTournament& operator=(const CTournament&) = delete;

    void Reset();

    const char* GetName() const { return m_Name; }
    int GetPairingAlgorithm() const { return m_PairingAlgorithm; }
    void SetPairingAlgorithm(int code);
    void SetByePoints(int points);

    // Round dates by 0-based round index; a negative index does nothing.
    bool SetRoundDate(int r, int year, int month, int day);
    bool SetRoundDateValue(int r, const CDate& date);
    void ClearRoundDate(int r);
    CDate GetRoundDate(int r) const;
    bool HasRoundDate(int r) const;
    std::string FormatRoundDate(int r, const char* pattern) const;

    CPlayer* FindTableOpponent(const CPlayer* player, int r) const;
    // The 1-based slot of the player whose pairing number + 1 is n; 0 when none.
    int IndexFromPairingNumber(int n) const;
    bool HasPlayersToPair(int r) const;
    bool IsForbiddenPair(const CPlayer& a, const CPlayer& b) const;
    bool IsLastBoardUsedInRound(int r) const;
    bool IsLastBoardUsed() const;
    bool IsRoundRobin() const;
    int CountMissingResults(int r) const;

    // Report kind 10: the pairs of g_CurrentRound, each with the pairing criteria it breaks.
    void WritePairingLog() const;
    // Re-pairs every round of a TRF file from the last one down with the given engine and
    // logs per round whether the file's pairing comes out again. Scoring -1 and PAB -1
    // take the values that the file's points fit. False when the check could not run.
    bool ValidatePairings(const std::string& trfPath, const std::string& outPath, int algorithm, bool baku,
                          int scoring, int pab, bool keep);

    // Standings and table numbers.
    void FillSortArrays(int r) const;
    void FillRankingArrays() const;
    // Stores every player's rank after k rounds, for k = r .. g_RoundCount.
    void ComputeRanks(int r);
    // The 0-based positions of the players in use in standings order.
    std::vector<int> SortByRanking() const;
    // The players in use by rating, title and name.
    std::vector<CPlayer*> SortByRating() const;
    // Numbers the boards of round r from m_FirstTable; unpaired players get table 0.
    void AssignTableNumbers(int r);
    // The title code of a typed abbreviation such as "gm" or "Wim".
    static int ParseTitle(std::string_view text);

    // Pairing run: pairs g_CurrentRound with the chosen engine and its fallbacks
    // (pairing/pairing_run.cpp). Non-zero when an engine paired the round; a round that
    // the run leaves unpaired is not counted in g_RoundsPaired.
    int MakePairing();
    // Outside engines: an EngineResult code (pairing/engine_result.h).
    int RunBbpPairings();
    int RunJaVaFo();
    void ReportBbpPairingsFailure(int code, const char* fallback) const;
    void ReportJaVaFoFailure(int code, const char* fallback) const;

    // Tournament file (".qvt"), written and read as one text.
    std::string WriteTournamentFile() const;
    // Fills the freshly reset tournament from the text; returns where reading stopped. A file
    // whose counts break the limits is refused with a message and changes nothing (returns 0).
    std::size_t ReadTournamentFile(std::string_view text);
    // The layers after the basic part, from position on; returns where reading stopped.
    std::size_t ReadAdditionalData(std::string_view text, std::size_t position);
    // The line at position without its line end, however long; position moves past the line
    // end and any CR and LF that follow.
    static std::string_view ReadLine(std::string_view text, std::size_t& position);

    // FIDE TRF. ImportTrf reads a file into the freshly reset tournament; on success it
    // hands out which of the four scoring and bye combinations the file's points fit
    // (1-1/2-0 bye win, 1-1/2-0 bye draw, 3-1-0 bye win, 3-1-0 bye draw) and whether it
    // holds an XXA record; on failure it has shown its message and reset the tournament.
    // Notes on what was kept only in part (names cut to fit) go to notes when given.
    // WriteTrf writes rounds first..last-1 in the report form, or the input of an
    // outside engine for pairing round last.
    bool ImportTrf(std::string_view text, bool (&flags)[4], bool& xxaSeen,
                   std::vector<std::string>* notes = nullptr);
    void WriteTrf(std::string& out, int first, int last, bool engineForm, bool oldLetters) const;

    // Text reports, written into the report buffer (defined in reports/).
    // Kinds 0, 1, 3, 4, 5 and 6: the standings tables and the two cross tables.
    void WriteRankingReport(int kind) const;
    // The rank column and the ranking lines of kinds 3 and 4.
    void WriteRankingBody(int kind) const;
    // Kind 13; the closing score of the last group only when asked for with 13.
    void WriteShortRanking(int kind) const;
    // The round shown has been paired: at least one player has an opponent in it.
    bool IsCurrentRoundPaired() const;
    void WritePairingList() const;
    void WritePairingLine(int table) const;
    void WritePairingLegend() const;
    void WriteBoardList() const;
    void WriteIt3Report() const;
    // startRound is a 0-based round index; oldTrf06 writes the old result letters.
    void WriteFideRatingReport(int startRound, bool oldTrf06) const;

    // Own pairing engines, defined in the pairing library. They pair g_CurrentRound and
    // expect FillSortArrays(g_CurrentRound) to have run.
    void PrepareBracketLevel(int level);
    int MakePairingAt(int level);
    int ResetBracketLevel(int level);
    int MakeOwnPairing();
    int MakeBuchholzPairing();
    void PairRoundRobinRound(int round);
    bool PairFirstRoundBuchholz();
    bool PairFirstRoundSearch(int start, int scheme, int left, bool byeNeeded);

    sPairingProgress m_Progress;
    char m_Name[64] = {};
    char m_ChiefArbiter[64] = {};
    char m_DeputyArbiters[256] = {};
    char m_City[64] = {};
    char m_Federation[64] = {};
    char m_WebPath[260] = {};
    char m_WebCss[260] = {};
    char m_WebLanguage[80] = {};
    int32_t m_WebStartPage = 0;
    int32_t m_DoubleRounded = 0;
    int32_t m_KeepPairingFiles = 0;
    int32_t m_ScoringSystem = SCORING_1_HALF_0;
    int32_t m_BakuAcceleration = 0;
    std::unique_ptr<CPlayer> m_pBakuSplitPlayer;
    int32_t m_StrictFide = 1;
    int32_t m_WebFlags = 1;
    int32_t m_WebPlayerFlags = 1;
    int32_t m_WebFederation = 1;
    int32_t m_WebFemales = 1;
    int32_t m_WebFloats = 1;
    int32_t m_WebCrossTable = 1;
    int32_t m_WebLinkId = 0;
    int32_t m_WebPicture = 0;
    int32_t m_WebPgn = 1;
    int32_t m_WebAbsent = 1;
    int32_t m_WebCrossTableSize = 0;
    CDate m_StartDate;
    CDate m_EndDate;
    std::vector<CDate> m_RoundDates;
    char m_TimeControl[128] = {};
    char m_TablePrefix[5] = {};
    int32_t m_FirstTable = 1;
    int32_t m_ForbiddenPairs[MAX_FORBIDDEN_PAIRS][2] = {};
    int32_t m_PairingAlgorithm = PAIRINGALGO_BBPPAIRINGS;
    int32_t m_FirstColor = FIRST_COLOR_RANDOM;
    int32_t m_FirstRoundScheme = 0;
    int32_t m_PabScore = PAB_SCORE_WIN;

private:
    // Grows the round dates to hold index r; false for a negative index or one past the limit.
    bool EnsureRoundDate(int r);
    // The sort values shared by standings and pairing: everything but bye eligibility.
    void FillStandingValues(int r) const;

    std::vector<CPlayer> m_PlayerPool;
};
