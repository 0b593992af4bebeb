// Make New Pairing on a machine without outside engines: the engine a new tournament
// starts with, the tables of every first round, and a pairing that comes to nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/core/commands/command_ids.h"
#include "app/core/commands/command_state.h"
#include "fake_engines.h"
#include "support/document_fixture.h"

namespace {

using platform::MessageAnswer;

// Helpers for the road from an empty document to a paired round. StartTournament comes first, as
// MakeNewPairing reads the tournament to know which questions and windows to expect. Both queue
// their answers before the command that asks for them.
class FirstPairing : public RoundWindowsFixture {
protected:
    // New, then Tournament Info with the players and rounds; edit changes the rest.
    void StartTournament(int players, int rounds, const std::function<void(sTournamentInfo&)>& edit = {})
    {
        document.OnFileNew();
        // The references captured here stay valid because the command below runs the callback
        // before this function returns. The caller's edit comes last, so it can override the
        // values set above it, and it is tested first because calling an empty std::function
        // throws.
        windows.ExpectTournamentInfo([&](sTournamentInfo& info) {
            info.name = "Club Open";
            info.players = players;
            info.rounds = rounds;
            info.firstColor = FIRST_COLOR_CHOICE_WHITE;
            if (edit)
                edit(info);
        });
        document.OnCommand(ID_TOURNAMENT_INFO);
        for (int i = 0; i < players; ++i) {
            // Slots start at 1, so i = 0 fills slot 1 with Player A at 2300. Ten players end with
            // Player J at 1850. The ratings fall strictly, so no two players tie.
            g_Players[i + 1]->SetName("Player " + std::string(1, static_cast<char>('A' + i)));
            g_Players[i + 1]->SetRating(2300 - 50 * i);
        }
    }

    // Make New Pairing with the first-round question answered and the sheet accepted.
    void MakeNewPairing(std::function<void(sPairingSheetRun&)> sheetActions = {})
    {
        // The question about pairing numbers belongs to the first round only. Once a round is
        // paired, it must not be expected any more.
        if (g_RoundsPaired == 0)
            ui.ExpectMessage("Did you assign pairing numbers to the players?", MessageAnswer::Ok);
        // A round robin is paired without the pairing sheet, so none is announced for it.
        if (!IsRoundRobinTournament())
            windows.ExpectPairingSheet({std::move(sheetActions)});
        document.OnCommand(ID_MAKE_NEW_PAIRING);
    }

    bool IsRoundRobinTournament() const { return document.IsRoundRobin(); }

    bool MakeNewPairingEnabled() const { return GetCommandState(ID_MAKE_NEW_PAIRING, document, views).enabled; }

    // The table numbers of round r, one entry per player who has an opponent there.
    static std::vector<int> Tables(int r)
    {
        // A player with a bye has no opponent and is left out. Seven players therefore give six
        // entries, 1 1 2 2 3 3 after sorting, which is the form NumberedTables builds. Sorting
        // makes the result independent of who sits where.
        std::vector<int> tables;
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            if (g_Players[slot]->GetOpponent(r) != nullptr)
                tables.push_back(g_Players[slot]->GetTable(r));
        std::sort(tables.begin(), tables.end());
        return tables;
    }

    // Tables 1..boards, each shared by the two players of a board.
    static std::vector<int> NumberedTables(int boards)
    {
        std::vector<int> tables;
        for (int t = 1; t <= boards; ++t)
            tables.insert(tables.end(), {t, t});
        return tables;
    }

