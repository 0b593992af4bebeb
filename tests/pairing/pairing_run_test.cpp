/*
 * Runs whole pairing rounds against fake outside engines and checks which engine paired, which
 * were started and what the user was told. StartRound sets up four players, Arrange installs the
 * engines in the state a case asks for, and MakePairing runs the program's code. The outcome is
 * then read from three places: the journal of started engines, the messages caught by the sink
 * from SetUp, and the colours and opponents that WhoPaired looks at. A CFakeEngines has to exist
 * before a run that may look for an engine, and has to live until its files are read. The later
 * tests cover the message wording, the Baku boundary and the progress callback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fake_engines.h"
#include "pairing/engine_folders.h"
#include "pairing/engine_result.h"
#include "pairing/explain_log.h"
#include "platform/messages.h"
#include "support/replaced.h"
#include "support/tournament_fixture.h"
#include "tournament/program_settings.h"

namespace {

namespace fs = std::filesystem;
using platform::MessageIcon;

// A Failing engine is installed but has no reply: it is started, exits with an error and leaves no
// output. A Missing one is not installed at all. The two lead to different messages and journals.
enum class Engine { Ok, Missing, Failing };
enum class PairedBy { Nobody, BbpPairings, JaVaFo, OwnEngine };

// The two fake engines answer with the same pairs in opposite colours, so the round
// shows which of them paired it; the own engine pairs player 1 with someone else.
constexpr const char* kBbpPairingsReply = "2\n1 4\n2 3\n";
// The first number is the count of pairs, then each line names White before Black. Here player 1
// has Black against 4, while in the reply above the same player has White.
constexpr const char* kJaVaFoReply = "2\n4 1\n3 2\n";

// The defaulted comparison lets a whole vector of messages be checked at once, so the number,
// order, text and icon of the messages all count.
struct sShownMessage {
    std::string text;
    MessageIcon icon;
    bool operator==(const sShownMessage&) const = default;
};

// GoogleTest prints a value through this operator when a comparison fails; without it the message
// would show up as raw bytes.
std::ostream& operator<<(std::ostream& out, const sShownMessage& m)
{
    return out << "{\"" << m.text << "\" icon " << static_cast<int>(m.icon) << "}";
}

// Shared base of the pairing runs. The round state lives in globals such as g_CurrentRound and
// g_RoundsPaired, which is why a test that loops over cases has to start each one afresh.
class PairingRunTest : public TournamentFixture {
protected:
    void SetUp() override
    {
        // The expected messages quote this address, so it is fixed here and does not depend on the
        // settings of the program.
        g_ProgramSettings.m_SupportFormUrl = "https://forms.test/report";
        // The sink keeps the text and icon and answers Ok at once, so no message waits for a user.
        // Messages add up in m_Messages until something clears it.
        platform::SetMessageSink([this](const platform::sMessage& m) {
            m_Messages.push_back({m.text, m.icon});
            return platform::MessageAnswer::Ok;
        });
    }

    // Four present players before round index r; earlier rounds were byes without points.
    void StartRound(int r)
    {
        tournament.Reset();
        tournament.m_FirstColor = FIRST_COLOR_WHITE;
        // Each player is rated 100 points below the one before, so the order in which they are
        // added is also the order of strength.
        for (const char* name : {"Ann", "Bob", "Cid", "Dan"})
            AddPlayer(name, 2400 - 100 * g_PlayerCount);
        // Rounds and players count from 0 here. For r = 6, rounds 0 to 5 are filled with byes, so
        // all four players reach the seventh round with equal scores and no earlier opponents.
        for (int i = 0; i < r; ++i)
            for (int p = 0; p < 4; ++p)
                Bye(i, p, GAME_BYE, 0);
        g_CurrentRound = r;
        // The count equals the index of the current round, which means that the earlier rounds are
        // paired and this one is not. The tests rely on it when they expect the count to rise by
        // one.
        g_RoundsPaired = r;
        // Clearing comes last, so that messages from the set-up itself are not taken for messages
        // of the run.
        m_Messages.clear();
    }

    int MakePairing()
    {
        // Output on stdout is captured and thrown away to keep the test log readable. GoogleTest
        // allows one capture at a time, so each one has to be ended before the next MakePairing.
        testing::internal::CaptureStdout();
        const int result = tournament.MakePairing();
        testing::internal::GetCapturedStdout();
        return result;
    }

    // Reads the engine off the game of player 1 in the current round. An opponent other than
    // player 4 means the own engine: pairing the top half against the bottom half, for example,
    // gives 1 against 3. With player 4 as opponent, White stands for bbpPairings and Black for
    // JaVaFo.
    PairedBy WhoPaired() const
    {
        // g_Players counts from 1, unlike Player(), which counts from 0.
        const CPlayer& first = *g_Players[1];
        const CPlayer* opponent = first.GetOpponent(g_CurrentRound);
        if (opponent == nullptr)
            return PairedBy::Nobody;
        if (opponent != g_Players[4])
            return PairedBy::OwnEngine;
        return first.GetColor(g_CurrentRound) == COLOR_WHITE ? PairedBy::BbpPairings : PairedBy::JaVaFo;
    }

    std::vector<sShownMessage> m_Messages;
};

// Installs the engines in the wanted states and returns the path of bbpPairings even when it is
// missing, so that a caller can name it either way. With JaVaFo missing, both Java and the JAR are
// absent and JAVA_HOME stays unset.
fs::path Arrange(CFakeEngines& engines, Engine bbpPairings, Engine javafo)
{
    if (bbpPairings != Engine::Missing) {
        const fs::path engine = engines.InstallBbpPairings();
        // Leaving out the reply is what makes an installed engine fail.
        if (bbpPairings == Engine::Ok)
            engines.SetReply(engine, kBbpPairingsReply);
    }
    if (javafo != Engine::Missing) {
        const fs::path java = engines.InstallJaVaFo();
        if (javafo == Engine::Ok)
            engines.SetReply(java, kJaVaFoReply);
    }
    return engines.Vantrel() / "bbpPairings";
}

// One row of the table: the settings and engine states before the run, then the expected outcome.
// The round is an index from 0, so 6 is round 7. expectRuns lists the started engines in order as
// "bbp" or "java"; a failing engine is listed, a missing one is not.
struct sRunCase {
    const char* label;
    int algorithm;
    bool strict;
    bool baku;
    int round;
    Engine bbpPairings;
    Engine javafo;
    bool console;
    std::vector<const char*> expectRuns;
    std::vector<sShownMessage> expectMessages;
    PairedBy expectPairedBy;
};

// Where the engines were looked for; the messages name the scratch folders, which the
// test writes as these marks.
constexpr const char* kBbpFolders = "<bbpPairings folders>";
constexpr const char* kJarFolders = "<javafo.jar folders>";

// Replaces the search text, which differs from run to run with the scratch folder, by a fixed
// mark. EngineSearchText is asked again here, so the CFakeEngines of the run must still be alive;
// otherwise its folders would no longer match those in the message.
std::string Normalized(std::string text)
{
    text = Replaced(std::move(text), EngineSearchText({"bbpPairings.exe", "bbpPairings"}), kBbpFolders);
    return Replaced(std::move(text), EngineSearchText({"javafo.jar"}), kJarFolders);
}

// A missing engine adds where it was looked for, while a failing one, as in the next constant,
// adds the problem met with its result. Both carry the error icon because the run ends there
// without a pairing.
const sShownMessage kStrictStopMissing{
    "bbpPairings could not produce a pairing and no fallback is allowed in strict FIDE compliance mode. "
    "bbpPairings.exe not found. <bbpPairings folders> Please report this using the form on "
    "https://forms.test/report .",
    MessageIcon::Error};
const sShownMessage kStrictStopFailing{
    "bbpPairings could not produce a pairing and no fallback is allowed in strict FIDE compliance mode. "
    "Problem reading pairing. Please report this using the form on https://forms.test/report .",
    MessageIcon::Error};
const sShownMessage kBakuStop{"No fallback possible with Baku Acceleration enabled.", MessageIcon::Error};

// A fallback notice has no icon, since the run goes on; the error icon is kept for the messages
// that stop it.
sShownMessage Plain(const char* text)
{
    return {text, MessageIcon::None};
}

TEST_F(PairingRunTest, ChoosesTheEngineAndFallsBackInTurn)
{
    const int bbp = PAIRINGALGO_BBPPAIRINGS;
    const int jfo = PAIRINGALGO_JAVAFO;
    const Engine ok = Engine::Ok;
    const Engine missing = Engine::Missing;
    const Engine failing = Engine::Failing;
    // The cases pin down the order of fallbacks. The chosen outside engine comes first, then the
    // other one, then the own engine. Strict mode stops once bbpPairings has failed, yet still
    // lets a failed JaVaFo fall back to bbpPairings. Baku bars the own engine at round index 6 and
    // allows it at 7. If both rules apply, only the strict message appears. On the console the
    // notices lose their full stop and the details after it.
    const sRunCase cases[] = {
        {"bbpPairings pairs", bbp, true, false, 0, ok, ok, false, {"bbp"}, {}, PairedBy::BbpPairings},
        {"strict: bbpPairings missing", bbp, true, false, 0, missing, ok, false, {}, {kStrictStopMissing},
         PairedBy::Nobody},
        {"strict: bbpPairings failing", bbp, true, false, 0, failing, ok, false, {"bbp"}, {kStrictStopFailing},
         PairedBy::Nobody},
        {"strict with Baku: only the strict stop", bbp, true, true, 0, missing, missing, false, {},
         {kStrictStopMissing}, PairedBy::Nobody},
        {"bbpPairings missing, JaVaFo pairs", bbp, false, false, 0, missing, ok, false, {"java"},
         {Plain("bbpPairings.exe not found, falling back to JaVaFo. <bbpPairings folders>")}, PairedBy::JaVaFo},
        {"bbpPairings failing, JaVaFo pairs", bbp, false, false, 0, failing, ok, false, {"bbp", "java"},
         {Plain("Unknown error, falling back to JaVaFo. Problem reading pairing. Please report this using the form "
                "on https://forms.test/report .")},
         PairedBy::JaVaFo},
        {"both missing, own engine pairs", bbp, false, false, 0, missing, missing, false, {},
         {Plain("bbpPairings.exe not found, falling back to JaVaFo. <bbpPairings folders>"),
          Plain("Java or JAR not found, falling back to old pairing algorithm. Looked for bin/java in JAVA_HOME and "
                "for java on PATH.")},
         PairedBy::OwnEngine},
        {"both failing, own engine pairs", bbp, false, false, 0, failing, failing, false, {"bbp", "java"},
         {Plain("Unknown error, falling back to JaVaFo. Problem reading pairing. Please report this using the form "
                "on https://forms.test/report ."),
          Plain("Unknown error, falling back to old pairing algorithm. Problem reading pairing. Please report this "
                "using the form on https://forms.test/report .")},
         PairedBy::OwnEngine},
        {"JaVaFo pairs", jfo, false, false, 0, ok, ok, false, {"java"}, {}, PairedBy::JaVaFo},
        {"JaVaFo missing, bbpPairings pairs", jfo, false, false, 0, ok, missing, false, {"bbp"},
         {Plain("Java or JAR not found, falling back to bbpPairings. Looked for bin/java in JAVA_HOME and for java "
                "on PATH.")},
         PairedBy::BbpPairings},
        {"JaVaFo failing, bbpPairings pairs", jfo, true, false, 0, ok, failing, false, {"java", "bbp"},
         {Plain("Unknown error, falling back to bbpPairings. Problem reading pairing. Please report this using the "
                "form on https://forms.test/report .")},
         PairedBy::BbpPairings},
        {"JaVaFo first, both failing, own engine pairs", jfo, false, false, 0, failing, failing, false,
         {"java", "bbp"},
         {Plain("Unknown error, falling back to bbpPairings. Problem reading pairing. Please report this using the "
                "form on https://forms.test/report ."),
          Plain("Unknown error, falling back to old pairing algorithm. Problem reading pairing. Please report this "
                "using the form on https://forms.test/report .")},
         PairedBy::OwnEngine},
        {"JaVaFo first, strict: no own engine, no false promise of one", jfo, true, false, 0, missing, missing,
         false, {},
         {Plain("Java or JAR not found, falling back to bbpPairings. Looked for bin/java in JAVA_HOME and for java on "
                "PATH."),
          kStrictStopMissing},
         PairedBy::Nobody},
        {"Baku in round 1: no own engine", bbp, false, true, 0, missing, missing, false, {},
         {Plain("bbpPairings.exe not found, falling back to JaVaFo. <bbpPairings folders>"),
          Plain("Java or JAR not found, falling back to old pairing algorithm. Looked for bin/java in JAVA_HOME and "
                "for java on PATH."),
          kBakuStop},
         PairedBy::Nobody},
        {"Baku in round 7: no own engine", jfo, false, true, 6, missing, missing, false, {},
         {Plain("Java or JAR not found, falling back to bbpPairings. Looked for bin/java in JAVA_HOME and for java "
                "on PATH."),
          Plain("bbpPairings.exe not found, falling back to old pairing algorithm. <bbpPairings folders>"), kBakuStop},
         PairedBy::Nobody},
        {"Baku in round 8: own engine", bbp, false, true, 7, missing, missing, false, {},
         {Plain("bbpPairings.exe not found, falling back to JaVaFo. <bbpPairings folders>"),
          Plain("Java or JAR not found, falling back to old pairing algorithm. Looked for bin/java in JAVA_HOME and "
                "for java on PATH.")},
         PairedBy::OwnEngine},
        {"Baku, JaVaFo pairs", jfo, false, true, 0, ok, ok, false, {"java"}, {}, PairedBy::JaVaFo},
        {"own engine chosen", PAIRINGALGO_WEIGHTED_MATCHING, true, false, 0, ok, ok, false, {}, {},
         PairedBy::OwnEngine},
        {"console: both missing", bbp, false, false, 0, missing, missing, true, {},
         {Plain("bbpPairings.exe not found, falling back to JaVaFo"),
          Plain("Java or JAR not found, falling back to old pairing algorithm")},
         PairedBy::OwnEngine},
        {"console: JaVaFo failing", jfo, false, false, 0, ok, failing, true, {"java", "bbp"},
         {Plain("Unknown error, falling back to bbpPairings")}, PairedBy::BbpPairings},
        {"console: strict stop", bbp, true, false, 0, failing, ok, true, {"bbp"},
         {{"bbpPairings could not produce a pairing and no fallback is allowed in strict FIDE compliance mode.",
           MessageIcon::Error}},
         PairedBy::Nobody},
        {"console: Baku stop", bbp, false, true, 0, missing, missing, true, {},
         {Plain("bbpPairings.exe not found, falling back to JaVaFo"),
          Plain("Java or JAR not found, falling back to old pairing algorithm"), kBakuStop},
         PairedBy::Nobody},
    };
    // All cases share one fixture and one tournament, so each iteration sets again whatever an
    // earlier one may have changed.
    for (const sRunCase& c : cases) {
        SCOPED_TRACE(c.label);
        StartRound(c.round);
        // A new object per case gives an empty journal and no engines left over from the case
        // before.
        CFakeEngines engines;
        const fs::path bbpPath = Arrange(engines, c.bbpPairings, c.javafo);
        const fs::path javaPath = engines.JavaHome() / "bin" / "java";
        // The settings follow StartRound because it calls Reset on the tournament.
        tournament.SetPairingAlgorithm(c.algorithm);
        tournament.m_StrictFide = c.strict;
        tournament.m_BakuAcceleration = c.baku;
        g_RoundCount = 9;
        platform::SetConsoleMode(c.console);

        MakePairing();
        // Console mode is global and would carry over to the next case. The trace is closed as
        // well, since a console run writes it in the work folder, which belongs to this iteration.
        platform::SetConsoleMode(false);
        CExplainLog::Close();

        std::vector<std::string> expectJournal;
        // The journal records the full path each engine was started by, so the short names are
        // turned into the paths of this scratch folder.
        for (const char* run : c.expectRuns)
            expectJournal.push_back((std::string(run) == "bbp" ? bbpPath : javaPath).string());
        EXPECT_EQ(engines.Journal(), expectJournal);
        // This has to happen while engines is still in scope, because Normalized searches with the
        // current environment.
        for (sShownMessage& message : m_Messages)
            message.text = Normalized(message.text);
        EXPECT_EQ(m_Messages, c.expectMessages);
        EXPECT_EQ(WhoPaired(), c.expectPairedBy);
        // A fallback serves one run only: the algorithm the user chose must be unchanged
        // afterwards, even when another engine did the pairing.
        EXPECT_EQ(tournament.GetPairingAlgorithm(), c.algorithm);
        // A round that no engine paired is not counted as paired.
        EXPECT_EQ(g_RoundsPaired, c.expectPairedBy == PairedBy::Nobody ? c.round : c.round + 1);
    }
}

TEST_F(PairingRunTest, TheConsoleTraceMarksTheStartOfEveryRun)
{
    StartRound(0);
    const CFakeEngines engines;
    // A trace still open from before would go on in its old file. Closing it makes the next run
    // open a new one in the current work folder.
    CExplainLog::Close();
    platform::SetConsoleMode(true);

    MakePairing();
    MakePairing();
    platform::SetConsoleMode(false);
    CExplainLog::Close();

    const std::string trace = ReadFileBytes(engines.WorkFolder() / "explain.txt");
    EXPECT_TRUE(trace.starts_with("Logfile opened\r\nStarting MakePairing\r\n")) << trace;
    // The first marker starts at offset 16, after the 14 characters of "Logfile opened" and its CR
    // LF. A search from 30 begins inside that marker and so can only find a second one.
    EXPECT_NE(trace.find("Starting MakePairing\r\n", 30), std::string::npos);
}

// Both engines are installed and would answer, so an empty journal shows that they were not tried,
// rather than not found. The players must still all get an opponent.
TEST_F(PairingRunTest, TheBuchholzTypeNeverRunsAnOutsideEngine)
{
    StartRound(0);
    CFakeEngines engines;
    Arrange(engines, Engine::Ok, Engine::Ok);
    g_BuchholzSystem = 1;

    MakePairing();

    EXPECT_TRUE(engines.Journal().empty());
    EXPECT_TRUE(m_Messages.empty());
    for (int p = 0; p < 4; ++p)
        EXPECT_NE(Player(p).GetOpponent(0), nullptr) << p;
}

// With two working engines at hand, a needless start would show in the journal. No message may
// appear either, because having nothing to pair is not a failure.
TEST_F(PairingRunTest, NothingToPairRunsNoOutsideEngine)
{
    struct sCase {
        const char* label;
        // Lambdas without captures convert to this plain function pointer, so the table can hold
        // them. The parameter is in effect a pointer to the first of four players.
        void (*arrange)(CPlayer* players[4]);
        int expectRoundsPaired;  // a round paired in full by hand counts; an empty one does not
    };
    const sCase cases[] = {
        {"nobody present", [](CPlayer* p[4]) { for (int k = 0; k < 4; ++k) p[k]->SetAbsent(0, true); }, 0},
        {"everybody already paired",
         [](CPlayer* p[4]) {
             // These pairs are made by hand before the run, without touching g_RoundsPaired. The
             // rise from 0 to 1 must therefore come from MakePairing itself.
             p[0]->PairBoth(0, COLOR_WHITE, *p[1]);
             p[2]->PairBoth(0, COLOR_WHITE, *p[3]);
         },
         1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.label);
        StartRound(0);
        CFakeEngines engines;
        Arrange(engines, Engine::Ok, Engine::Ok);
        // Shifts the players from the array that counts from 1 to one that counts from 0, as the
        // arrange functions expect.
        CPlayer* players[4] = {g_Players[1], g_Players[2], g_Players[3], g_Players[4]};
        c.arrange(players);
        // Strict mode is off so that the fallbacks are open too; none of them may be used.
        tournament.m_StrictFide = 0;

        MakePairing();

        EXPECT_TRUE(engines.Journal().empty());
        EXPECT_TRUE(m_Messages.empty());
        EXPECT_EQ(g_RoundsPaired, c.expectRoundsPaired);
    }
}

TEST_F(PairingRunTest, KeepsTheEngineFilesWhenTheTournamentSaysSo)
{
    StartRound(0);
    CFakeEngines engines;
    Arrange(engines, Engine::Ok, Engine::Missing);
    tournament.m_KeepPairingFiles = 1;

    MakePairing();

    EXPECT_EQ(WhoPaired(), PairedBy::BbpPairings);
    // JaVaFo is missing and bbpPairings succeeds at once, so the two files come from a single
    // engine run, which is given one input path and one output path.
    EXPECT_EQ(engines.TempFiles().size(), 2u);
}

// Calls the two report functions directly, with X as the name of the next engine, to check the
// wording for each code. No run comes before them, so the texts lack details such as "Problem
// reading pairing." that the fallback cases show.
TEST_F(PairingRunTest, FailureMessagesByCode)
{
    struct sCase {
        int code;
        const char* bbpPairings;
        const char* javafo;
        const char* console;  // with the JaVaFo wording
    };
    // The value 7 stands for a code without a text of its own and must read just like
    // ENGINE_FAILED. Only the parse and not-found texts name the engine; the others are the same
    // for both.
    const sCase cases[] = {
        {ENGINE_PARSE_ERROR,
         "Can't parse bbpPairings results, falling back to X. Please report this using the form on "
         "https://forms.test/report .",
         "Can't parse JaVaFo results, falling back to X. Please report this using the form on "
         "https://forms.test/report .",
         "Can't parse JaVaFo results, falling back to X"},
        {ENGINE_NOT_FOUND, "bbpPairings.exe not found, falling back to X.", "Java or JAR not found, falling back to X.",
         "Java or JAR not found, falling back to X"},
        {ENGINE_TEMPFILE_ERROR,
         "Error reading or writing temporary files, falling back to X. If you checked that you are not out of disk "
         "space, please report this using the form on https://forms.test/report .",
         "Error reading or writing temporary files, falling back to X. If you checked that you are not out of disk "
         "space, please report this using the form on https://forms.test/report .",
         "Error reading or writing temporary files, falling back to X"},
        {ENGINE_FAILED,
         "Unknown error, falling back to X. Please report this using the form on https://forms.test/report .",
         "Unknown error, falling back to X. Please report this using the form on https://forms.test/report .",
         "Unknown error, falling back to X"},
        {7, "Unknown error, falling back to X. Please report this using the form on https://forms.test/report .",
         "Unknown error, falling back to X. Please report this using the form on https://forms.test/report .",
         "Unknown error, falling back to X"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.code);
        m_Messages.clear();
        tournament.ReportBbpPairingsFailure(c.code, "X");
        tournament.ReportJaVaFoFailure(c.code, "X");
        platform::SetConsoleMode(true);
        tournament.ReportJaVaFoFailure(c.code, "X");
        platform::SetConsoleMode(false);
        // The order matches the three calls: bbpPairings, JaVaFo, then JaVaFo in console mode. A
        // missing or doubled message also fails the comparison.
        EXPECT_EQ(m_Messages, (std::vector<sShownMessage>{Plain(c.bbpPairings), Plain(c.javafo), Plain(c.console)}));
    }
    m_Messages.clear();
    // Success must stay silent, so reporting it adds nothing.
    tournament.ReportBbpPairingsFailure(ENGINE_OK, "X");
    tournament.ReportJaVaFoFailure(ENGINE_OK, "X");
    EXPECT_TRUE(m_Messages.empty());
}

TEST_F(PairingRunTest, BakuBoundaryIsTheLastPresentPlayerOfTheTopGroup)
{
    struct sCase {
        int players;
        std::vector<int> absent;  // 0-based positions
        int expectPosition;       // of the boundary player
    };
    // The positions agree with a top group of twice a quarter of the present players, rounded up.
    // 12 players give 6, so position 5; 13 give 8, so position 7. A single player would give 2,
    // but the group cannot exceed the list, so position 0. In the last case 0 and 3 are absent,
    // and the sixth present player among 1, 2, 4, 5, 6, 7 is at position 7.
    const sCase cases[] = {
        {12, {}, 5},
        {13, {}, 7},
        {2, {}, 1},
        {1, {}, 0},
        {14, {0, 3}, 7},  // 12 present: the sixth of them
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players");
        tournament.Reset();
        // Ratings fall by 10 from player to player, so a rating names exactly one position: 2450,
        // for example, is position 5.
        for (int k = 0; k < c.players; ++k)
            AddPlayer("Player " + std::to_string(k + 1), 2500 - 10 * k).SetTitle(k % 3 == 0 ? TITLE_FM : TITLE_NONE);
        for (int k : c.absent)
            Player(k).SetAbsent(0, true);
        tournament.m_BakuAcceleration = 1;
        CFakeEngines engines;  // no engine: the strict stop ends the run

        MakePairing();

        // Fatal on purpose, since the next line dereferences the pointer.
        ASSERT_NE(tournament.m_pBakuSplitPlayer, nullptr);
        const CPlayer& boundary = *tournament.m_pBakuSplitPlayer;
        const CPlayer& expected = Player(c.expectPosition);
        // The boundary is compared by name, rating and title, not by address: the tournament owns
        // it through a pointer of its own.
        EXPECT_STREQ(boundary.GetName(), expected.GetName());
        EXPECT_EQ(boundary.GetRating(), expected.GetRating());
        EXPECT_EQ(boundary.GetTitle(), expected.GetTitle());
        // The boundary only marks where the group ends and must not be paired as a player.
        EXPECT_FALSE(boundary.CanBePaired(0));
    }
}

TEST_F(PairingRunTest, TheAcceleratedGroupReachesTheEngine)
{
    tournament.Reset();
    for (int k = 0; k < 12; ++k)
        AddPlayer("Player " + std::to_string(k + 1), 2500 - 10 * k);
    tournament.m_BakuAcceleration = 1;
    tournament.m_FirstColor = FIRST_COLOR_WHITE;
    CFakeEngines engines;
    const fs::path engine = engines.InstallBbpPairings();
    // Six pairs for twelve players, written with start numbers that count from 1 and with White
    // first.
    engines.SetReply(engine, "6\n1 7\n8 2\n3 9\n10 4\n5 11\n12 6\n");

    MakePairing();

    std::vector<std::string> accelerated;
    // The fake engine copied its input beside itself, so the text can be read here whether or not
    // the temporary file still exists.
    std::istringstream input(engines.Input(engine));
    for (std::string line; std::getline(input, line);)
        if (line.starts_with("XXA "))
            accelerated.push_back(line.substr(4, 4));
    // Characters 4 to 7 of an XXA line hold the start number, padded on the left to four places.
    // Twelve players make a top group of six, so numbers 1 to 6 must appear, in order and without
    // a seventh.
    EXPECT_EQ(accelerated, (std::vector<std::string>{"   1", "   2", "   3", "   4", "   5", "   6"}));
    // This is the line "8 2" of the reply, as Player() counts from 0.
    EXPECT_EQ(Player(7).GetOpponent(0), &Player(1));
    EXPECT_TRUE(m_Messages.empty());
}

// Three runs: the own engine in round 1 makes no boundary, a run in round 2 makes none, and a
// boundary that already exists in round 1 is left alone.
TEST_F(PairingRunTest, BakuBoundaryIsMadeOnceInRoundOneForOutsideEnginesOnly)
{
    CFakeEngines engines;
    StartRound(0);
    tournament.m_BakuAcceleration = 1;
    tournament.SetPairingAlgorithm(PAIRINGALGO_WEIGHTED_MATCHING);
    MakePairing();
    EXPECT_EQ(tournament.m_pBakuSplitPlayer, nullptr);

    StartRound(1);
    tournament.m_BakuAcceleration = 1;
    MakePairing();
    EXPECT_EQ(tournament.m_pBakuSplitPlayer, nullptr);

    StartRound(0);
    tournament.m_BakuAcceleration = 1;
    // No player in the list is called Kept, so a boundary built anew would show by its name.
    tournament.m_pBakuSplitPlayer = std::make_unique<CPlayer>(-1, &tournament, 1000, TITLE_NONE, "Kept");
    MakePairing();
    EXPECT_STREQ(tournament.m_pBakuSplitPlayer->GetName(), "Kept");
}

// Needs no tournament, hence no fixture. Reporting is off at first, so "hidden" must not reach the
// callback; once it is on, each call passes its level and text through unchanged.
TEST(PairingProgress, ReportsOnlyWhenEnabled)
{
    std::vector<std::pair<int, std::string>> lines;
    sPairingProgress progress;
    progress.callback = [&](int level, const std::string& text) { lines.emplace_back(level, text); };

    progress.Report(PROGRESS_LEVEL_BRACKET, "hidden");
    progress.enabled = true;
    progress.Report(PROGRESS_LEVEL_BRACKET, "bracket");
    progress.Report(PROGRESS_LEVEL_STEPS, "steps");

    EXPECT_EQ(lines, (std::vector<std::pair<int, std::string>>{{1, "bracket"}, {2, "steps"}}));
    progress.callback = nullptr;
    // Calling an empty std::function throws. This fixes the rule that whoever enables reporting
    // must also set a callback.
    EXPECT_THROW(progress.Report(PROGRESS_LEVEL_STEPS, "x"), std::bad_function_call);
}

}  // namespace
