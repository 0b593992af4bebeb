#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "tournament/file/file_fields.h"
#include "tournament/file/file_tags.h"
#include "tournament/fixed_text.h"
#include "tournament/tournament.h"
#include "tournament/file/tournament_file_reading.h"

using namespace tournament_file;

namespace {

constexpr int kMaxRating = 9999;

// Exactly N numbers of digits separated by ';'.
template <std::size_t N>
std::optional<std::array<int, N>> SplitNumbers(std::string_view value)
{
    std::array<int, N> numbers{};
    for (std::size_t k = 0; k < N; ++k) {
        const std::size_t end = k + 1 < N ? value.find(';') : value.size();
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::optional<int> number = ParseDigits(value.substr(0, end));
        if (!number)
            return std::nullopt;
        numbers[k] = *number;
        value.remove_prefix(std::min(end + 1, value.size()));
    }
    return numbers;
}

// The round index of a 1-based round number, when that round is paired.
std::optional<int> PairedRound(int number)
{
    const int r = number - 1;
    return r >= 0 && r < g_RoundsPaired ? std::optional<int>(r) : std::nullopt;
}

bool StartsWithOne(std::string_view value)
{
    return !value.empty() && value.front() == '1';
}

int NumberValue(std::string_view value)
{
    return ParseLeadingInt(value).value_or(0);
}

void ReadLongRatingId(CTournament&, std::string_view value)
{
    const std::optional<sLongRatingId> tag = ParseLongRatingId(value);
    if (tag && tag->slot >= 1 && tag->slot <= g_PlayerCount)
        g_Players[tag->slot]->SetId(tag->id);
}

void ReadForfeitInfo(CTournament&, std::string_view value)
{
    const auto numbers = SplitNumbers<4>(value);
    if (!numbers)
        return;
    const auto [round, table, whiteNumber, blackNumber] = *numbers;
    const std::optional<int> r = PairedRound(round);
    CPlayer* const white = PlayerAtPosition(whiteNumber - 1);
    if (r && white != nullptr && blackNumber == 0) {
        if (white->GetOpponent(*r) == nullptr && white->GetTable(*r) == table) {
            white->SetGameType(*r, GAME_FORFEIT);
            white->SetPairable(*r, true);
        }
        return;
    }
    CPlayer* const black = PlayerAtPosition(blackNumber - 1);
    if (!r || white == nullptr || black == nullptr || white == black)
        return;
    if (white->GetTable(*r) != table || black->GetTable(*r) != table)
        return;
    white->SetOpponent(*r, black);
    black->SetOpponent(*r, white);
    white->SetColor(*r, COLOR_WHITE);
    black->SetColor(*r, COLOR_BLACK);
}

void ReadUnratedInfo(CTournament&, std::string_view value)
{
    const auto numbers = SplitNumbers<3>(value);
    if (!numbers)
        return;
    const auto [round, firstNumber, secondNumber] = *numbers;
    const std::optional<int> r = PairedRound(round);
    CPlayer* const first = PlayerAtPosition(firstNumber - 1);
    CPlayer* const second = PlayerAtPosition(secondNumber - 1);
    if (!r || first == nullptr || second == nullptr || first == second || first->GetOpponent(*r) != second)
        return;
    first->SetGameType(*r, GAME_UNRATED);
    second->SetGameType(*r, GAME_UNRATED);
}

void ReadPabInfo(CTournament&, std::string_view value)
{
    const auto numbers = SplitNumbers<2>(value);
    if (!numbers)
        return;
    const std::optional<int> r = PairedRound((*numbers)[0]);
    CPlayer* const player = PlayerAtPosition((*numbers)[1] - 1);
    if (r && player != nullptr && player->GetOpponent(*r) == nullptr)
        player->SetGameType(*r, GAME_PAB);
}

int TitleFromText(std::string_view text)
{
    for (int title = 0; title < TITLE_NONE; ++title)
        if (text == g_TitleNames[title])
            return title;
    return TITLE_NONE;
}

void ReadBakuSplit(CTournament& tournament, std::string_view value)
{
    const std::size_t first = value.find(';');
    const std::size_t second = first == std::string_view::npos ? first : value.find(';', first + 1);
    if (second == std::string_view::npos)
        return;
    const std::optional<int> rating = ParseDigits(value.substr(0, first));
    const std::string_view title = value.substr(first + 1, second - first - 1);
    if (!rating || !std::all_of(title.begin(), title.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return;
    tournament.m_pBakuSplitPlayer = std::make_unique<CPlayer>(-1, &tournament, std::min(*rating, kMaxRating),
                                                              TitleFromText(title), value.substr(second + 1));
}

void ReadRoundDates(CTournament& tournament, std::string_view value)
{
    const int rounds = std::clamp(g_RoundCount, 0, MAX_ROUNDS);
    for (int r = 0; r < rounds; ++r)
        tournament.ClearRoundDate(r);
    for (int r = 0; r < rounds && !value.empty(); ++r) {
        const std::size_t end = std::min(value.find(';'), value.size());
        const CDate date(DATEFMT_MM_DD_YYYY, value.substr(0, end));
        if (date.IsSet())
            tournament.SetRoundDateValue(r, date);
        value.remove_prefix(std::min(end + 1, value.size()));
    }
}

struct sTagReader {
    const char* key;
    void (*read)(CTournament&, std::string_view);
};

constexpr sTagReader kTagReaders[] = {
    {"LONGRATINGID", ReadLongRatingId},
    {"FFINFO", ReadForfeitInfo},
    {"UNRATEDINFO", ReadUnratedInfo},
    {"PABINFO", ReadPabInfo},
    {"R1COLPREF",
     [](CTournament& t, std::string_view v) {
         t.m_FirstColor = EqualsIgnoringCase(v, "WHITE")   ? FIRST_COLOR_WHITE
                          : EqualsIgnoringCase(v, "BLACK") ? FIRST_COLOR_BLACK
                                                 : FIRST_COLOR_RANDOM;
     }},
    {"PABSCORE", [](CTournament& t, std::string_view v) { t.m_PabScore = v == "DRAW" ? PAB_SCORE_DRAW : PAB_SCORE_WIN; }},
    {"USEBAKUACCEL", [](CTournament& t, std::string_view v) { t.m_BakuAcceleration = EqualsIgnoringCase(v, "TRUE") ? 1 : 0; }},
    {"BAKUACCELSPLIT", ReadBakuSplit},
    {"STRICTFIDE", [](CTournament& t, std::string_view v) { t.m_StrictFide = NumberValue(v) >= 1 ? 1 : 0; }},
    {"PAIRINGALGO",
     [](CTournament& t, std::string_view v) {
         t.SetPairingAlgorithm(EqualsIgnoringCase(v, "bbpPairings")         ? PAIRINGALGO_BBPPAIRINGS
                               : EqualsIgnoringCase(v, "weighted-matching") ? PAIRINGALGO_WEIGHTED_MATCHING
                                                                  : PAIRINGALGO_JAVAFO);
     }},
    {"RNDDATES", ReadRoundDates},
    {"DOUBLEROUNDED", [](CTournament& t, std::string_view v) { t.m_DoubleRounded = StartsWithOne(v) ? 1 : 0; }},
    {"DEPARB", [](CTournament& t, std::string_view v) { CopyFixedText(t.m_DeputyArbiters, v); }},
    {"WEBPATH", [](CTournament& t, std::string_view v) { CopyFixedText(t.m_WebPath, v); }},
    {"WEBCSS", [](CTournament& t, std::string_view v) { CopyFixedText(t.m_WebCss, v); }},
    {"WEBLANGUAGE", [](CTournament& t, std::string_view v) { CopyFixedText(t.m_WebLanguage, v); }},
    {"WEBSTARTPAGE", [](CTournament& t, std::string_view v) { t.m_WebStartPage = NumberValue(v); }},
    {"WEBPFLAGS", [](CTournament& t, std::string_view v) { t.m_WebPlayerFlags = StartsWithOne(v) ? 1 : 0; }},
    {"WEBABSENT", [](CTournament& t, std::string_view v) { t.m_WebAbsent = StartsWithOne(v) ? 1 : 0; }},
    {"WEBLINKID", [](CTournament& t, std::string_view v) { t.m_WebLinkId = StartsWithOne(v) ? 1 : 0; }},
    {"WEBFLOATS", [](CTournament& t, std::string_view v) { t.m_WebFloats = StartsWithOne(v) ? 1 : 0; }},
    {"WEBFED", [](CTournament& t, std::string_view v) { t.m_WebFederation = StartsWithOne(v) ? 1 : 0; }},
    {"WEBFLAGS", [](CTournament& t, std::string_view v) { t.m_WebFlags = StartsWithOne(v) ? 1 : 0; }},
    {"WEBFEMALES", [](CTournament& t, std::string_view v) { t.m_WebFemales = StartsWithOne(v) ? 1 : 0; }},
    {"WEBCRTABLE", [](CTournament& t, std::string_view v) { t.m_WebCrossTable = StartsWithOne(v) ? 1 : 0; }},
    {"WEBSIZECRTABLE", [](CTournament& t, std::string_view v) { t.m_WebCrossTableSize = NumberValue(v); }},
    {"WEBPGN", [](CTournament& t, std::string_view v) { t.m_WebPgn = StartsWithOne(v) ? 1 : 0; }},
    {"WEBPICT", [](CTournament& t, std::string_view v) { t.m_WebPicture = StartsWithOne(v) ? 1 : 0; }},
    {"TABLEPREFIX", [](CTournament& t, std::string_view v) { CopyFixedText(t.m_TablePrefix, v); }},
};

}  // namespace

namespace tournament_file {

void ApplyFileTag(CTournament& tournament, std::string_view line)
{
    const std::optional<sFileTag> tag = ParseFileTag(line);
    if (!tag)
        return;
    for (const sTagReader& reader : kTagReaders) {
        if (EqualsIgnoringCase(tag->key, reader.key)) {
            reader.read(tournament, tag->value);
            return;
        }
    }
}

}  // namespace tournament_file
