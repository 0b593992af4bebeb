#include <gtest/gtest.h>

#include <string>

#include "golden.h"
#include "recording_canvas.h"
#include "report_fixture.h"
#include "reports/pairing_cards.h"
#include "reports/player_cards.h"

namespace {

constexpr int kMargin = 3;
const sCardArea kScreen{};

class CardsTest : public ReportFixture {};

TEST_F(CardsTest, PairingCardsOfSixPlayersDrawAsRecorded)
{
    BuildSixPlayers();
    tournament.m_TablePrefix[0] = 'A';
    g_CurrentRound = 2;
    CRecordingCanvas canvas;
    const sCardArea area = DrawPairingCards(canvas, tournament, CARDS_ON_SCREEN, kMargin, kScreen);
    ExpectMatchesGolden("six_players/pairing_cards_round3.txt", canvas.Operations());
    EXPECT_EQ(canvas.Count("square"), 9);
    EXPECT_EQ(canvas.Count("scissors"), 2);  // one per row of two cards
    // Two rows of cards below the margin, at the screen's 12-dot font: 6 dots a character.
    EXPECT_EQ(area.width, 160 * 6);
    EXPECT_EQ(area.height, (kMargin + 2 * 15) * 12);
}

TEST_F(CardsTest, FortyTwoPlayersPrintTenTablesAPageOnThreePages)
{
    BuildNumberedPlayers(42);
    g_CurrentRound = 0;
    EXPECT_EQ(PairingCardPageCount(g_PlayerCount), 3);
    const int expectedCards[] = {10, 10, 1};
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        CRecordingCanvas canvas(1200);
        DrawPairingCards(canvas, tournament, page, kMargin, {11000, 12000});
        EXPECT_EQ(canvas.Count("square"), 3 * expectedCards[page - 1]);
        EXPECT_EQ(canvas.Count("scissors"), (expectedCards[page - 1] + 1) / 2);
        const std::string firstTable = "Table " + std::to_string(1 + 10 * (page - 1)) + "\"";
        EXPECT_NE(canvas.Operations().find(firstTable), std::string::npos);
        // Every page starts its cards at the top: its first cutting line lies under its first row.
        const int L = 150;  // 1200 dots per inch / 8
        EXPECT_NE(canvas.Operations().find("scissors 150," + std::to_string((kMargin + 12) * L)), std::string::npos)
            << canvas.Operations().substr(0, 300);
    }
    // A page count that the table count fills exactly leaves no empty page.
    EXPECT_EQ(PairingCardPageCount(40), 2);
    EXPECT_EQ(PairingCardPageCount(0), 1);
}

TEST_F(CardsTest, FontShrinksUntilAPageOfCardsFitsThePaper)
{
    BuildNumberedPlayers(20);
    g_CurrentRound = 0;
    CRecordingCanvas canvas(1200);
    // 146 characters of 75 dots need 10950 dots; half of that is on offer.
    DrawPairingCards(canvas, tournament, 1, kMargin, {5475, 20000});
    EXPECT_NE(canvas.Operations().find("font normal 75\n"), std::string::npos) << canvas.Operations().substr(0, 200);
}

TEST_F(CardsTest, AnUnpairedRoundShowsItsTextAndNoCards)
{
    BuildSixPlayers();  // the round shown, round 4, has no pairing
    CRecordingCanvas canvas;
    DrawPairingCards(canvas, tournament, CARDS_ON_SCREEN, kMargin, kScreen);
    EXPECT_EQ(canvas.Count("text"), 1);
    EXPECT_NE(canvas.Operations().find("text 10,50-"), std::string::npos);
    EXPECT_NE(canvas.Operations().find("\"No pairing made\""), std::string::npos);
    EXPECT_EQ(canvas.Count("line"), 0);
    EXPECT_EQ(PairingCardPageCount(g_PlayerCount), 1);
}

