#pragma once
// One participant (in a team tournament one team) with its whole round history.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tournament/codes.h"
#include "tournament/date.h"

class CTournament;

class CPlayer {
public:
    CPlayer(int index, CTournament* tournament);
    // The marker record of the accelerated top group: absent in every round, never paired.
    CPlayer(int index, CTournament* tournament, int rating, int title, std::string_view name);

    void Init(int index);

    // Identity.
    const char* GetName() const { return m_Name; }
    void SetName(std::string_view name);
    int GetRating() const { return m_Rating; }
    void SetRating(int rating) { m_Rating = rating; }
    bool IsRatingNonFide() const { return m_NonFide != 0; }
    void SetRatingNonFide(bool nonFide) { m_NonFide = nonFide ? 1 : 0; }
    int GetTitle() const { return m_Title; }
    void SetTitle(int title) { m_Title = title; }
    const char* GetFederation() const { return m_Fed; }
    void SetFederation(std::string_view federation);
    const char* GetId() const { return m_Id; }
    // Keeps the first word of the id, cut to 9 characters, right-aligned.
    void SetId(std::string_view id);
    // The word SetId keeps of the id, without the blanks around it.
    static std::string_view IdAsStored(std::string_view id);
    int GetPairingNumber() const { return m_PairingNo; }
    void SetPairingNumber(int number) { m_PairingNo = number; }
    int GetListPosition() const { return m_ListPos; }
    void SetListPosition(int position) { m_ListPos = position; }
    int GetInitialColor() const { return m_InitialColor; }
    void SetInitialColor(int color) { m_InitialColor = color; }
    CTournament* GetTournament() const { return m_pTournament; }
    void SetTournament(CTournament* tournament) { m_pTournament = tournament; }
    char GetSex() const { return m_Sex; }
    void SetSex(char sex);
    bool IsFemale() const { return m_Sex == SEX_FEMALE; }
    bool IsNonBinary() const { return m_Sex == SEX_NONBINARY; }
    const char* GetFlags() const { return m_Flags; }
    void SetFlags(std::string_view flags);
    int GetIndex() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }

    // Per round; r is a round index 0..63 (0..64 for the ranks).
    bool IsAbsent(int r) const { return m_Absent[r] != 0; }
    void SetAbsent(int r, bool absent) { m_Absent[r] = absent ? 1 : 0; }
    bool IsPairable(int r) const { return m_Pairable[r] != 0; }
    void SetPairable(int r, bool pairable) { m_Pairable[r] = pairable ? 1 : 0; }
    bool IsWithdrawn() const { return m_Withdrawn != 0; }
    void SetWithdrawn(int flag) { m_Withdrawn = flag != 0 ? 1 : 0; }
    int GetTable(int r) const { return m_Table[r]; }
    void SetTable(int r, int table) { m_Table[r] = table; }
    int GetColor(int r) const { return m_Color[r]; }
    void SetColor(int r, int color) { m_Color[r] = color; }
    int GetFloat(int r) const { return m_Float[r]; }
    void SetFloat(int r, int floatCode) { m_Float[r] = floatCode; }
    int GetGameType(int r) const { return m_GameType[r]; }
    void SetGameType(int r, int type);
    int GetResultCode(int r) const { return m_Result[r]; }
    int GetResult(int r) const;
    void SetResult(int r, int resultByte, int type, bool mirror);
    CPlayer* GetOpponent(int r) const;
    int GetOpponentIndex(int r) const { return m_Opponent[r]; }
    void SetOpponent(int r, const CPlayer* opponent);
    int GetRank(int r) const { return m_Rank[r]; }
    void SetRank(int r, int rank) { m_Rank[r] = rank; }

    // Letters of the tournament file and reports.
    static char ColorChar(int color);
    static char FloatChar(int floatCode);
    static char GameTypeChar(int type);

    // State of a round.
    bool IsUnavailable(int r) const;
    bool CanBePaired(int r) const;
    bool IsUnpaired(int r) const;
    bool HasPairingAllocatedBye(int r) const;
    bool IsFinished(int r) const;
    bool IsScored(int r) const;
    bool HasRealGame(int r) const;
    bool IsUnplayedRound(int r) const;
    bool IsGamePending(int r) const;
    int RealGameCount() const;

    // Colours, in the current round.
    int ColorDifference(int n) const;
    int ColorPreference() const;
    int AllocateColor(const CPlayer& opponent, int* reason) const;

    // Pairing.
    int PairWith(CPlayer& opponent);
    void PairBoth(int r, int color, CPlayer& opponent);
    void PairOneSide(int r, int color, const CPlayer& opponent);
    void ClearPairing(int r);
    bool CanPairWith(const CPlayer& other) const;
    bool CanPairIgnoringColors(const CPlayer& other, bool force) const;
    // Pairing-allocated byes and forfeit wins among the first n rounds.
    int PairingAllocatedByeCount(int n) const;
    bool MayGetPairingAllocatedBye(int n) const;
    int FloatRoundBefore(int r) const;
    int FloatTwoRoundsBefore(int r) const;
    bool NoDownfloatPrevRound() const;
    bool NoUpfloatPrevRound() const;
    bool NoDownfloatTwoRoundsBack() const;
    bool NoUpfloatTwoRoundsBack() const;
    // More than half the possible points after r rounds, counted on the 1-1/2-0 scale,
    // and r is the last round: the player may then break colour rules.
    bool IsTopscorerInLastRound(int r) const;
    bool RanksBefore(const CPlayer& other) const;
    int TitleOrder() const;
    // The pairing log's marks of the pair this white player leads in g_CurrentRound.
    void WritePairingLogMarks() const;

    // Scores in half-points of the tournament's scale (team tournaments: match points).
    // GetPointsEx with this flag counts on the 1-1/2-0 scale whatever the scoring system.
    static constexpr int POINTS_ON_HALF_SCALE = 16;
    int CalcRating() const;
    int GetPointsEx(int r, int flags) const;
    int GetPoints(int r) const { return GetPointsEx(r, 0); }
    int Score(int n) const;
    int ResultSum(int n) const;
    int BoardPoints(int n) const;
    int VirtualOpponentScore(int n) const { return Score(n); }
    int ScoreForBuchholz(int n) const;
    int Buchholz(int n) const;
    int SonnebornBerger(int n) const;
    int ProgressiveScore(int n) const;

    // Tie-breaks over the rounds before the current round.
    int AverageRatingCut() const;  // tenths of a rating point
    int ColorBalance() const;
    int BuchholzCut() const;
    int MutualScore() const;  // -1 when not at the top score

    // Rating figures over the rounds before the current round, in rating points.
    // Flags of CollectOpponentRatings:
    static constexpr int COLLECT_RAW_RATING = 1;     // count non-FIDE ratings too
    static constexpr int COLLECT_NO_CAP = 2;         // no clamp to the own rating +-400
    static constexpr int COLLECT_SKIP_UNRATED = 4;   // else unrated opponents count at a floor
    void CollectOpponentRatings(int& points, int& ratingSum, int& games, int floor, int flags) const;
    // Points in half-points of results 0, 1, 2.
    static int PerformanceRating(int games, int ratingSum, int points);
    int Tpr() const;
    int TprMixed() const;
    int AverageOpponentRating() const;
    int AverageOpponentRatingForNorm(int floor) const;
    int NormPerformance(int floor) const;
    // Half-points needed for the target performance; 0 without games, -1 when out of reach.
    int PointsForPerformance(int target, int floor) const;
    CPlayer* LowestRatedOpponent() const;
    int AchievedNorm() const;
    // N and W (half-points) of the FIDE rating report over the first n rounds.
    int RatedGameCount(int n) const;
    int RatedGamePoints(int n) const;
    // W - We in hundredths of a point.
    int RatingChange(int r) const;
    int TotalRatingChange() const;

    // Lines of the text reports, appended to the report buffer (defined in reports/).
    void WriteRatingResultLine() const;
    void WriteTournamentResultLine() const;
    void WriteRankingLine() const;
    void WriteRankingGamesLine() const;
    // order holds the list positions of the players in ranking order; the columns
    // are its first 24 (wide: 48) players.
    void WriteCrossTableLine(std::span<const int> order) const;
    void WriteCrossTableLineWide(std::span<const int> order) const;
    // Rounds 1 to the shown round, and the shown round itself when asked for.
    void WritePlayerCard(bool includeCurrentRound) const;

    // The absent rounds as "1,3,5-7"; always returns 1.
    int GetAbsentRoundsText(std::string& out) const;

    // Tournament file lines. The player line carries the round blocks of g_RoundCount rounds;
    // each writer appends its line with the line end and returns the bytes appended.
    std::size_t WriteFileLine(std::string& out) const;
    // Decodes the player line at the start of text with the global round counts and team mode
    // in force; list position and score columns are not read. Opponents are taken from players
    // in list order, none when the number is out of range or names this record. A short line
    // reads as if padded with blanks. Returns the bytes used, line end included.
    std::size_t ReadFileLine(std::string_view text, std::span<CPlayer* const> players);
    // Sex, birth date, absent rounds and rating-list flags.
    std::size_t WriteAdditionalFileLine(std::string& out) const;
    void ReadAdditionalFileLine(std::string_view line);

    // Fields that the tournament file, the player dialog and the list columns use directly.
    CDate m_BirthDate;

