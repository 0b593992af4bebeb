/*
 * Gathers one player's figures for one title norm and tests them against a fixed list of rules.
 * ComputeNorm works in stages: it counts opponents and field, adds the limits and ratings for the
 * norm, and evaluates the rules last because they read the fields filled before.
 * EvaluateNormStatus repeats this for the following norms until one is valid or none is left to
 * try, and NormWarnings turns finished figures into display flags. Scores stay in half-points
 * throughout, and the field is read from the global player table, whose slots start at 1.
 */
#include "reports/title_norm.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string_view>

#include "reports/report_text.h"
#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/tournament.h"

// Indexed by norm, so the order must stay that of NormTitle.
const int32_t g_NormMinAvgRating[NORM_COUNT] = {2380, 2230, 2180, 2030};

namespace {

// Has143eException and NormWarnings share these three limits, so the flags shown agree with the
// exception granted.
constexpr int kExceptionTitledPlayers = 10;
constexpr int kExceptionRatedPlayers = 20;
constexpr int kExceptionFederations = 3;
constexpr int kFieldFederations = 3;
constexpr int kMinimumGames = 9;
constexpr int kMaximumTitleQuota = 3;

// Federations compared as text, without the blanks that pad a short code.
std::string FederationKey(const char* federation)
{
    // Without trimming, "GER" and "GER " would count as two federations in the sets and maps
    // below. A text of blanks alone becomes empty, which IsKnownFederation relies on.
    std::string_view text(federation);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

bool IsCountedGame(const CPlayer& player, int r)
{
    // The opponent check lets CountOpponents dereference the opponent of a counted game without
    // testing it again.
    return player.HasRealGame(r) && player.GetGameType(r) != GAME_UNRATED && player.GetOpponent(r) != nullptr;
}

void CountOpponentTitle(sNormFigures& figures, int title)
{
    switch (title) {
    case TITLE_GM:
        ++figures.gmOpponents;
        break;
    case TITLE_IM:
        ++figures.imOpponents;
        break;
    case TITLE_WGM:
        ++figures.wgmOpponents;
        break;
    case TITLE_WIM:
        ++figures.wimOpponents;
        break;
    case TITLE_FM:
        ++figures.fmOpponents;
        break;
    case TITLE_WFM:
        ++figures.wfmOpponents;
        break;
    default:
        // Returning here skips the total below, so other titles and untitled opponents do not
        // count as title-holders.
        return;
    }
    ++figures.titledOpponents;
}

int MostGamesAgainstOneFederation(const CPlayer& player)
{
    std::map<std::string, int> gamesByFederation;
    const int rounds = RoundsBeforeShown();
    for (int r = 0; r < rounds; ++r) {
        const CPlayer* const opponent = player.HasRealGame(r) ? player.GetOpponent(r) : nullptr;
        // Opponents of unknown federation are left out, so they cannot pile up as if they shared
        // one. The player's own federation is counted like the others.
        if (opponent != nullptr && IsKnownFederation(opponent->GetFederation()))
            ++gamesByFederation[FederationKey(opponent->GetFederation())];
    }
    int most = 0;
    for (const auto& [federation, games] : gamesByFederation)
        most = std::max(most, games);
    return most;
}

int FieldFederations()
{
    std::set<std::string> federations;
    for (int i = 1; i <= g_PlayerCount; ++i) {
        const CPlayer& player = *g_Players[i];
        // The whole field is looked at, not just the player's opponents, and a federation
        // represented only by unrated players does not count.
        if (player.CalcRating() != 0 && IsKnownFederation(player.GetFederation()))
            federations.insert(FederationKey(player.GetFederation()));
    }
    return static_cast<int>(federations.size());
}

void CountOpponents(sNormFigures& figures, const CPlayer& player)
{
    const std::string own = FederationKey(player.GetFederation());
    const bool ownKnown = IsKnownFederation(player.GetFederation());
    std::set<std::string> federations;
    // Adding the player's own federation first makes the final count include it even when no
    // opponent comes from there.
    if (ownKnown)
        federations.insert(own);
    const int rounds = RoundsBeforeShown();
    for (int r = 0; r < rounds; ++r) {
        if (!IsCountedGame(player, r))
            continue;
        const CPlayer& opponent = *player.GetOpponent(r);
        ++figures.games;
        figures.points += player.GetResult(r);
        CountOpponentTitle(figures, opponent.GetTitle());
        if (opponent.CalcRating() != 0)
            ++figures.ratedOpponents;
        // The game, its points and the title are already counted by now; an opponent of unknown
        // federation is merely neither foreign nor own.
        if (!IsKnownFederation(opponent.GetFederation()))
            continue;
        const std::string federation = FederationKey(opponent.GetFederation());
        federations.insert(federation);
        // When the player's own federation is unknown, opponents of known federations count as
        // foreign.
        if (ownKnown && federation == own)
            ++figures.ownFederationOpponents;
        else
            ++figures.foreignPlayers;
    }
    figures.federationsInclPlayer = static_cast<int>(federations.size());
}

}  // namespace

bool IsKnownFederation(const char* federation)
{
    const std::string key = FederationKey(federation);
    return !key.empty() && key != "???";
}

const char* NormRuleText(NormRule rule)
{
    // The texts are picked by rule number, so their order must follow NormRule; a rule inserted
    // there needs its text at the same place here.
    static const char* const texts[NORM_RULE_COUNT] = {
        "Rule 1.48 : TPR too low.",
        "Rule 1.48a : avg. rating(Ra) too low.",
        "Rule 1.22 : The minimum score is 35% for all titles.",
        "Rule 1.41a : Not enough games played.",
        "Rule 1.44 : A maximum of 60% may come from the applicant`s federation and a maximum of 66% from one "
        "federation.",
        "Rule 1.43 : At least two federations other than that of the title applicant must be included, except "
        "for1.43a-1.43e.",
        "Rule 1.45a : At least 50% of the opponents shall be FIDE title-holders, excluding CM, WCM",
        "Rule 1.45b : at least 1/3 with a minimum 3 of the opponents must be GMs.",
        "Rule 1.45c : at least 1/3 with a minimum 3 of the opponents must be IMs or GMs.",
        "Rule 1.45d : at least 1/3 with a minimum 3 of the opponents must be WGMs, IMs or GMs.",
        "Rule 1.45e : at least 1/3 with a minimum 3 of the opponents must be WGMs, WIMs, GMs or IMs.",
        "Wrong gender. Needs to be female.",
        "Rule 1.46d : Maximum 20% of the opponents shall be unrated.",
    };
    return rule >= 0 && rule < NORM_RULE_COUNT ? texts[rule] : "";
}

sForeignField CountForeignField(const CTournament& tournament)
{
    sForeignField field;
    std::set<std::string> federations;
    for (int i = 1; i <= g_PlayerCount; ++i) {
        const CPlayer& player = *g_Players[i];
        // Host players are recognised by the first three characters, so padding after a
        // three-letter code makes no difference.
        if (!IsKnownFederation(player.GetFederation()) || player.CalcRating() == 0 ||
            std::strncmp(player.GetFederation(), tournament.m_Federation, 3) == 0)
            continue;
        ++field.ratedPlayers;
        const int title = player.GetTitle();
        // The range test works because the codes from GM to WIM are consecutive; FM and WFM lie
        // above it and count as rated players only.
        if (title >= TITLE_GM && title <= TITLE_WIM)
            ++field.titledPlayers;
        federations.insert(FederationKey(player.GetFederation()));
    }
    field.federations = static_cast<int>(federations.size());
    return field;
}

bool Has143eException(const sForeignField& field)
{
    // All three limits must be met: 12 titled and 25 rated players from 2 federations give no
    // exception.
    return field.titledPlayers >= kExceptionTitledPlayers && field.ratedPlayers >= kExceptionRatedPlayers &&
           field.federations >= kExceptionFederations;
}

std::string NormScoreText(int halfPoints)
{
    // Unlike HalfSuffix this adds no blanks for whole points, so 12 gives "6" and 13 gives "6.5".
    return FormatText("%d%s", halfPoints / 2, halfPoints % 2 != 0 ? ".5" : "");
}

sNormFigures ComputeNorm(const CTournament& tournament, const CPlayer& player, int norm)
{
    sNormFigures figures;
    // Stops here because the norm indexes the limit tables below.
    if (!IsNormIndex(norm))
        return figures;
    figures.norm = norm;
    CountOpponents(figures, player);
    figures.mostGamesOneFederation = MostGamesAgainstOneFederation(player);
    figures.fieldFederations = FieldFederations();

    figures.lowestRatedOpponent = player.LowestRatedOpponent();
    figures.name = player.GetName();
    figures.federation = player.GetFederation();
    figures.hostFederation = tournament.m_Federation;
    figures.female = player.IsFemale();
    figures.gender = figures.female ? "Female" : "Male";
    figures.ratingFloor = g_NormRatingFloor[norm];
    figures.requiredTpr = g_NormRequiredTpr[norm];
    figures.minAverageRating = g_NormMinAvgRating[norm];
    // The rating floor has to be set before this call and the two other rating calculations that
    // take it.
    figures.achievedTpr = player.NormPerformance(figures.ratingFloor);
    figures.averageRating = player.AverageOpponentRatingForNorm(figures.ratingFloor);

    figures.requiredPoints = player.PointsForPerformance(figures.requiredTpr, figures.ratingFloor);
    figures.achievedScore = NormScoreText(figures.points);
    // No score can pass: show none rather than one that would.
    figures.requiredScore = figures.requiredPoints < 0 ? "-" : NormScoreText(figures.requiredPoints);

    // The exception must be known before the rules run, since it switches two of them off.
    figures.foreignField = CountForeignField(tournament);
    figures.exception143e = Has143eException(figures.foreignField);

    figures.failedRules = FailedNormRules(figures);
    // Derives the failed rules again from the same figures, so valid and remarks agree with
    // failedRules. The remarks are appended to, and start empty in fresh figures.
    figures.valid = CheckNormRules(figures.remarks, figures);
    return figures;
}

NormRuleSet FailedNormRules(const sNormFigures& f)
{
    NormRuleSet failed;
    if (!IsNormIndex(f.norm))
        return failed;
    // Without a game no score reaches any performance.
    failed[RULE_1_48] = f.games == 0 || f.requiredPoints < 0 || f.points < f.requiredPoints;
    failed[RULE_1_48A] = f.averageRating <= f.minAverageRating;
    // Tests 35% in whole numbers, with points in half-points: 9 games need 630, so 7 half-points
    // (700) pass and 6 (600) fail.
    failed[RULE_1_22] = f.points * 100 < f.games * 70;
    failed[RULE_1_41A] = f.games < kMinimumGames;
    // With the exception both federation rules stay unset and therefore count as met.
    if (!f.exception143e) {
        // In 9 games 4 foreign opponents pass (40 against 36) and 3 fail, while 6 games against
        // one federation pass (18 against 18) and 7 fail.
        failed[RULE_1_44] = f.foreignPlayers * 10 < f.games * 4 || f.mostGamesOneFederation * 3 > f.games * 2;
        failed[RULE_1_43] = f.fieldFederations < kFieldFederations;
    }
    // Half of the games is rounded up, so 9 games need 5 title-holders.
    failed[RULE_1_45A] = f.titledOpponents < (f.games + 1) / 2;
    const int quota = std::min(f.games / 3, kMaximumTitleQuota);
    // Higher titles count towards lower norms, so each sum below adds to the one before. The test
    // on the norm keeps the other norms' rules from failing.
    const int gmIm = f.gmOpponents + f.imOpponents;
    failed[RULE_1_45B] = f.norm == NORM_GM && f.gmOpponents < quota;
    failed[RULE_1_45C] = f.norm == NORM_IM && gmIm < quota;
    failed[RULE_1_45D] = f.norm == NORM_WGM && gmIm + f.wgmOpponents < quota;
    failed[RULE_1_45E] = f.norm == NORM_WIM && gmIm + f.wgmOpponents + f.wimOpponents < quota;
    // Women may seek the GM and IM norms as well, so just the two women's norms look at gender.
    failed[RULE_GENDER] = (f.norm == NORM_WGM || f.norm == NORM_WIM) && !f.female;
    // Unrated opponents are measured against games plus one: in 9 games 2 pass (20 against 20) and
    // 3 fail (30 against 20).
    failed[RULE_1_46D] = (f.games - f.ratedOpponents) * 10 > 2 * (f.games + 1);
    return failed;
}

bool CheckNormRules(std::string& remarks, const sNormFigures& figures)
{
    const NormRuleSet failed = FailedNormRules(figures);
    for (int rule = 0; rule < NORM_RULE_COUNT; ++rule) {
        if (!failed[rule])
            continue;
        // The separator goes in only once there is text, so the remarks neither begin nor end with
        // one.
        if (!remarks.empty())
            remarks += "; ";
        remarks += NormRuleText(static_cast<NormRule>(rule));
    }
    // A norm outside the table has no failed rules either, so the index test is what keeps it from
    // passing as valid.
    return IsNormIndex(figures.norm) && failed.none();
}

sNormFigures EvaluateNormStatus(const CTournament& tournament, const CPlayer& player, int& norm, std::string& status)
{
    status.clear();
    if (!IsNormIndex(norm))
        return {};
    const int title = player.GetTitle();
    // Men stop at the IM norm, as the two after it would fail on gender.
    const int lastNorm = player.IsFemale() ? NORM_WIM : NORM_IM;
    sNormFigures figures = ComputeNorm(tournament, player, norm);
    // Norms and titles share their numbering, so norm + 1 < title keeps the search to titles
    // better than the one held. An IM (1) starting at GM (0) tries just that norm, while a male FM
    // (4) goes on to IM and stops there.
    while (!figures.valid && norm + 1 < title && norm + 1 <= lastNorm) {
        ++norm;
        figures = ComputeNorm(tournament, player, norm);
    }
    // A norm at or above the player's own title code brings nothing new, so its status stays empty
    // even though its figures are returned.
    if (norm < title)
        status = figures.valid ? "valid" : "invalid";
    return figures;
}

sNormWarnings NormWarnings(const sNormFigures& f)
{
    sNormWarnings warnings;
    if (!IsNormIndex(f.norm))
        return warnings;
    const NormRuleSet& failed = f.failedRules;
    warnings.ratedOpponents = failed[RULE_1_46D];
    warnings.gmOpponents = f.norm == NORM_GM && failed[RULE_1_45B];
    warnings.imOpponents = f.norm == NORM_IM && failed[RULE_1_45C];
    warnings.wgmOpponents = f.norm == NORM_WGM && failed[RULE_1_45D];
    warnings.wimOpponents = f.norm == NORM_WIM && failed[RULE_1_45E];
    warnings.titledOpponents = failed[RULE_1_45A];
    warnings.games = failed[RULE_1_41A];
    // The three foreign-field flags compare each limit separately, so they show which part keeps
    // the exception from applying. They can be set while the norm itself is valid.
    warnings.titledForeigners = f.foreignField.titledPlayers < kExceptionTitledPlayers;
    warnings.gender = (f.norm == NORM_WGM || f.norm == NORM_WIM) && !f.female;
    // One displayed score answers for two rules, the 35% minimum and the required performance, so
    // failing either one marks it.
    warnings.achievedScore = failed[RULE_1_22] || failed[RULE_1_48];
    warnings.foreignFederations = f.foreignField.federations < kExceptionFederations;
    warnings.ratedForeigners = f.foreignField.ratedPlayers < kExceptionRatedPlayers;
    return warnings;
}
