// data.json: the players, the ranking order and every paired round, in UTF-8.
#include <ctime>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/text.h"
#include "reports/report_text.h"
#include "reports/web/round_games.h"
#include "reports/web/web_names.h"
#include "reports/web/web_publisher.h"
#include "reports/web/web_rounds.h"
#include "reports/web/web_tiebreaks.h"
#include "tournament/tournament.h"

using nlohmann::json;
using platform::Cp1252ToUtf8;

namespace {

// Dividing the stored integer gives the double nearest to the decimal value, which
// prints in its shortest form (1634.7, not 1634.7000000000001).
double Scaled(int value, int divisor)
{
    // The cast has to come before the division, or 7 / 2 would be cut to 3 instead of giving 3.5.
    return static_cast<double>(value) / divisor;
}

// A code other than the three known ones gives an empty string, so the "gender" key is present for
// every player.
std::string GenderText(const CPlayer& player)
{
    const char sex = player.GetSex();
    return sex == SEX_MALE || sex == SEX_FEMALE || sex == SEX_NONBINARY ? std::string(1, sex) : std::string();
}

// A player whose CalcRating is not zero gets the stored total, kept in hundredths. For the others
// the value is the surplus over an even score, and nothing at all if there are fewer than three
// rated games or no surplus.
std::optional<double> RatingChangePoints(const CPlayer& player)
{
    if (player.CalcRating() != 0)
        return Scaled(player.TotalRatingChange(), 100);
    // Points are counted in halves, so an even score has as many of them as there are games. Seven
    // half points from five games give (7 - 5) / 2 = 1.0.
    const int games = player.RatedGameCount(g_CurrentRound);
    const int points = player.RatedGamePoints(g_CurrentRound);
    if (games < 3 || points <= games)
        return std::nullopt;
    return Scaled(points - games, 2);
}

// The round-dependent values are read for g_CurrentRound, which the caller must have set to the
// number of rounds that count. The rank comes in zero-based and goes out starting at 1.
json RankingObject(const CPlayer& player, int rank)
{
    const int n = g_CurrentRound;
    json entry = json::object();
    entry["average_rating_cut"] = Scaled(player.AverageRatingCut(), 10);
    // The stored units differ by kind of event. For teams, score and Buchholz are whole numbers
    // and only the board points and Sonneborn-Berger are in halves. For single players a stored
    // score of 5 means 2.5, and a stored Sonneborn-Berger of 13 means 3.25.
    if (g_TeamTournament) {
        entry["buchholz"] = player.Buchholz(n);
        entry["score"] = player.Score(n);
        entry["sonneborn_berger"] = Scaled(player.SonnebornBerger(n), 2);
        entry["subscore"] = Scaled(player.BoardPoints(n), 2);
    } else {
        entry["buchholz"] = Scaled(player.Buchholz(n), 2);
        entry["score"] = Scaled(player.Score(n), 2);
        entry["sonneborn_berger"] = Scaled(player.SonnebornBerger(n), 4);
    }
    entry["buchholz_cut"] = Scaled(player.BuchholzCut(), 2);
    entry["color_balance"] = player.ColorBalance();
    // A negative value means there is no mutual score, and the key is then left out instead of
    // being written as a number.
    if (const int mutual = player.MutualScore(); mutual >= 0)
        entry["mutual_result_top"] = Scaled(mutual, 2);
    entry["player"] = player.GetPairingNumber() + 1;
    entry["progressive_score"] = Scaled(player.ProgressiveScore(n), 2);
    entry["rank"] = rank + 1;
    entry["tpr"] = player.Tpr();
    entry["tpr_mixed"] = player.TprMixed();
    if (const auto change = RatingChangePoints(player))
        entry["w_we"] = *change;
    return entry;
}

}  // namespace

