// pairings.csv and ranking.csv of every paired round, in UTF-8.
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/text.h"
#include "reports/report_text.h"
#include "reports/web/csv_text.h"
#include "reports/web/player_texts.h"
#include "reports/web/round_games.h"
#include "reports/web/web_names.h"
#include "reports/web/web_publisher.h"
#include "reports/web/web_rounds.h"
#include "reports/web/web_tiebreaks.h"
#include "tournament/standings.h"
#include "tournament/tournament.h"

using platform::Cp1252ToUtf8;
using platform::FormatText;

namespace {

// "1", "0.5" or "0": half-points as points; ".5" only when odd.
std::string PointsText(int halfPoints)
{
    // 5 gives "2.5" and 4 gives "2". Expects a value of 0 or more.
    return FormatText("%d%s", halfPoints / 2, halfPoints % 2 != 0 ? ".5" : "");
}

// The game type is read from the white player alone. Result codes are used as half-points, so
// codes 2 and 0 give "1-0", or "1-0F" for a forfeit.
std::string ResultText(const CPlayer& white, const CPlayer& black, int r)
{
    const int type = white.GetGameType(r);
    if (type == GAME_NONE)
        return "*";
    const int w = white.GetResult(r);
    const int b = black.GetResult(r);
    // The draw is tested first so that it gets the usual "1/2-1/2" and not two point values.
    std::string text = w == RESULT_DRAW && b == RESULT_DRAW ? std::string("1/2-1/2") : PointsText(w) + "-" + PointsText(b);
    if (type == GAME_FORFEIT)
        text += "F";
    return text;
}

// For players without an opponent; other types give an empty field, which keeps the record's
// column count.
const char* ByeKind(int type)
{
    switch (type) {
    case GAME_PAB: return "pairing allocated bye";
    case GAME_BYE: return "bye";
    case GAME_FORFEIT: return "forfeit";
    case GAME_ADJOURNED: return "adjourned";
    case GAME_UNRATED: return "unrated";
    default: return "";
    }
}

std::string IdField(const CPlayer& player)
{
    return CsvField(Cp1252ToUtf8(TrimBlanks(player.GetId())));
}

std::string NameField(const CPlayer& player)
{
    return Cp1252ToUtf8(CsvQuote(player.GetName()));
}

// One record: the fields joined by ";" and a line end.
std::string Record(const std::vector<std::string>& fields)
{
    std::string line;
    for (const std::string& field : fields) {
        // Compares addresses, not texts, so a later field with the same text as the first still
        // gets its separator.
        if (&field != &fields.front())
            line += ';';
        line += field;
    }
    line += '\n';
    return line;
}

}  // namespace