TEST_F(CardsTest, AWhitePlayerWithoutOpponentGetsACardWithAnEmptyBlackSide)
{
    AddPlayer("Alone, Anna", 2000).SetFederation("AUT");
    AddPlayer("Third, Tom", 1900);
    AddPlayer("Fourth, Fay", 1800);
    g_RoundCount = 3;
    PlayAt(0, 2, 1, 2, RESULT_WIN);
    Player(0).SetColor(0, COLOR_WHITE);
    Player(0).SetTable(0, 1);
    g_CurrentRound = 0;
    CRecordingCanvas canvas;
    DrawPairingCards(canvas, tournament, CARDS_ON_SCREEN, kMargin, kScreen);
    const std::string& ops = canvas.Operations();
    EXPECT_NE(ops.find("\"1 - 0\""), std::string::npos);
    EXPECT_NE(ops.find("\"Alone, Anna\""), std::string::npos);
    EXPECT_NE(ops.find("\"AUT\""), std::string::npos);
    // The black half of the first card (x0 + 33 characters) has only its captions.
    for (const char* empty : {"text 228,54-408,66 right/bottom \"\"\n", "text 228,54-414,90 center/middle \"\"\n",
                              "text 228,78-414,90 left/bottom \"\"\n", "text 228,78-408,90 right/bottom \"\"\n"})
        EXPECT_EQ(canvas.Count(empty), 1) << empty;
    EXPECT_EQ(canvas.Count("text 228,54-414,66 left/bottom \"Black\""), 1);
}

TEST_F(CardsTest, PlayerCardsFourToAPageThenThreeInLandscape)
{
    BuildSixPlayers();
    EXPECT_FALSE(PlayerCardsInLandscape());
    EXPECT_EQ(PlayerCardPageCount(g_PlayerCount), 2);
    EXPECT_EQ(PlayerCardPageCount(8), 2);

    CRecordingCanvas first(1200);
    PrintPlayerCards(first, tournament, 1, kMargin, {9000, 12000});
    EXPECT_EQ(first.Count("scissors"), 3);
    EXPECT_NE(first.Operations().find("\"Player Cards Spring Open\""), std::string::npos);
    EXPECT_NE(first.Operations().find("Player:Novak, Ida"), std::string::npos);
    EXPECT_EQ(first.Operations().find("Player:Okafor"), std::string::npos);
    CRecordingCanvas second(1200);
    PrintPlayerCards(second, tournament, 2, kMargin, {9000, 12000});
    EXPECT_EQ(second.Count("scissors"), 1);  // two cards: one cut between them
    EXPECT_NE(second.Operations().find("Player:Petit, Lea"), std::string::npos);

    g_CurrentRound = 16;
    g_RoundCount = 20;
    EXPECT_TRUE(PlayerCardsInLandscape());
    EXPECT_EQ(PlayerCardsPerPage(), 3);
    EXPECT_EQ(PlayerCardPageCount(g_PlayerCount), 2);
    CRecordingCanvas wide(1200);
    PrintPlayerCards(wide, tournament, 1, kMargin, {12000, 9000});
    EXPECT_EQ(wide.Count("scissors"), 2);
    // Two lines higher than the margin would put them, but the title keeps its two lines.
    const std::string& ops = wide.Operations();
    const std::size_t title = ops.find("\"Player Cards Spring Open\"");
    ASSERT_NE(title, std::string::npos);
    const std::size_t lineStart = ops.rfind('\n', title) + 1;
    EXPECT_EQ(ops.substr(lineStart, ops.find('-', lineStart) - lineStart), "text 360,0") << ops.substr(0, 300);
}

TEST_F(CardsTest, PlayerCardOnScreenIsTheCardTextInAFrame)
{
    BuildSixPlayers();
    CRecordingCanvas canvas;
    const sCardArea area = DrawPlayerCard(canvas, tournament, Player(0));
    EXPECT_EQ(canvas.Count("text"), 20);  // 19 lines and the empty one after the last line end
    EXPECT_EQ(canvas.Count("line"), 6 + 3);
    EXPECT_NE(canvas.Operations().find("Player:Kowalski, Jan"), std::string::npos);
    EXPECT_GT(area.width, 0);
    EXPECT_GT(area.height, 0);
}

}  // namespace