// The document is built in memory and written in one go at the end. Inside the round loop
// g_CurrentRound has two meanings in turn: the zero-based round while the pairings and byes are
// collected, then the number of completed rounds for the ranking.
void CWebPublisher::WriteJson()
{
    const CShownRoundScope restore(g_CurrentRound);
    const int players = PlayersInUse();
    json document = json::object();
    document["name"] = Cp1252ToUtf8(m_Tournament.GetName());
    document["number_of_rounds"] = g_RoundCount;
    std::tm utc{};
    // The time is broken down as UTC because the format ends in a fixed "Z". With a four-digit
    // year the text has 20 characters, so the buffer of 32 is large enough, and the length
    // returned by strftime sets the size of the string.
    gmtime_r(&m_Site.now, &utc);
    char updated[32];
    document["updated_at"] = std::string(updated, std::strftime(updated, sizeof updated, "%FT%TZ", &utc));

    json tiebreaks = json::array({"score"});
    // A ranking code without a JSON key is passed over, so the list can be shorter than
    // g_RankingOrder.
    for (const int code : g_RankingOrder)
        if (const char* const key = TiebreakJsonKey(code))
            tiebreaks.push_back(key);
    document["tiebreaks"] = tiebreaks;

    json playerList = json::array();
    for (int i = 0; i < players; ++i) {
        const CPlayer& player = *g_Players[i + 1];
        json entry = json::object();
        entry["federation"] = Cp1252ToUtf8(TrimBlanks(player.GetFederation()));
        if (m_Site.options.playerFlags)
            entry["flags"] = Cp1252ToUtf8(TrimBlanks(player.GetFlags()));
        entry["gender"] = GenderText(player);
        entry["id"] = Cp1252ToUtf8(TrimBlanks(player.GetId()));
        entry["name"] = Cp1252ToUtf8(player.GetName());
        entry["official_rating"] = !player.IsRatingNonFide();
        entry["pairing_number"] = player.GetPairingNumber() + 1;
        entry["rating"] = player.GetRating();
        playerList.push_back(std::move(entry));
    }
    document["players"] = std::move(playerList);

    json rounds = json::array();
    for (int r = 0; r < PairedRoundCount(); ++r) {
        g_CurrentRound = r;
        json round = json::object();
        round["number"] = r + 1;
        round["date"] = m_Tournament.FormatRoundDate(r, "%Y-%m-%d");
        json pairings = json::array();
        for (const auto& [table, white, black] : RoundGames(r, m_Tournament.m_FirstTable)) {
            json pairing = json::object();
            pairing["black"] = black.GetPairingNumber() + 1;
            pairing["table"] = table;
            pairing["white"] = white.GetPairingNumber() + 1;
            // White's game type speaks for both sides. With GAME_NONE the two points keys are
            // missing, which lets a reader tell a game without a result from one that brought zero
            // points.
            const int type = white.GetGameType(r);
            if (type != GAME_NONE) {
                pairing["white_points"] = Scaled(white.GetPoints(r), 2);
                pairing["black_points"] = Scaled(black.GetPoints(r), 2);
                // The two marks are written only when they apply; a missing key stands for false.
                if (type == GAME_FORFEIT)
                    pairing["forfeit"] = true;
                if (type == GAME_ADJOURNED)
                    pairing["adjourned"] = true;
            }
            pairings.push_back(std::move(pairing));
        }
        round["pairings"] = std::move(pairings);
        json byes = json::array();
        for (int i = 0; i < players; ++i) {
            const CPlayer& player = *g_Players[i + 1];
            const int type = player.GetGameType(r);
            // A player who has an opponent is already in the pairings. Of the others only the two
            // kinds of bye are listed, so a forfeit without an opponent does not appear here.
            if (player.GetOpponent(r) != nullptr || (type != GAME_PAB && type != GAME_BYE))
                continue;
            json bye = json::object();
            if (type == GAME_PAB)
                bye["pairing_allocated"] = true;
            bye["player"] = player.GetPairingNumber() + 1;
            bye["score"] = Scaled(player.GetPoints(r), 2);
            byes.push_back(std::move(bye));
        }
        round["byes"] = std::move(byes);

        // The ranking after round r + 1 counts r + 1 rounds, so the global moves on by one before
        // the index is rebuilt. In the other order the rows would follow the standing of the round
        // before.
        g_CurrentRound = r + 1;
        BuildRankIndex();
        json ranking = json::array();
        for (std::size_t k = 0; k < m_RankToIndex.size(); ++k)
            ranking.push_back(RankingObject(*g_Players[m_RankToIndex[k] + 1], static_cast<int>(k)));
        round["ranking"] = std::move(ranking);
        rounds.push_back(std::move(round));
    }
    document["rounds"] = std::move(rounds);
    // An indent of -1 puts the document on one line. The replace handler turns bytes that are not
    // valid UTF-8 into the replacement character, where the default handler would throw and no
    // file would be written.
    m_Folder.WriteFile("data.json", document.dump(-1, ' ', false, json::error_handler_t::replace));
}
