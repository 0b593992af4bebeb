/*
 * Checks title norms from the applicant's games to the remarks, warnings and status shown to the
 * user, and the text of the result cells. Tests describe opponents in groups, which Games expands
 * and Applicant turns into a tournament with one round per game. ComputeNorm then collects the
 * figures, CheckNormRules and NormWarnings judge them, and EvaluateNormStatus moves on to another
 * norm where one is open. Applicant relies on an empty tournament, so a test that calls it again
 * resets the tournament first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "reports/round_result_text.h"
#include "reports/title_norm.h"
#include "reports/title_norm_opponents.h"
#include "support/tournament_fixture.h"

namespace {

// A group of like opponents; count says how many games it stands for, so a table row can describe
// nine games in three entries.
struct sOpponent {
    int rating;
    int title;
    const char* federation;
    int result;  // the applicant's result code
    int count = 1;
};

std::vector<sOpponent> Games(std::initializer_list<sOpponent> groups)
{
    std::vector<sOpponent> games;
    for (const sOpponent& group : groups)
        for (int k = 0; k < group.count; ++k)
            games.push_back(group);
    return games;
}

constexpr int W = RESULT_WIN;
constexpr int D = RESULT_DRAW;
constexpr int L = RESULT_LOSS;

// Remarks are compared in full, so spacing and punctuation in these texts are part of what is
// expected.
const char* const kRule148 = "Rule 1.48 : TPR too low.";
const char* const kRule148a = "Rule 1.48a : avg. rating(Ra) too low.";
const char* const kRule122 = "Rule 1.22 : The minimum score is 35% for all titles.";
const char* const kRule141a = "Rule 1.41a : Not enough games played.";
const char* const kRule144 =
    "Rule 1.44 : A maximum of 60% may come from the applicant`s federation and a maximum of 66% from one federation.";
const char* const kRule143 =
    "Rule 1.43 : At least two federations other than that of the title applicant must be included, except "
    "for1.43a-1.43e.";
const char* const kRule145a = "Rule 1.45a : At least 50% of the opponents shall be FIDE title-holders, excluding CM, WCM";
const char* const kRule145b = "Rule 1.45b : at least 1/3 with a minimum 3 of the opponents must be GMs.";
const char* const kRule145d = "Rule 1.45d : at least 1/3 with a minimum 3 of the opponents must be WGMs, IMs or GMs.";
const char* const kGender = "Wrong gender. Needs to be female.";
const char* const kRule146d = "Rule 1.46d : Maximum 20% of the opponents shall be unrated.";

// Builds the expected remark for several broken rules. The order of the arguments matters, because
// it has to match the order in which the rules are reported; an empty list gives an empty text.
std::string Joined(std::initializer_list<const char*> texts)
{
    std::string joined;
    for (const char* text : texts)
        joined += (joined.empty() ? "" : "; ") + std::string(text);
    return joined;
}

class TitleNormTest : public TournamentFixture {
protected:
    // The applicant is player 0 of a German tournament; each game is against its own opponent.
    CPlayer& Applicant(const std::vector<sOpponent>& games, int title = TITLE_IM, char sex = SEX_MALE)
    {
        std::strcpy(tournament.m_Federation, "GER");
        // At least nine rounds, and more when a case has up to 19 games.
        g_RoundCount = std::max<int>(9, static_cast<int>(games.size()));
        CPlayer& applicant = AddPlayer("Applicant", 2450);
        applicant.SetTitle(title);
        applicant.SetFederation("GER");
        applicant.SetSex(sex);
        for (std::size_t r = 0; r < games.size(); ++r) {
            const sOpponent& game = games[r];
            CPlayer& opponent = AddPlayer("Opponent " + std::to_string(r + 1), game.rating);
            opponent.SetTitle(game.title);
            opponent.SetFederation(game.federation);
            // The opponent just added is the last player, and the applicant has white in each
            // game, so the result code can be passed on unchanged.
            Play(static_cast<int>(r), 0, g_PlayerCount - 1, game.result);
        }
        // The current round has to lie behind the last game for the whole list to count.
        g_CurrentRound = static_cast<int>(games.size());
        g_RoundsPaired = g_CurrentRound;
        return Player(0);
    }

    // Players who only make up the field: rated, not paired.
    void Field(int count, int title, const char* federation)
    {
        // These players appear in the figures for the field, where the exception to the federation
        // rules is decided, but leave the opponents and the score as they are.
        for (int k = 0; k < count; ++k) {
            CPlayer& player = AddPlayer("Field " + std::to_string(g_PlayerCount), 2300);
            player.SetTitle(title);
            player.SetFederation(federation);
        }
    }
};

// Nine games meeting every rule of a GM norm: 3 GMs and 3 IMs won, 3 home FMs lost.
std::vector<sOpponent> ValidGmNorm()
{
    // The score of 6 out of 9 is exactly what is required, 3 GMs are exactly a third, and 3 home
    // opponents stay well under 60%. Changing one group can therefore break a single rule.
    return Games({{2500, TITLE_GM, "FRA", W, 3}, {2500, TITLE_IM, "NED", W, 3}, {2500, TITLE_FM, "GER", L, 3}});
}

TEST_F(TitleNormTest, RulesOfTheGmNorm)
{
    struct sCase {
        const char* name;
        std::vector<sOpponent> games;
        std::string remarks;
    };
    // The cases sit at the edges of the rules. Twelve games pass with 3 GMs, although a third
    // would be 4. An average of 2380 fails, while one opponent at 2389 makes it 21,429 / 9 = 2381,
    // which passes. With 19 games 20% is 3.8, and 4 unrated opponents are accepted but 5 are not.
    // A point in "one point too few" is half a game point: 5½ instead of 6. Three wins in nine are
    // 33%, below the 35% minimum, and six home opponents in nine are 67%, above 60%.
    const std::vector<sCase> cases = {
        {"nine games", ValidGmNorm(), ""},
        {"eight games",
         Games({{2500, TITLE_GM, "FRA", W, 3}, {2500, TITLE_IM, "NED", W, 3}, {2500, TITLE_FM, "GER", L, 2}}),
         kRule141a},
        {"twelve games, three GMs are still enough",
         Games({{2500, TITLE_GM, "FRA", W, 3}, {2500, TITLE_IM, "NED", W, 6}, {2500, TITLE_FM, "GER", L, 3}}), ""},
        {"two GMs",
         Games({{2500, TITLE_GM, "FRA", W, 2}, {2500, TITLE_IM, "NED", W, 4}, {2500, TITLE_FM, "GER", L, 3}}),
         kRule145b},
        {"Rc equal to the minimum",
         Games({{2380, TITLE_GM, "FRA", W, 3}, {2380, TITLE_IM, "NED", W, 3}, {2380, TITLE_FM, "GER", W, 3}}),
         kRule148a},
        {"Rc one above the minimum",
         Games({{2389, TITLE_GM, "FRA", W, 1}, {2380, TITLE_GM, "FRA", W, 2}, {2380, TITLE_IM, "NED", W, 3},
                {2380, TITLE_FM, "GER", W, 3}}),
         ""},
        {"5 unrated among 19",
         Games({{2500, TITLE_GM, "FRA", W, 3}, {2500, TITLE_IM, "NED", W, 7}, {2500, TITLE_FM, "GER", W, 4},
                {0, TITLE_NONE, "ESP", W, 5}}),
         kRule146d},
        {"4 unrated among 19",
         Games({{2500, TITLE_GM, "FRA", W, 3}, {2500, TITLE_IM, "NED", W, 7}, {2500, TITLE_FM, "GER", W, 5},
                {0, TITLE_NONE, "ESP", W, 4}}),
         ""},
        {"two failures joined",
         Games({{2380, TITLE_GM, "FRA", W, 3}, {2380, TITLE_IM, "NED", W, 3}, {2380, TITLE_FM, "GER", W, 2}}),
         Joined({kRule148a, kRule141a})},
        {"one point too few",
         Games({{2500, TITLE_GM, "FRA", W, 3}, {2500, TITLE_IM, "NED", W, 2}, {2500, TITLE_IM, "NED", D, 1},
                {2500, TITLE_FM, "GER", L, 3}}),
         kRule148},
        {"below 35 per cent against strong opposition",
         Games({{2750, TITLE_GM, "FRA", L, 6}, {2750, TITLE_GM, "NED", W, 3}}), kRule122},
        {"too few foreign opponents",
         Games({{2500, TITLE_GM, "FRA", W, 2}, {2500, TITLE_GM, "NED", W, 1}, {2500, TITLE_IM, "GER", W, 3},
                {2500, TITLE_FM, "GER", L, 3}}),
         kRule144},
        {"too few titled opponents",
         Games({{2500, TITLE_GM, "FRA", W, 3}, {2500, TITLE_CM, "NED", W, 3}, {2500, TITLE_NONE, "GER", L, 3}}),
         kRule145a},
        {"no games at all", {}, Joined({kRule148, kRule148a, kRule141a, kRule143})},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the applicant of the next case would not be player 0.
        ResetTournament();
        const CPlayer& applicant = Applicant(c.games);
        const sNormFigures figures = ComputeNorm(tournament, applicant, NORM_GM);
        EXPECT_EQ(figures.remarks, c.remarks);
        EXPECT_EQ(figures.valid, c.remarks.empty());
        std::string remarks;
        // Running the rules again on finished figures has to give the same verdict and remarks as
        // ComputeNorm stored in them.
        EXPECT_EQ(CheckNormRules(remarks, figures), c.remarks.empty());
        EXPECT_EQ(remarks, c.remarks);
    }
}

TEST_F(TitleNormTest, FiguresOfTheValidNorm)
{
    const sNormFigures f = ComputeNorm(tournament, Applicant(ValidGmNorm()), NORM_GM);
    EXPECT_EQ(f.games, 9);
    // Counted in half points: 12 stands for the 6 shown as text in achievedScore.
    EXPECT_EQ(f.points, 12);
    EXPECT_EQ(f.achievedScore, "6");
    EXPECT_EQ(f.requiredScore, "6");
    EXPECT_EQ(f.gmOpponents, 3);
    EXPECT_EQ(f.imOpponents, 3);
    EXPECT_EQ(f.fmOpponents, 3);
    EXPECT_EQ(f.titledOpponents, 9);
    EXPECT_EQ(f.averageRating, 2500);
    EXPECT_EQ(f.ratingFloor, 2200);
    EXPECT_EQ(f.requiredTpr, 2600);
    // The 3 French and 3 Dutch opponents; the 3 German ones share the applicant's federation.
    EXPECT_EQ(f.foreignPlayers, 6);
    EXPECT_EQ(f.ownFederationOpponents, 3);
    // France, the Netherlands and the applicant's own Germany.
    EXPECT_EQ(f.federationsInclPlayer, 3);
    EXPECT_EQ(f.mostGamesOneFederation, 3);
    EXPECT_EQ(f.gender, "Male");
    EXPECT_EQ(f.hostFederation, "GER");
    const sNormWarnings warnings = NormWarnings(f);
    EXPECT_FALSE(warnings.games || warnings.gmOpponents || warnings.achievedScore || warnings.gender);
    // No field for the exception here: 6 rated foreigners of 2 federations, 3 titled.
    EXPECT_TRUE(warnings.ratedForeigners && warnings.titledForeigners && warnings.foreignFederations);
}

TEST_F(TitleNormTest, EveryCountUsesTheSameTestOfAKnownFederation)
{
    // Six of the nine opponents have no known federation. If one figure took such a code for a
    // country, foreignPlayers would rise from 2 to 8 or the federation counts would exceed 2.
    const CPlayer& applicant = Applicant(Games({{2500, TITLE_GM, "FRA", W, 2},
                                                {2500, TITLE_GM, "GER", W, 1},
                                                {2500, TITLE_GM, "???", W, 2},
                                                {2500, TITLE_GM, "   ", W, 2},
                                                {2500, TITLE_GM, "", W, 2}}));
    const sNormFigures f = ComputeNorm(tournament, applicant, NORM_GM);
    EXPECT_EQ(f.foreignPlayers, 2);
    EXPECT_EQ(f.ownFederationOpponents, 1);
    EXPECT_EQ(f.federationsInclPlayer, 2);
    EXPECT_EQ(f.mostGamesOneFederation, 2);
    EXPECT_EQ(f.fieldFederations, 2);
    for (const char* unknown : {"???", "   ", ""})
        EXPECT_FALSE(IsKnownFederation(unknown)) << '"' << unknown << '"';
    EXPECT_TRUE(IsKnownFederation("FRA"));
}

TEST_F(TitleNormTest, FieldOfTheExceptionSkipsTheFederationRules)
{
    // Every game against one federation breaks rule 1.44 ...
    const std::vector<sOpponent> games = Games({{2500, TITLE_GM, "FRA", W, 9}});
    Applicant(games);
    // All nine games against one federation exceed the 66% limit, and one foreign federation is
    // less than the two required.
    EXPECT_EQ(ComputeNorm(tournament, Player(0), NORM_GM).remarks, Joined({kRule144, kRule143}));

    // ... unless the field has 20 rated foreigners of 3 federations, 10 of them titled.
    Field(1, TITLE_FM, "FRA");
    Field(5, TITLE_NONE, "NED");
    Field(4, TITLE_WGM, "ESP");
    Field(3, TITLE_GM, "GER");  // the host's federation does not count
    const sNormFigures f = ComputeNorm(tournament, Player(0), NORM_GM);
    // The 9 opponents count too: 9 + 1 + 5 + 4 = 19. Titled are the 9 GMs and 4 WGMs; the FM is
    // left out, so the total is 13 and not 14.
    EXPECT_EQ(f.foreignField.ratedPlayers, 19);
    EXPECT_EQ(f.foreignField.titledPlayers, 13);
    EXPECT_EQ(f.foreignField.federations, 3);
    EXPECT_FALSE(f.exception143e);
    EXPECT_TRUE(NormWarnings(f).ratedForeigners);

    // The twentieth rated foreigner completes the exception. The games are unchanged, yet both
    // federation remarks disappear and the norm becomes valid.
    Field(1, TITLE_NONE, "NED");
    const sNormFigures exception = ComputeNorm(tournament, Player(0), NORM_GM);
    EXPECT_EQ(exception.foreignField.ratedPlayers, 20);
    EXPECT_TRUE(exception.exception143e);
    EXPECT_EQ(exception.remarks, "");
    EXPECT_TRUE(exception.valid);
    const sNormWarnings warnings = NormWarnings(exception);
    EXPECT_FALSE(warnings.ratedForeigners || warnings.titledForeigners || warnings.foreignFederations);
}

TEST_F(TitleNormTest, WomensNormsNeedAFemaleApplicant)
{
    // Six wins and three draws, 7½ out of 9, with 3 WGMs in nine games: enough for a WGM norm in
    // everything but the applicant's sex.
    const std::vector<sOpponent> games =
        Games({{2300, TITLE_WGM, "FRA", W, 3}, {2300, TITLE_WIM, "NED", W, 3}, {2300, TITLE_WFM, "GER", D, 3}});
    const CPlayer& man = Applicant(games, TITLE_NONE, SEX_MALE);
    const sNormFigures male = ComputeNorm(tournament, man, NORM_WGM);
    EXPECT_EQ(male.remarks, kGender);
    EXPECT_TRUE(NormWarnings(male).gender);
    // The warning depends on the norm asked for, not on the applicant alone: an IM norm is open to
    // a man.
    EXPECT_FALSE(NormWarnings(ComputeNorm(tournament, man, NORM_IM)).gender);

    Player(0).SetSex(SEX_FEMALE);
    const sNormFigures female = ComputeNorm(tournament, Player(0), NORM_WGM);
    EXPECT_TRUE(female.valid) << female.remarks;
    EXPECT_EQ(female.gender, "Female");

    // WGMs count towards a WGM norm, not towards an IM norm.
    EXPECT_EQ(ComputeNorm(tournament, Player(0), NORM_IM).remarks,
              "Rule 1.45c : at least 1/3 with a minimum 3 of the opponents must be IMs or GMs.");
    EXPECT_TRUE(NormWarnings(ComputeNorm(tournament, Player(0), NORM_IM)).imOpponents);
    EXPECT_FALSE(NormWarnings(female).wgmOpponents);
}

TEST_F(TitleNormTest, WarningsFollowTheFailedRules)
{
    // Eight games with 2 points, or 25%, one GM, one titled opponent and 5 unrated break seven
    // rules at once. The federation rules hold: 5 of 8 from Spain are 62.5%, below 66%, and three
    // foreign federations take part.
    const sNormFigures eight = ComputeNorm(
        tournament,
        Applicant(Games({{2500, TITLE_GM, "FRA", W, 1}, {2500, TITLE_NONE, "NED", D, 2}, {0, TITLE_NONE, "ESP", L, 5}})),
        NORM_GM);
    EXPECT_EQ(eight.remarks, Joined({kRule148, kRule148a, kRule122, kRule141a, kRule145a, kRule145b, kRule146d}));
    const sNormWarnings w = NormWarnings(eight);
    EXPECT_TRUE(w.games);
    EXPECT_TRUE(w.gmOpponents);
    EXPECT_TRUE(w.titledOpponents);
    EXPECT_TRUE(w.achievedScore);
    EXPECT_TRUE(w.ratedOpponents);
    // The GM norm asks for GMs, so having no IM opponents raises no warning here.
    EXPECT_FALSE(w.imOpponents || w.gender);
}

TEST_F(TitleNormTest, NoScoreReachesTheRequiredPerformance)
{
    // Even a perfect score against 1500s (one raised to the floor) stays below 2600.
    const sNormFigures f =
        ComputeNorm(tournament, Applicant(Games({{1500, TITLE_GM, "FRA", W, 5}, {1500, TITLE_IM, "NED", W, 4}})),
                    NORM_GM);
    // -1 means that no score would be enough, and the text shows it as a dash.
    EXPECT_EQ(f.requiredPoints, -1);
    EXPECT_EQ(f.requiredScore, "-");
    EXPECT_EQ(f.achievedScore, "9");
    EXPECT_EQ(f.remarks, Joined({kRule148, kRule148a}));
    EXPECT_TRUE(NormWarnings(f).achievedScore);
}

TEST_F(TitleNormTest, NormOutsideTheTablesComputesNothing)
{
    const CPlayer& applicant = Applicant(ValidGmNorm());
    // TITLE_NONE is a title code, yet it too is rejected when passed as a norm.
    for (const int norm : {-1, NORM_COUNT, static_cast<int>(TITLE_NONE)}) {
        const sNormFigures f = ComputeNorm(tournament, applicant, norm);
        EXPECT_EQ(f.norm, -1);
        EXPECT_FALSE(f.valid);
        EXPECT_EQ(f.remarks, "");
        int evaluated = norm;
        // A leftover text shows that the status is emptied even when nothing is evaluated, while
        // the norm passed in stays as it was.
        std::string status = "stale";
        EvaluateNormStatus(tournament, applicant, evaluated, status);
        EXPECT_EQ(evaluated, norm);
        EXPECT_EQ(status, "");
    }
}

TEST_F(TitleNormTest, StatusTriesTheNextNormTheApplicantMayStillReach)
{
    // Two GMs and two IMs: no GM norm (1.45b), but an IM norm (GM + IM >= 3).
    const std::vector<sOpponent> games =
        Games({{2550, TITLE_GM, "FRA", W, 2}, {2550, TITLE_IM, "NED", W, 2}, {2550, TITLE_FM, "NED", W, 2},
               {2550, TITLE_FM, "GER", L, 3}});
    // start is the norm asked for and norm the one on which the evaluation has to end.
    struct sCase {
        const char* name;
        int title;
        char sex;
        int start;
        int norm;
        const char* status;
    };
    // After the failed GM norm the untitled man moves on to IM. The IM already holds that title,
    // so he stays at GM with "invalid", and a GM gets no status because there is nothing left to
    // reach.
    const sCase cases[] = {
        {"untitled man: on to IM", TITLE_NONE, SEX_MALE, NORM_GM, NORM_IM, "valid"},
        {"IM: nothing below his title", TITLE_IM, SEX_MALE, NORM_GM, NORM_GM, "invalid"},
        {"GM: no status", TITLE_GM, SEX_MALE, NORM_GM, NORM_GM, ""},
        {"man stops at IM", TITLE_NONE, SEX_MALE, NORM_IM, NORM_IM, "valid"},
    };
    Applicant(games);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        Player(0).SetTitle(c.title);
        Player(0).SetSex(c.sex);
        // Passed by reference and overwritten with the norm finally judged, so each case needs a
        // fresh copy of its start.
        int norm = c.start;
        std::string status;
        const sNormFigures f = EvaluateNormStatus(tournament, Player(0), norm, status);
        EXPECT_EQ(norm, c.norm);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(f.norm, c.norm);
    }
}

TEST_F(TitleNormTest, StatusOfAManStopsAtImWhereAWomanGoesOn)
{
    // Women's titles only: neither the GM nor the IM norm can be met (1.45b, 1.45c).
    Applicant(Games({{2300, TITLE_WGM, "FRA", W, 3}, {2300, TITLE_WIM, "NED", W, 3}, {2300, TITLE_WFM, "GER", D, 3}}),
              TITLE_NONE, SEX_MALE);
    int norm = NORM_IM;
    std::string status;
    EvaluateNormStatus(tournament, Player(0), norm, status);
    // The evaluation stops at the failed IM norm, because the women's norms that follow are closed
    // to him.
    EXPECT_EQ(norm, NORM_IM);
    EXPECT_EQ(status, "invalid");

    Player(0).SetSex(SEX_FEMALE);
    // The norm is set again so that the woman starts from the same point as the man.
    norm = NORM_IM;
    EvaluateNormStatus(tournament, Player(0), norm, status);
    EXPECT_EQ(norm, NORM_WGM);
    EXPECT_EQ(status, "valid");
}

TEST_F(TitleNormTest, AdjustedOpponentRatings)
{
    // Opponents are fetched by round below: 0 is rated 2500, 1 is the lowest at 2100, and 2 has
    // 2150. An empty text means that the rating counts as it is.
    Applicant(Games({{2500, TITLE_GM, "FRA", W, 1}, {2100, TITLE_NONE, "GER", W, 1}, {2150, TITLE_NONE, "GER", W, 1}}));
    const CPlayer& rated = Player(0);
    EXPECT_EQ(AdjustedOpponentRating(rated, rated.GetOpponent(0), 2200), "");
    // Only the lowest-rated opponent is raised to the floor.
    EXPECT_EQ(AdjustedOpponentRating(rated, rated.GetOpponent(1), 2200), "2200");
    // 2150 is also below the floor of 2200 but is not the lowest, so it stays.
    EXPECT_EQ(AdjustedOpponentRating(rated, rated.GetOpponent(2), 2200), "");
    // The lowest opponent, at 2100, is already above this floor of 2050.
    EXPECT_EQ(AdjustedOpponentRating(rated, rated.GetOpponent(1), 2050), "");
    EXPECT_EQ(AdjustedOpponentRating(rated, nullptr, 2200), "");

    ResetTournament();
    // For unrated opponents a rating is put in place of the missing one, and it depends on the
    // title.
    Applicant(Games({{0, TITLE_IM, "NED", W, 1}, {0, TITLE_NONE, "NED", W, 1}, {0, TITLE_WFM, "NED", W, 1}}));
    const CPlayer& unrated = Player(0);
    EXPECT_EQ(AdjustedOpponentRating(unrated, unrated.GetOpponent(0), 2200), "2200");  // by title
    EXPECT_EQ(AdjustedOpponentRating(unrated, unrated.GetOpponent(1), 2200), "1200");  // the minimal rating
    // The floor of 1850 differs from the result on purpose: 1900 comes from the WFM title, not
    // from the floor.
    EXPECT_EQ(AdjustedOpponentRating(unrated, unrated.GetOpponent(2), 1850), "1900");
}

TEST_F(TitleNormTest, ResultCellsOfIndividualRounds)
{
    AddPlayer("A", 2000);
    AddPlayer("B", 2000);
    g_RoundCount = 7;
    Play(0, 0, 1, W);
    Play(1, 0, 1, D, GAME_ADJOURNED);
    Pair(2, 0, 1);
    Bye(3, 0, GAME_PAB, W);
    Bye(4, 0, GAME_BYE, L);
    // The applicant has black here, so white's win by forfeit shows up as his 0.
    Play(5, 1, 0, W, GAME_FORFEIT);
    Play(6, 0, 1, L, GAME_UNRATED);
    const CPlayer& a = Player(0);
    // A cell is the result, a space and then the kind of game with a space of its own; a normal
    // game has no kind, which leaves the single trailing space.
    EXPECT_EQ(FormatOpponentResult(a, 0), "1 ");
    EXPECT_EQ(FormatOpponentResult(a, 1), "\xBD  adj");
    EXPECT_EQ(FormatOpponentResult(a, 2), "");  // paired, not played
    EXPECT_EQ(FormatOpponentResult(a, 3), "1  bye(PA)");
    EXPECT_EQ(FormatOpponentResult(a, 4), "0  bye");
    EXPECT_EQ(FormatOpponentResult(a, 5), "0  forf");
    EXPECT_EQ(FormatOpponentResult(a, 6), "0  unr");
    // Rounds outside 0 to MAX_ROUNDS - 1 give an empty cell instead of reading beyond the stored
    // rounds.
    EXPECT_EQ(FormatOpponentResult(a, -1), "");
    EXPECT_EQ(FormatOpponentResult(a, MAX_ROUNDS), "");

    tournament.m_ScoringSystem = SCORING_3_1_0;
    EXPECT_EQ(FormatOpponentResult(a, 3), "3  bye(PA)");  // no opponent: the points of the scoring system
    // A game against an opponent keeps its plain 1 for a win under the 3-1-0 scoring.
    EXPECT_EQ(FormatOpponentResult(a, 0), "1 ");

    // A bye that names an opponent: empty in the title view, shown on the player card.
    Player(0).SetOpponent(3, &Player(1));
    EXPECT_EQ(FormatOpponentResult(a, 3), "");
    // The scoring is still 3-1-0, yet the card shows 1 and not 3 now that the bye names an
    // opponent.
    EXPECT_EQ(RoundResultText(a, 3, false), "1  bye(PA)");
}

TEST_F(TitleNormTest, ResultCellsOfTeamMatches)
{
    g_TeamTournament = 1;
    AddPlayer("Team A", 2000);
    AddPlayer("Team B", 2000);
    g_RoundCount = 4;
    // Team results are board points in halves. With four boards 8 are shared out, so 7 for white
    // leaves 1 for black: 3½ to ½.
    Play(0, 0, 1, 7);  // 3½ - ½
    Play(1, 0, 1, 1);  // ½ - 3½
    Play(2, 0, 1, 5);  // 2½ - 1½
    Play(3, 0, 1, 4);  // 2 - 2
    // Match points come first, 2 for a win and 1 for a draw, and the board points follow in
    // brackets.
    EXPECT_EQ(FormatOpponentResult(Player(0), 0), "2-0 (3\xBD-\xBD) ");
    EXPECT_EQ(FormatOpponentResult(Player(0), 1), "0-2 (\xBD-3\xBD) ");
    // Seen from the second team the numbers are swapped: its 3 halves come before the opponent's
    // 5.
    EXPECT_EQ(FormatOpponentResult(Player(1), 2), "0-2 (1\xBD-2\xBD) ");
    EXPECT_EQ(FormatOpponentResult(Player(0), 3), "1-1 (2-2) ");

    // With one board 2 halves are shared out, so the result 1, a clear loss over four boards, is
    // now a draw.
    g_BoardsPerMatch = 1;
    Play(0, 0, 1, 1);  // a match of one board, drawn
    EXPECT_EQ(FormatOpponentResult(Player(0), 0), "1-1 (\xBD-\xBD) ");
    // The arguments are halves too: 2 is shown as one whole point.
    EXPECT_EQ(TeamBoardPointsText(0, 2), "(0-1)");
}

}  // namespace
