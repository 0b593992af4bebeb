/*
 * Drives the player list through the document: adding, changing, removing, importing from a rating
 * list, ordering and renumbering. Each test checks the players in the global slots and the hints
 * the views received, since a change the views are not told about would leave them stale. Messages
 * are scripted before the call that shows them, because the call waits for the answer. A refused
 * action must leave both players and hints as they were.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/core/commands/command_ids.h"
#include "app/core/players/player_fields.h"
#include "app/core/players/player_pairing_numbers.h"
#include "app/core/players/player_roster.h"
#include "support/document_fixture.h"
#include "support/fixture_files.h"
#include "tournament/rating_lists/rating_list.h"

namespace {

using platform::MessageAnswer;

class PlayerDocument : public DocumentFixture {
protected:
    // Positions count from zero, while the first player is in slot 1.
    CPlayer& Player(int position) { return *g_Players[position + 1]; }

    // Fills only what the tests vary; the other fields keep their defaults.
    static sPlayerFields Fields(const char* name, const char* id, const char* rating)
    {
        sPlayerFields fields;
        fields.name = name;
        fields.id = id;
        fields.rating = rating;
        fields.fide = true;
        return fields;
    }
};

TEST_F(PlayerDocument, WritingAddsChangesAndRanksAgain)
{
    // A null player means add, and an existing one means change. The return value is the record
    // written, or null on refusal.
    CPlayer* const first = document.WritePlayer(nullptr, Fields("First", "100", "1500"));
    CPlayer* const second = document.WritePlayer(nullptr, Fields("Second", "", "1600"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(g_PlayerCount, 2);
    EXPECT_EQ(second->GetRank(0), 0);
    EXPECT_EQ(first->GetRank(0), 1);

    // The player keeps his own ID 100, which must not count as a duplicate of itself. The rating
    // of 1700 now beats 1600, so the ranks change places.
    EXPECT_EQ(document.WritePlayer(first, Fields("First", "100", "1700")), first);
    EXPECT_EQ(first->GetRank(0), 0);
    EXPECT_EQ(views.hints, (std::vector<int>{HINT_PLAYERS, HINT_PLAYERS, HINT_PLAYERS}));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(PlayerDocument, RefusedWritesChangeNothing)
{
    // The ID is stored without its blanks, so the plain 100 of the first case clashes with it.
    ASSERT_NE(document.WritePlayer(nullptr, Fields("First", " 100 ", "1500")), nullptr);
    const struct {
        sPlayerFields fields;
        const char* message;
    } cases[] = {
        {Fields("Twin", "100", "1500"), DUPLICATE_ID_MESSAGE},
        {Fields("High", "", "5001"), RATING_RANGE_MESSAGE},
        {Fields("Word", "", "ten"), RATING_RANGE_MESSAGE},
        {Fields("  ", "", "1500"), EMPTY_NAME_MESSAGE},
    };
    for (const auto& c : cases) {
        ui.ExpectMessage(c.message);
        EXPECT_EQ(document.WritePlayer(nullptr, c.fields), nullptr) << c.message;
    }
    sPlayerFields badDate = Fields("First", "100", "1500");
    badDate.birthDate = "31-02-1990";
    ui.ExpectMessage("Invalid date entered");
    EXPECT_EQ(document.WritePlayer(&Player(0), badDate), nullptr);
    EXPECT_EQ(g_PlayerCount, 1);
    // The only hint comes from the first, successful write.
    EXPECT_EQ(views.hints.size(), 1U);
}

TEST_F(PlayerDocument, RemovingAsksAndOnlyYesRemoves)
{
    for (const char* name : {"A", "B", "C"})
        ASSERT_NE(document.WritePlayer(nullptr, Fields(name, "", "1500")), nullptr);
    // Drops the hints of the three additions, so that only the removal is counted.
    views.hints.clear();
    ui.ExpectMessage("Do you want to remove #2 (B)?", MessageAnswer::No);
    EXPECT_FALSE(document.RemovePlayerAsked(Player(1)));
    EXPECT_EQ(g_PlayerCount, 3);
    ui.ExpectMessage("Do you want to remove #2 (B)?", MessageAnswer::Yes);
    EXPECT_TRUE(document.RemovePlayerAsked(Player(1)));
    EXPECT_EQ(g_PlayerCount, 2);
    // The list closes up after the removal, and C takes the second position.
    EXPECT_STREQ(Player(1).GetName(), "C");
    EXPECT_EQ(views.hints, (std::vector<int>{HINT_PLAYERS}));

    Player(0).PairBoth(0, COLOR_WHITE, Player(1));
    g_RoundsPaired = 1;
    // Once a game is paired the document only explains and does not ask, so a Yes is not possible.
    ui.ExpectMessage("because he/she has already played a game!");
    EXPECT_FALSE(document.RemovePlayerAsked(Player(0)));
    EXPECT_EQ(ui.Messages().back().caption, REMOVE_PLAYER_CAPTION);
}

TEST_F(PlayerDocument, ListPlayersComeInWithTheirRefusalsShown)
{
    CPlayerInfo list;
    ASSERT_NE(list.Open(FixturePath("appcore/load_players.csv"), RLT_NATIONAL_CSV), 0);
    const int bos = list.FindById("1002");
    const int ito = list.FindById("1009");
    // The third entry repeats the first and is refused by its ID, but the other two still come in.
    const std::vector<int> entries = {bos, ito, bos};
    ui.ExpectMessage(DUPLICATE_ID_MESSAGE);
    EXPECT_TRUE(document.AddPlayersFromList(list, entries));
    EXPECT_EQ(g_PlayerCount, 2);
    EXPECT_STREQ(Player(1).GetName(), "Ito, Jun");
    EXPECT_TRUE(Player(1).IsNonBinary());
    // The whole import sends one hint, not one for each player.
    EXPECT_EQ(views.hints, (std::vector<int>{HINT_ROUND_CHOSEN}));

    ui.ExpectMessage(DUPLICATE_ID_MESSAGE);
    // With every entry refused the call returns false and no further hint is sent.
    EXPECT_FALSE(document.AddPlayersFromList(list, std::vector<int>{ito}));
    EXPECT_EQ(views.hints.size(), 1U);
}

TEST_F(PlayerDocument, OrderAndReassignTellTheViews)
{
    for (const char* rating : {"1500", "2500", "2000"})
        ASSERT_NE(document.WritePlayer(nullptr, Fields("P", "", rating)), nullptr);
    views.hints.clear();
    document.OrderPlayerList(PAIRING_ORDER_RATING, {});
    // Numbers are given by position, so the list must be ordered first: 2500 gets 0 and 1500 gets
    // 2.
    document.ReassignPairingNumbers();
    EXPECT_EQ(Player(0).GetRating(), 2500);
    EXPECT_EQ(Player(0).GetPairingNumber(), 0);
    EXPECT_EQ(Player(2).GetRating(), 1500);
    EXPECT_EQ(Player(2).GetPairingNumber(), 2);
    EXPECT_EQ(views.hints, (std::vector<int>{HINT_ROUND_CHOSEN, HINT_ROUND_CHOSEN}));
}

}  // namespace
