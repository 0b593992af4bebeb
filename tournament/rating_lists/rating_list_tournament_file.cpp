/*
 * Reads a tournament file as if it were a rating list, with one entry per player.
 * ReadTournamentFile walks the file once: a line of counts, the player lines up to the first '$'
 * line, the additional lines behind the marker, then the tags. The position in the vector ties
 * these layers together, since additional lines follow player order and tags name a slot. Players
 * become list entries only after the last line, because a late tag can still change an id.
 */
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tournament/codes.h"
#include "tournament/file/file_fields.h"
#include "tournament/file/file_tags.h"
#include "tournament/player.h"
#include "tournament/rating_lists/rating_list_columns.h"
#include "tournament/rating_lists/rating_list_file.h"
#include "tournament/rating_lists/rating_list_fold.h"
#include "tournament/rating_lists/rating_list_readers.h"

namespace {

constexpr std::size_t kTitleColumn = 41;
constexpr std::size_t kTitleWidth = 3;
constexpr std::string_view kAdditionalMarker = "$Additional player";

// One player of the file as the list shows it.
struct sFilePlayer {
    // Comes from the player line; a LONGRATINGID tag further down replaces it.
    std::string id;
    std::string name;
    std::string rating;
    std::string federation;
    std::string title;
    // Sex, birthday and flags stay empty for a player without an additional line.
    std::string sex;
    std::string birthday;
    std::string flags;
};

// The tournament file's title spelling in the spelling of the FIDE lists.
std::string ListTitle(std::string_view column)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kTitles{{{"GM", "g"},
                                                                                          {"IM", "m"},
                                                                                          {"FM", "f"},
                                                                                          {"WGM", "wg"},
                                                                                          {"WIM", "wm"},
                                                                                          {"WFM", "wf"},
                                                                                          {"WF", "wf"},
                                                                                          {"CM", "c"},
                                                                                          {"WCM", "wc"}}};
    // The comparison below is exact and case-sensitive, so the blank that pads a two-letter title
    // to the field's width has to go first: "GM " gives "g".
    const std::string_view title = TrimBlanks(column);
    for (const auto& [file, list] : kTitles)
        if (title == file)
            return std::string(list);
    // A blank field and an unknown title both end here with an empty text.
    return {};
}

sFilePlayer FromPlayerLine(std::string_view line)
{
    CPlayer player(0, nullptr);
    player.ReadFileLine(line, {});
    // Filled by position: since every field is a string, reordering sFilePlayer would still
    // compile but put values under the wrong names.
    return {std::string(TrimBlanks(player.GetId())),
            std::string(TrimBlanks(player.GetName())),
            std::to_string(player.GetRating()),
            std::string(TrimBlanks(player.GetFederation())),
            ListTitle(tournament_file::PaddedField(line, kTitleColumn, kTitleWidth)),
            {},
            {},
            {}};
}

// Birth dates keep their four-digit year, so that no later reader takes the day for a year.
std::string BirthdayText(const CDate& date)
{
    switch (date.GetKind()) {
    case DATE_FULL:
        return date.Format(DATEFMT_DD_MM_YYYY, '.');
    case DATE_YEAR:
        return date.Format(DATEFMT_YYYY, '.');
    // Neither a full date nor a bare year, so the list field stays empty.
    default:
        return {};
    }
}

void AddAdditionalLine(sFilePlayer& filePlayer, std::string_view line)
{
    CPlayer player(0, nullptr);
    player.ReadAdditionalFileLine(line);
    filePlayer.sex = std::string(1, player.GetSex());
    filePlayer.birthday = BirthdayText(player.m_BirthDate);
    filePlayer.flags = std::string(TrimBlanks(player.GetFlags()));
}

void ApplyTag(std::vector<sFilePlayer>& players, std::string_view line)
{
    const std::optional<tournament_file::sFileTag> tag = tournament_file::ParseFileTag(line);
    if (!tag || !EqualsFolded(tag->key, "LONGRATINGID"))
        return;
    const std::optional<tournament_file::sLongRatingId> longId = tournament_file::ParseLongRatingId(tag->value);
    // Slots count from 1, so slot 1 is players[0]; a slot below 1 or past the last player is
    // ignored, as it would index outside the vector.
    if (longId && longId->slot >= 1 && longId->slot <= static_cast<int>(players.size()))
        players[longId->slot - 1].id = std::string(TrimBlanks(longId->id));
}

sRatinglistEntry EntryOf(const sFilePlayer& player)
{
    RatingListFields fields;
    fields[RLC_ID] = player.id;
    fields[RLC_NAME] = player.name;
    fields[RLC_RATING] = player.rating;
    fields[RLC_FEDERATION] = player.federation;
    fields[RLC_BIRTHDAY] = player.birthday;
    fields[RLC_TITLE] = player.title;
    fields[RLC_SEX] = player.sex;
    fields[RLC_FLAGS] = player.flags;
    return sRatinglistEntry(fields);
}

}  // namespace

sRatingListRead ReadTournamentFile(const std::string& path)
{
    const CRatingListFile file(path);
    CRatingListLineReader lines(file);
    sRatingListRead read;
    // The entries are reported as a FIDE text list, which matches the title spelling of ListTitle;
    // the type is set even when the file is refused below.
    read.type = RLT_FIDE_TXT;
    std::string line;
    // A tournament file starts with its counts; anything else is not one.
    if (!lines.Next(line) || tournament_file::LeadingInts(line, 2).size() < 2)
        return read;

    std::vector<sFilePlayer> players;
    bool more = lines.Next(line);
    for (; more && !line.starts_with('$'); more = lines.Next(line)) {
        // More players than a tournament holds: not a file this program wrote.
        if (players.size() == MAX_PLAYERS)
            return read;
        players.push_back(FromPlayerLine(line));
    }
    // Skips other sections. If the marker is missing, more turns false and the next two loops do
    // nothing, yet the players read so far are still returned.
    while (more && !line.starts_with(kAdditionalMarker))
        more = lines.Next(line);
    for (std::size_t next = 0; more && next < players.size(); ++next) {
        more = lines.Next(line);
        // A tag here means fewer additional lines than players; it stays in line, and the tag loop
        // starts with the line in hand.
        if (!more || line.starts_with('['))
            break;
        AddAdditionalLine(players[next], line);
    }
    for (; more; more = lines.Next(line))
        ApplyTag(players, line);

    for (const sFilePlayer& player : players)
        read.entries.push_back(EntryOf(player));
    // Set only here, so the early returns above leave the result at its initial value and the
    // entries empty.
    read.result = 1;
    return read;
}
