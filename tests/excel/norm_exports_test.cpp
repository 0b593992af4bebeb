// The title-norm list and the norm report of one player, read back by openpyxl.
#include <gtest/gtest.h>

#include <cstring>

#include "export_fixture.h"
#include "reports/excel/excel_values.h"
#include "reports/excel/norm_exports.h"
#include "support/workbook_dump.h"

namespace {

// One game of an applicant. Its position in the vector is the zero-based round index, and the
// brace lists below fill the members by position, so their order matters. A rating of 0 stands for
// an unrated opponent.
struct sOpponent {
    int rating;
    int title;
    const char* federation;
    int result;
};

class NormExportTest : public ExcelExportTest {
protected:
    // An applicant who plays one opponent of its own per round, then gets a bye.
    int Applicant(const char* name, const std::vector<sOpponent>& games)
    {
        // Read before AddPlayer raises the count, so it is the zero-based index of the new player.
        // By the same reckoning the opponent just added is g_PlayerCount - 1 in the call to Play.
        const int applicant = g_PlayerCount;
        CPlayer& player = AddPlayer(name, 2450);
        player.SetTitle(TITLE_IM);
        player.SetFederation("GER");
        player.SetId("4600001");
        for (std::size_t r = 0; r < games.size(); ++r) {
            // The number in the name is worked out before the player is added and equals the new
            // one-based slot. With Adler in slot 1, his nine opponents are Opponent 2 to Opponent
            // 10.
            CPlayer& opponent = AddPlayer("Opponent " + std::to_string(g_PlayerCount + 1), games[r].rating);
            opponent.SetTitle(games[r].title);
            opponent.SetFederation(games[r].federation);
            Play(static_cast<int>(r), applicant, g_PlayerCount - 1, games[r].result);
        }
        // The bye falls in the round after the last game, index 9 after nine games, and is scored
        // like a loss.
        Bye(static_cast<int>(games.size()), applicant, GAME_BYE, RESULT_LOSS);
        return applicant;
    }

    // Two applicants with valid GM norms, the second with draws and an unrated IM opponent.
    void BuildNormTournament()
    {
        std::strcpy(tournament.m_Name, "Norm Open");
        std::strcpy(tournament.m_City, "Bonn");
        std::strcpy(tournament.m_Federation, "GER");
        DescribeTournament();
        g_RoundCount = 11;
        std::vector<sOpponent> first;
        // Three groups of three opponents give nine games: six wins and three losses, or 6 points
        // out of 9.
        for (const sOpponent& group : {sOpponent{2500, TITLE_GM, "FRA", RESULT_WIN},
                                       sOpponent{2500, TITLE_IM, "NED", RESULT_WIN},
                                       sOpponent{2500, TITLE_FM, "GER", RESULT_LOSS}})
            first.insert(first.end(), 3, group);
        Applicant("Adler, Jonas", first);
        // Five wins, two draws and two losses against the nine rated opponents make 6 points out
        // of 9 again. The win over the unrated one brings the total to 7 out of 10.
        std::vector<sOpponent> second = {
            {2500, TITLE_GM, "FRA", RESULT_WIN}, {2500, TITLE_GM, "FRA", RESULT_WIN}, {2500, TITLE_GM, "FRA", RESULT_WIN},
            {2500, TITLE_IM, "NED", RESULT_DRAW}, {2500, TITLE_IM, "NED", RESULT_DRAW}, {2500, TITLE_IM, "NED", RESULT_WIN},
            {2500, TITLE_FM, "GER", RESULT_WIN},  {2500, TITLE_FM, "GER", RESULT_LOSS}, {2500, TITLE_FM, "GER", RESULT_LOSS},
            {0, TITLE_IM, "ESP", RESULT_WIN},
        };
        secondApplicant = Applicant("Berg, Mia", second);
        // The second applicant's ten games and the bye fill the round indexes 0 to 10, hence
        // eleven rounds.
        g_CurrentRound = 11;
        g_RoundsPaired = 11;
    }

    int secondApplicant = 0;
};

TEST_F(NormExportTest, TheListHasOneRowPerValidNormInTheViewsOrder)
{
    BuildNormTournament();
    std::vector<const CPlayer*> rows;
    // Slots in g_Players start at 1. Walking them backwards puts Berg, who was added later, ahead
    // of Adler, so rows written in player order would fail the check on A9 and A10.
    for (int slot = g_PlayerCount; slot >= 1; --slot)
        rows.push_back(g_Players[slot]);
    const std::string dump = Export(EXCEL_NORM_LIST, [&](CPlaceholderSheet& sheet) {
        FillNormList(sheet, tournament, rows, "Germany");
    });
    ExpectDumpMatchesGolden("norm_list.txt", dump);
    EXPECT_EQ(PlaceholdersLeft(dump), "");
    EXPECT_LT(dump.find("A9 s 'Berg, Mia'"), dump.find("A10 s 'Adler, Jonas'"));
}

TEST_F(NormExportTest, WithoutAValidNormTheListKeepsItsTemplateRow)
{
    BuildSixPlayers();
    const std::string dump = Export(EXCEL_NORM_LIST, [&](CPlaceholderSheet& sheet) {
        FillNormList(sheet, tournament, PlayersInListOrder(), "France");
    });
    // Row 9 keeps its code while the heading in B2 is still filled, and the absent A10 shows that
    // no row was copied.
    EXPECT_NE(dump.find("A9 s '$PNAME'"), std::string::npos) << dump;
    EXPECT_NE(dump.find("B2 s 'Spring Open'"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("A10 "), std::string::npos) << dump;
}

TEST_F(NormExportTest, TheDetailsReportOfOnePlayerWithARowPerRound)
{
    BuildNormTournament();
    const CPlayer& player = Player(secondApplicant);
    const sNormFigures figures = ComputeNorm(tournament, player, NORM_GM);
    const std::string dump = Export(EXCEL_NORM_DETAILS, [&](CPlaceholderSheet& sheet) {
        FillNormDetails(sheet, tournament, player, figures, 1200);
    });
    ExpectDumpMatchesGolden("norm_details.txt", dump);
    EXPECT_EQ(PlaceholdersLeft(dump), "");
}

TEST_F(NormExportTest, ExcessPointsBelowTheRequirementKeepTheirSign)
{
    BuildNormTournament();
    const CPlayer& player = Player(0);
    sNormFigures figures = ComputeNorm(tournament, player, NORM_GM);
    // Changed after ComputeNorm, so the report must take the figures it is given. One unit too few
    // shows as -0.5 in the sheet, which means that these figures count half points.
    figures.requiredPoints = figures.points + 1;
    const std::string dump = Export(EXCEL_NORM_DETAILS, [&](CPlaceholderSheet& sheet) {
        FillNormDetails(sheet, tournament, player, figures, 1200);
    });
    EXPECT_NE(dump.find("B18 n -0.5"), std::string::npos) << dump;
}

}  // namespace