// Runs two passes over the paired rounds, both steering the score and rating texts through
// g_CurrentRound. The files of one folder use different values: in the folder of round 1,
// pairings.csv is made at 0 and ranking.csv at 1. Nothing is written before the first round is
// paired.
void CWebPublisher::WriteCsvFiles()
{
    const int paired = PairedRoundCount();
    if (paired == 0)
        return;
    // Made before the loops below assign g_CurrentRound directly.
    const CShownRoundScope restore(g_CurrentRound);
    const int players = PlayersInUse();
    for (int r = 0; r < paired; ++r) {
        g_CurrentRound = r;
        std::string out = "Board;WhiteNr;WhiteFideId;WhiteName;WhiteElo;WhitePoints;Result;BlackPoints;BlackElo;"
                          "BlackName;BlackFideId;BlackNr\n";
        // The prefix is joined to the number before quoting, so prefix "A" and table 12 form the
        // single field A12.
        for (const auto& [table, white, black] : RoundGames(r, m_Tournament.m_FirstTable))
            out += Record({CsvField(Cp1252ToUtf8(m_Tournament.m_TablePrefix) + std::to_string(table)),
                           std::to_string(white.GetPairingNumber() + 1), IdField(white), NameField(white),
                           std::to_string(white.GetRating()), CsvField(CsvScore(white)), ResultText(white, black, r),
                           CsvField(CsvScore(black)), std::to_string(black.GetRating()), NameField(black),
                           IdField(black), std::to_string(black.GetPairingNumber() + 1)});
        // Players without an opponent follow the games, with "-" as their board, in g_Players
        // order.
        for (int i = 0; i < players; ++i) {
            const CPlayer& player = *g_Players[i + 1];
            if (player.GetOpponent(r) != nullptr)
                continue;
            const int result = player.GetResultCode(r);
            // A team tournament writes the result code as it is. Otherwise the code picks a
            // half-point value from row 1 of g_PointsTable for 3-1-0 scoring and from row 0 for
            // other systems; a value of 2 is written as "1". Codes outside loss to win count as 0
            // and never index the table.
            const std::string points =
                g_TeamTournament ? std::to_string(result)
                                 : PointsText(result >= RESULT_LOSS && result <= RESULT_WIN
                                                  ? g_PointsTable[m_Tournament.m_ScoringSystem == SCORING_3_1_0][result]
                                                  : 0);
            // The kind stands in the black name's column; the fields after it stay empty.
            out += Record({"-", std::to_string(player.GetPairingNumber() + 1), IdField(player), NameField(player),
                           std::to_string(player.GetRating()), CsvField(CsvScore(player)), points, "", "",
                           ByeKind(player.GetGameType(r)), "", ""});
        }
        // r counts from 0, folder numbers from 1.
        WriteTextFile(RoundFolder(r + 1) + "/pairings.csv", out);
    }

    // Fetched once and used for both header and records, so the tie-break columns line up in every
    // ranking file.
    const std::vector<sWebTiebreak> tiebreaks = ShownTiebreaks();
    for (int i = 1; i <= paired; ++i) {
        g_CurrentRound = i;
        std::vector<std::string> header = {"Rank", "Name"};
        // The same option is tested again for each record; the two must agree or all later columns
        // shift.
        if (m_Site.options.playerFlags)
            header.emplace_back("Flags");
        for (const char* name : {"Score", "Federation", "Gender", "Rating", "TPR", "W-We"})
            header.emplace_back(name);
        for (const sWebTiebreak& tiebreak : tiebreaks)
            header.emplace_back(tiebreak.csvName);
        std::string out = Record(header);
        // Rebuilt in each round, after g_CurrentRound is set, because the order of the players
        // changes with the round.
        BuildRankIndex();
        for (std::size_t k = 0; k < m_RankToIndex.size(); ++k) {
            const CPlayer& player = *g_Players[m_RankToIndex[k] + 1];
            // The rank is the position in the index, so players with equal scores still get
            // different numbers.
            std::vector<std::string> fields = {std::to_string(k + 1), NameField(player)};
            if (m_Site.options.playerFlags)
                fields.push_back(CsvField(Cp1252ToUtf8(TrimLeadingBlanks(player.GetFlags()))));
            // These fields must be pushed in the order of the header names above.
            fields.push_back(CsvField(web::Score(player)));
            fields.push_back(CsvField(Cp1252ToUtf8(web::Federation(player))));
            fields.push_back(CsvField(Cp1252ToUtf8(GenderCaption(player))));
            fields.push_back(CsvField(web::Rating(player)));
            fields.push_back(CsvField(web::Tpr(player)));
            fields.push_back(CsvField(web::RatingChangeTotal(player)));
            for (const sWebTiebreak& tiebreak : tiebreaks) {
                const std::string text = web::TiebreakText(player, tiebreak.code);
                // A mutual result of "." is written as an empty field.
                fields.push_back(tiebreak.code == TIEBREAK_MUTUAL_RESULT && text == "." ? std::string() : CsvField(text));
            }
            out += Record(fields);
        }
        WriteTextFile(RoundFolder(i) + "/ranking.csv", out);
    }
}