    // Where the runners look, nothing is installed unless a test installs it.
    CFakeEngines engines;
};

TEST_F(FirstPairing, ANewTournamentIsPairedAsItComesWithoutAnOutsideEngine)
{
    StartTournament(10, 5);
    EXPECT_EQ(Tournament().GetPairingAlgorithm(), PAIRINGALGO_WEIGHTED_MATCHING);
    EXPECT_EQ(Tournament().m_StrictFide, 0);

    MakeNewPairing();

    // A fallback from a missing engine would add messages of its own, so a single message shows
    // that the own engine was chosen from the start.
    EXPECT_EQ(ui.Messages().size(), 1u) << "only the first-round question";
    EXPECT_EQ(g_RoundsPaired, 1);
    EXPECT_EQ(Tables(0), NumberedTables(5));
}

TEST_F(FirstPairing, TheEngineANewTournamentStartsWithFollowsWhatIsInstalled)
{
    std::string trf;
    {
        StartTournament(4, 3);
        Tournament().WriteTrf(trf, 0, 0, false, false);
    }
    // Written while no engine is installed, so the stored settings name the own engine without
    // strict mode. The last case relies on this: it opens this text with bbpPairings installed and
    // still expects the own engine.
    const std::string withTags = Tournament().WriteTournamentFile();
    std::string withoutTags;
    for (std::size_t at = 0; at < withTags.size();) {
        // The end lies one past the newline, so each line keeps its newline and the next one
        // starts there. The text has to end with a newline for the last step to reach its size.
        const std::size_t end = withTags.find('\n', at) + 1;
        const std::string line = withTags.substr(at, end - at);
        if (!line.starts_with("[STRICTFIDE ") && !line.starts_with("[PAIRINGALGO "))
            withoutTags += line;
        at = end;
    }
    // Proves that the loop did drop something. If the tags were renamed, both texts would be equal
    // and the cases without settings would test nothing.
    ASSERT_NE(withoutTags.size(), withTags.size());

    struct sCase {
        const char* label;
        bool installed;
        std::function<void()> road;
        int expectAlgorithm;
        int expectStrict;
    };
    const auto newDocument = [this] { document.OnFileNew(); };
    // The answer for the import options is queued on each run, because this road is taken once
    // without and once with the engine.
    const auto importTrf = [this, &trf] {
        ui.ExpectTrfImportOptions(sTrfImportChoice{});
        ASSERT_TRUE(document.OpenDocumentFile(folder.Write("club.trf", trf)));
    };
    const auto openFile = [this](const std::string& bytes) {
        return [this, bytes] { ASSERT_TRUE(document.OpenDocumentFile(folder.Write("club.qvt", bytes))); };
    };
    const int own = PAIRINGALGO_WEIGHTED_MATCHING;
    const int bbp = PAIRINGALGO_BBPPAIRINGS;
    const sCase cases[] = {
        {"New, nothing installed", false, newDocument, own, 0},
        {"New, bbpPairings installed", true, newDocument, bbp, 1},
        {"TRF import, nothing installed", false, importTrf, own, 0},
        {"TRF import, bbpPairings installed", true, importTrf, bbp, 1},
        {"file without engine settings, nothing installed", false, openFile(withoutTags), own, 0},
        {"file without engine settings, bbpPairings installed", true, openFile(withoutTags), bbp, 1},
        {"a stored engine stays, installed or not", true, openFile(withTags), own, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new set of engines for each case, so that what one case installs does not reach the
        // next.
        CFakeEngines place;
        if (c.installed)
            place.InstallBbpPairings();
        document.SetModifiedFlag(false);
        c.road();
        EXPECT_EQ(Tournament().GetPairingAlgorithm(), c.expectAlgorithm);
        EXPECT_EQ(Tournament().m_StrictFide, c.expectStrict);
    }
}

TEST_F(FirstPairing, TheFirstRoundOfEveryPairingTypeHasNumberedTables)
{
    struct sCase {
        const char* label;
        int players;
        int rounds;
        std::function<void(sTournamentInfo&)> edit;
    };
    // Returns an edit for StartTournament. The scheme is copied into the inner lambda, which is
    // called long after this one has returned.
    const auto buchholz = [](int scheme) {
        return [scheme](sTournamentInfo& info) {
            info.pairingType = PAIRING_TYPE_BUCHHOLZ;
            info.firstRoundScheme = scheme;
        };
    };
    // The round robin rows have no edit, just like the Dutch ones, and differ only in the numbers.
    // Six players in five rounds, or five players in five rounds with one sitting out each time,
    // is just enough for everybody to meet everybody.
    const sCase cases[] = {
        {"Dutch", 8, 5, {}},
        {"Dutch, odd", 7, 5, {}},
        {"Buchholz 1-2, 3-4", 8, 5, buchholz(0)},
        {"Buchholz 1-2, 3-4, odd", 7, 5, buchholz(0)},
        {"Buchholz 1-n", 8, 5, buchholz(1)},
        {"Buchholz 1-n, odd", 7, 5, buchholz(1)},
        {"round robin", 6, 5, {}},
        {"round robin, odd", 5, 5, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.label);
        StartTournament(c.players, c.rounds, c.edit);
        MakeNewPairing();
        ASSERT_TRUE(windows.Done());
        // A round robin gets its full schedule from one command, while the other types get one
        // round.
        EXPECT_EQ(g_RoundsPaired, IsRoundRobinTournament() ? c.rounds : 1);
        // The division drops the player without an opponent: 7 / 2 gives 3 tables.
        EXPECT_EQ(Tables(0), NumberedTables(c.players / 2));
        document.SetModifiedFlag(false);
    }
}

TEST_F(FirstPairing, APairingThatComesToNothingLeavesTheTournamentAsItWas)
{
    const auto strictBbpPairings = [](sTournamentInfo& info) {
        info.engine = ENGINE_CHOICE_BBP;
        info.strict = true;
    };
    // Without strict mode the missing engine does not stop the pairing at once. The fallbacks are
    // tried in turn, and Baku acceleration then rules out the last one, hence the longer list of
    // messages below.
    const auto bakuBbpPairings = [](sTournamentInfo& info) {
        info.engine = ENGINE_CHOICE_BBP;
        info.strict = false;
        info.baku = true;
    };
    // What the pages of the sheet do before OK: a round date and a bye.
    const auto sheetChanges = [](sPairingSheetRun& run) {
        // These changes are made while the sheet is open, before the pairing fails. They give the
        // test something to lose: a failed pairing has to take back the date as well as the bye.
        run.roundDate = CDate(2026, 5, 2);
        g_Players[2]->SetResult(g_CurrentRound, 0, GAME_BYE, false);
        g_Players[2]->SetPairable(g_CurrentRound, false);
    };
    const auto everybodyAbsent = [](sPairingSheetRun&) {
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            g_Players[slot]->SetAbsent(g_CurrentRound, true);
    };
    struct sCase {
        const char* label;
        std::function<void(sTournamentInfo&)> edit;
        bool secondRound;  // round 1 is paired and played by the own engine first
        std::function<void(sPairingSheetRun&)> sheet;
        std::vector<const char*> expectMessages;  // after the first-round question
    };
    const sCase cases[] = {
        {"strict stop", strictBbpPairings, false, sheetChanges,
         {"no fallback is allowed in strict FIDE compliance mode. bbpPairings.exe not found. Looked for "
          "bbpPairings.exe and bbpPairings in ",
          "No pairing was made for round 1. The round is as it was before Make New Pairing."}},
        {"Baku stop", bakuBbpPairings, false, sheetChanges,
         {"bbpPairings.exe not found, falling back to JaVaFo.", "Java or JAR not found, falling back to old",
          "No fallback possible with Baku Acceleration enabled.", "No pairing was made for round 1."}},
        {"nobody present", {}, false, everybodyAbsent,
         {"No player can be paired in round 1: all are absent or withdrawn. The round is as it was before"}},
        {"strict stop in round 2", {}, true, sheetChanges,
         {"no fallback is allowed in strict FIDE compliance mode.", "No pairing was made for round 2."}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.label);
        StartTournament(8, 9, c.edit);
        if (c.secondRound) {
            MakeNewPairing();
            ASSERT_EQ(g_RoundsPaired, 1);
            // Visiting only the white players touches each board once.
            for (int slot = 1; slot <= g_PlayerCount; ++slot)
                if (g_Players[slot]->GetColor(0) == COLOR_WHITE)
                    g_Players[slot]->SetResult(0, RESULT_WIN, GAME_NORMAL, true);
            // The engine is switched only after round 1. With no outside engine installed, strict
            // mode would have stopped that round already.
            Tournament().SetPairingAlgorithm(PAIRINGALGO_BBPPAIRINGS);
            Tournament().m_StrictFide = 1;
        }
        // The flag and the values to compare are taken after the set-up and right before the
        // command, so that only what Make New Pairing does can make a difference.
        document.SetModifiedFlag(false);
        const std::string before = Tournament().WriteTournamentFile();
        const int currentBefore = g_CurrentRound;
        const int pairedBefore = g_RoundsPaired;

        // MakeNewPairing is not used here, because the question has to be queued ahead of the
        // messages of the case.
        if (!c.secondRound)
            ui.ExpectMessage("Did you assign pairing numbers to the players?", MessageAnswer::Ok);
        for (const char* message : c.expectMessages)
            ui.ExpectMessage(message);
        windows.ExpectPairingSheet({c.sheet});
        document.OnCommand(ID_MAKE_NEW_PAIRING);

        ASSERT_TRUE(windows.Done());
        // The whole file text is compared, so any stored trace of the attempt shows up. The
        // counters and the modified flag are checked separately.
        EXPECT_EQ(Tournament().WriteTournamentFile(), before);
        EXPECT_EQ(g_CurrentRound, currentBefore);
        EXPECT_EQ(g_RoundsPaired, pairedBefore);
        EXPECT_FALSE(document.IsModified());
        EXPECT_TRUE(MakeNewPairingEnabled()) << "the round can be paired again";
        EXPECT_EQ(views.hints.back(), HINT_ROUND_CHOSEN);
    }
}

}  // namespace