private:
    // Value of a counting round for the Buchholz family.
    int BuchholzRoundValue(int round, int n) const;
    int ColorRankDecision(const CPlayer& opponent, int sign) const;
    // The opponent of an over-the-board game in round r, or null.
    CPlayer* RealGameOpponent(int r) const;
    // A game whose opponent's rating counts in rating figures.
    bool IsRatedGame(int r) const;

    char m_Name[28] = {};
    int32_t m_Rating = 0;
    int32_t m_NonFide = 0;
    int32_t m_Title = TITLE_NONE;
    char m_Fed[4] = {};
    char m_Id[10] = {};
    int32_t m_PairingNo = 0;
    int32_t m_ListPos = 0;
    int32_t m_InitialColor = COLOR_WHITE;
    CTournament* m_pTournament = nullptr;

public:
    char m_Sex = 0;
    char m_Flags[16] = {};

private:
    // One entry past the last round: with every round paired, the round shown is the one
    // after them, and what is read there is an unplayed round.
    static constexpr int ROUND_SLOTS = MAX_ROUNDS + 1;
    uint8_t m_Absent[ROUND_SLOTS] = {};
    uint8_t m_Pairable[ROUND_SLOTS] = {};
    uint8_t m_Withdrawn = 0;
    int32_t m_Table[ROUND_SLOTS] = {};
    int32_t m_Color[ROUND_SLOTS] = {};
    int32_t m_Float[ROUND_SLOTS] = {};
    int8_t m_GameType[ROUND_SLOTS] = {};
    int8_t m_Result[ROUND_SLOTS] = {};
    int32_t m_Opponent[ROUND_SLOTS] = {};
    int32_t m_Rank[MAX_ROUNDS + 1] = {};
    int32_t m_Index = 0;
};
