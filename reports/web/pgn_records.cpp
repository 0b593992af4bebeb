/*
 * Builds one block of PGN tags for each game of a round and ends it with the result, without
 * moves. PgnRecords goes through the tables, finds the player with white by a scan and reaches
 * black through that player's opponent. Tag escapes the values it is given, so callers pass raw
 * tournament data. WritePgnFile converts the finished text to CR LF in one step, which is why the
 * code before it uses "\n".
 */
#include "reports/web/pgn_records.h"

#include "platform/format.h"
#include "platform/safe_file.h"
#include "platform/text.h"
#include "reports/web/web_names.h"
#include "reports/web/web_rounds.h"
#include "tournament/tournament.h"

namespace {

// A PGN string value: quotes and backslashes escaped; a control character would break
// the tag line and becomes a blank.
std::string PgnString(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        // The cast matters where char is signed: a Windows-1252 letter such as byte 0xE9 would be
        // negative, count as below 0x20 and turn into a blank.
        out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
    return out;
}

// Only the value is escaped; name goes in as it is and has to be a valid PGN tag name.
void Tag(std::string& out, const char* name, std::string_view value)
{
    out += "[";
    out += name;
    out += " \"" + PgnString(value) + "\"]\n";
}

void PlayerTags(std::string& out, const char* side, const CPlayer& player)
{
    const std::string s(side);
    Tag(out, side, player.GetName());
    // A rating of 0 counts as no rating and leaves the Elo tag out, while the FideId tag below is
    // written even when the id is blank.
    if (player.GetRating() != 0)
        Tag(out, (s + "Elo").c_str(), std::to_string(player.GetRating()));
    Tag(out, (s + "FideId").c_str(), TrimLeadingBlanks(player.GetId()));
    // The range check keeps the index within the real titles; TITLE_NONE and anything beyond it
    // gets no tag.
    if (player.GetTitle() >= TITLE_GM && player.GetTitle() < TITLE_NONE)
        Tag(out, (s + "Title").c_str(), g_TitleNames[player.GetTitle()]);
    const std::string_view federation = TrimBlanks(player.GetFederation());
    if (!federation.empty())
        Tag(out, (s + "Fed").c_str(), federation);
}

// The game type is read from white alone. The two results must then agree as a pair: win and loss
// give "1-0", but two losses match no case and end as "*".
std::string ResultToken(const CPlayer& white, const CPlayer& black, int r)
{
    const int type = white.GetGameType(r);
    // A team match reads as the match result: GetResult maps the board points.
    if (type == GAME_NONE || type == GAME_FORFEIT || type == GAME_ADJOURNED)
        return "*";
    const int w = white.GetResult(r);
    const int b = black.GetResult(r);
    if (w == RESULT_DRAW && b == RESULT_DRAW)
        return "1/2-1/2";
    if (w == RESULT_WIN && b == RESULT_LOSS)
        return "1-0";
    if (w == RESULT_LOSS && b == RESULT_WIN)
        return "0-1";
    return "*";
}

// Returns the first match in player order, or null when nobody has white at that table. g_Players
// is used from index 1, hence i + 1.
const CPlayer* WhiteAtTable(int r, int table)
{
    for (int i = 0; i < PlayersInUse(); ++i) {
        const CPlayer& player = *g_Players[i + 1];
        if (player.GetTable(r) == table && player.GetColor(r) == COLOR_WHITE)
            return &player;
    }
    return nullptr;
}

}  // namespace

std::string PgnRecords(const CTournament& tournament, int r, const std::vector<sFederationName>& federations)
{
    std::string out;
    if (r < 0 || r >= MAX_ROUNDS)
        return out;
    const std::string* const country = FindFederationName(federations, tournament.m_Federation);
    const std::string site = std::string(tournament.m_City) + ", " + (country ? *country : std::string(tournament.m_Federation));
    // Two players share a table, so half the player count bounds the tables: 9 players with
    // m_FirstTable 1 give tables 1 to 4.
    for (int t = 0; t < PlayersInUse() / 2; ++t) {
        const CPlayer* const white = WhiteAtTable(r, tournament.m_FirstTable + t);
        const CPlayer* const black = white != nullptr ? white->GetOpponent(r) : nullptr;
        if (black == nullptr)
            continue;
        Tag(out, "Event", tournament.GetName());
        Tag(out, "Site", site);
        if (tournament.HasRoundDate(r))
            Tag(out, "Date", tournament.FormatRoundDate(r, "%Y.%m.%d"));
        else if (tournament.m_StartDate.IsSet())
            out += platform::FormatText("[Date \"%d.??.??\"]\n", tournament.m_StartDate.GetYear());
        else
            out += "[Date \"????.??.??\"]\n";
        Tag(out, "Round", std::to_string(r + 1));
        PlayerTags(out, "White", *white);
        PlayerTags(out, "Black", *black);
        const std::string result = ResultToken(*white, *black, r);
        Tag(out, "Result", result);
        // PGN ends the move section with the result, so it is repeated after a blank line even
        // though there are no moves; the last blank line separates this game from the next.
        out += "\n" + result + "\n\n";
    }
    return out;
}

bool WritePgnFile(const std::filesystem::path& path, const CTournament& tournament, int r,
                  const std::vector<sFederationName>& federations)
{
    std::string error;
    return platform::WriteFileReplacing(path, platform::ToCrLf(PgnRecords(tournament, r, federations)), error);
}
