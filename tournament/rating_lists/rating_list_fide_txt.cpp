/*
 * Reads the fixed-column FIDE text list. The header line selects one of three layouts, and each
 * further line that is not blank is cut at that layout's positions into an entry. Recognising a
 * file and reading it share LayoutOfHeader, so both accept the same headers.
 */
#include <cstdio>
#include <optional>
#include <string>

#include "tournament/rating_lists/rating_list_columns.h"
#include "tournament/rating_lists/rating_list_fide_txt.h"
#include "tournament/rating_lists/rating_list_file.h"
#include "tournament/rating_lists/rating_list_readers.h"

namespace {

struct sColumn {
    std::size_t start;
    std::size_t length;
};

// Positions count from 0. The layouts below are filled by position, so a change in member order
// must be made there too.
struct sTxtLayout {
    std::size_t keyLength;  // the start of the line that tells one player from the next
    sColumn id, name, federation, title, rating, birthday, flags;
    std::optional<std::size_t> sexColumn;  // without one, a "w" among the flags means a woman
};

constexpr std::string_view kHeaderA =
    "ID Number      Name                                                         Fed Sex Tit  WTit OTit           "
    "SRtng SGm SK RRtng RGm Rk BRtng BGm BK B-day Flag";
constexpr std::string_view kHeaderBStart = "ID number Name                              TitlFed  ";
constexpr std::string_view kHeaderBEnd = " GamesBorn  Flag";
constexpr std::string_view kHeaderCEnd = "Gms K  B-day Flag";

constexpr sTxtLayout kLayoutA{13, {0, 14}, {15, 60}, {76, 3}, {84, 5}, {109, 5}, {148, 5}, {154, 4}, 80};
constexpr sTxtLayout kLayoutB{8, {0, 9}, {10, 33}, {48, 3}, {44, 3}, {53, 5}, {64, 5}, {70, 4}, std::nullopt};
constexpr sTxtLayout kLayoutC{13, {0, 14}, {15, 60}, {76, 3}, {84, 4}, {109, 5}, {122, 5}, {128, 4}, 80};

bool EndsWith(std::string_view line, std::size_t length, std::string_view end)
{
    // The length is compared first, which keeps substr from starting outside a shorter line.
    return line.size() == length && line.substr(length - end.size()) == end;
}

std::optional<sTxtLayout> LayoutOfHeader(std::string_view header)
{
    if (header == kHeaderA)
        return kLayoutA;
    if (EndsWith(header, 74, kHeaderBEnd) && header.starts_with(kHeaderBStart))
        return kLayoutB;
    // Only the two ends and the total length are compared; the characters between them may differ
    // from list to list.
    if (EndsWith(header, 132, kHeaderCEnd) && header.starts_with(kHeaderA.substr(0, 108)))
        return kLayoutC;
    return std::nullopt;
}

std::string_view Field(std::string_view line, sColumn column)
{
    return TrimmedColumn(line, column.start, column.length);
}

std::string_view SexOf(std::string_view line, const sTxtLayout& layout, std::string_view flags)
{
    // Without a sex column the answer is never empty: flags "wi" give "F", and no flags at all
    // give "M".
    if (!layout.sexColumn)
        return flags.find('w') != std::string_view::npos ? "F" : "M";
    // A line that ends before the column counts as blank there and yields an empty text.
    const char letter = *layout.sexColumn < line.size() ? line[*layout.sexColumn] : ' ';
    if (letter == 'F' || letter == 'f')
        return "F";
    return letter == 'M' || letter == 'm' ? "M" : "";
}

}  // namespace

bool IsFideTxtHeader(std::string_view line)
{
    return LayoutOfHeader(line).has_value();
}

sRatingListRead ReadFideTxt(const std::string& path)
{
    const CRatingListFile file(path);
    CRatingListLineReader lines(file);
    sRatingListRead read;
    read.type = RLT_FIDE_TXT;
    std::string line;
    // The header is used up here, so the loop below starts with the first player.
    const std::optional<sTxtLayout> layout = lines.Next(line) ? LayoutOfHeader(line) : std::nullopt;
    if (!layout)
        return read;

    // A copy, since the key is a view into the line that the next read overwrites. Being optional,
    // it also tells "no player yet" from an empty key.
    std::optional<std::string> lastKey;
    while (lines.Next(line)) {
        if (TrimBlanks(line).empty())
            continue;
        const std::string_view key = TrimmedColumn(line, 0, layout->keyLength);
        // Only a repeat of the player just read is caught; the list is sorted by name, not id.
        if (lastKey && key == *lastKey) {
            std::printf("Skipping double entry [%s]\n", line.c_str());
            continue;
        }
        lastKey = std::string(key);
        const std::string_view flags = Field(line, layout->flags);
        // All eight columns are set below, so a short line gives empty texts rather than absent
        // ones.
        RatingListFields entry;
        entry[RLC_ID] = Field(line, layout->id);
        entry[RLC_NAME] = Field(line, layout->name);
        entry[RLC_FEDERATION] = Field(line, layout->federation);
        entry[RLC_SEX] = SexOf(line, *layout, flags);
        entry[RLC_TITLE] = Field(line, layout->title);
        entry[RLC_RATING] = Field(line, layout->rating);
        entry[RLC_BIRTHDAY] = Field(line, layout->birthday);
        entry[RLC_FLAGS] = flags;
        // The entry copies the texts, which still point into the line.
        read.entries.emplace_back(entry);
    }
    // Set only after the loop; CPlayerInfo::Open takes 0 as a failed read and keeps its old list.
    read.result = 1;
    return read;
}
