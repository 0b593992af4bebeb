#pragma once
// The title-norm calculator: the figures the FIDE title regulations look at for one
// player and one norm, the rules they must meet, and the best norm a player reaches.
// A counted game is an over-the-board, rated-type game in a round before the round shown.
#include <bitset>
#include <cstdint>
#include <string>

#include "tournament/fide_tables.h"

class CPlayer;
class CTournament;

// Norms in the order of the title codes GM, IM, WGM, WIM.
enum NormTitle : int32_t {
    NORM_GM = 0,
    NORM_IM = 1,
    NORM_WGM = 2,
    NORM_WIM = 3,
};
extern const int32_t g_NormMinAvgRating[NORM_COUNT];

inline bool IsNormIndex(int norm)
{
    return norm >= 0 && norm < NORM_COUNT;
}

// A federation that names one: not empty, not blanks, not "???".
bool IsKnownFederation(const char* federation);

// The rules in the order they are checked and reported.
enum NormRule : int32_t {
    RULE_1_48,
    RULE_1_48A,
    RULE_1_22,
    RULE_1_41A,
    RULE_1_44,
    RULE_1_43,
    RULE_1_45A,
    RULE_1_45B,
    RULE_1_45C,
    RULE_1_45D,
    RULE_1_45E,
    RULE_GENDER,
    RULE_1_46D,
    NORM_RULE_COUNT,
};
using NormRuleSet = std::bitset<NORM_RULE_COUNT>;

const char* NormRuleText(NormRule rule);

// Rule 1.43e looks at the rated players of known federations other than the host's.
struct sForeignField {
    int ratedPlayers = 0;
    int titledPlayers = 0;  // GM, IM, WGM or WIM
    int federations = 0;
};
sForeignField CountForeignField(const CTournament& tournament);
bool Has143eException(const sForeignField& field);

struct sNormFigures {
    int norm = -1;  // the norm sought; -1 when none was computed

    int gmOpponents = 0;
    int imOpponents = 0;
    int wgmOpponents = 0;
    int wimOpponents = 0;
    int fmOpponents = 0;
    int wfmOpponents = 0;
    int titledOpponents = 0;  // the six titles above

    int ratingFloor = 0;
    int requiredTpr = 0;
    int minAverageRating = 0;

    std::string name;
    std::string federation;
    std::string hostFederation;
    std::string gender;  // "Female" or "Male"
    bool female = false;

    int games = 0;
    int points = 0;          // half-points
    int requiredPoints = 0;  // half-points; -1 when no score reaches the required TPR
    std::string achievedScore;
    std::string requiredScore;
    int achievedTpr = 0;
    int averageRating = 0;  // Rc

    int federationsInclPlayer = 0;
    int ratedOpponents = 0;
    int foreignPlayers = 0;
    int ownFederationOpponents = 0;
    int mostGamesOneFederation = 0;
    int fieldFederations = 0;  // known federations of the rated players of the tournament
    const CPlayer* lowestRatedOpponent = nullptr;

    sForeignField foreignField;
    bool exception143e = false;

    NormRuleSet failedRules;
    std::string remarks;
    bool valid = false;
};

// Every figure of the player for the norm, with the rules checked. A norm outside
// GM..WIM computes nothing: the figures stay empty and invalid.
sNormFigures ComputeNorm(const CTournament& tournament, const CPlayer& player, int norm);

NormRuleSet FailedNormRules(const sNormFigures& figures);
// Writes the texts of the failed rules, joined by "; ", and tells whether none failed.
bool CheckNormRules(std::string& remarks, const sNormFigures& figures);

// From the player's achieved norm on, the first valid norm the player may still reach.
// norm goes in as that norm and comes out as the norm tried last; status is "valid" or
// "invalid" for it when it lies below the player's own title, else empty. Returns the
// figures of the norm tried last.
sNormFigures EvaluateNormStatus(const CTournament& tournament, const CPlayer& player, int& norm, std::string& status);

// Figures the title view shows in red.
struct sNormWarnings {
    bool ratedOpponents = false;
    bool gmOpponents = false;
    bool imOpponents = false;
    bool wgmOpponents = false;
    bool wimOpponents = false;
    bool titledOpponents = false;
    bool games = false;
    bool titledForeigners = false;
    bool gender = false;
    bool achievedScore = false;
    bool foreignFederations = false;
    bool ratedForeigners = false;
};
sNormWarnings NormWarnings(const sNormFigures& figures);

// Half-points as "%d%s": whole points and ".5" or nothing.
std::string NormScoreText(int halfPoints);
