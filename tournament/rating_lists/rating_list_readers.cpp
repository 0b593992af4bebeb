/*
 * Sends a read to the reader for the list's type, first working out the type from the start of the
 * file when it is undetermined. Detection uses its own file object, closed before the reader opens
 * the path again. Content of no known form throws.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/path_text.h"
#include "tournament/rating_lists/rating_list_exception.h"
#include "tournament/rating_lists/rating_list_fide_txt.h"
#include "tournament/rating_lists/rating_list_file.h"
#include "tournament/rating_lists/rating_list_readers.h"

namespace {

// Enough of the file to hold any header line, a declaration or the first list line.
constexpr std::size_t kSampleSize = 1 << 14;
constexpr std::size_t kCsvFieldsNeeded = 7;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view FirstLine(std::string_view sample)
{
    // If the sample has no line feed, find gives npos and the whole sample counts as the first
    // line.
    std::string_view line = sample.substr(0, sample.find('\n'));
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

bool LooksLikeXml(std::string_view sample)
{
    if (sample.starts_with(kByteOrderMark))
        sample.remove_prefix(kByteOrderMark.size());
    const std::size_t first = sample.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && sample[first] == '<';
}

bool LooksLikeNationalCsv(std::string_view firstLine)
{
    // Fields are one more than separators, so six ';' are enough.
    return static_cast<std::size_t>(std::count(firstLine.begin(), firstLine.end(), ';')) + 1 >= kCsvFieldsNeeded;
}

RatingListType DetectRatingListType(const std::string& path)
{
    const CRatingListFile file(path);
    std::array<char, kSampleSize> buffer{};
    std::size_t held = 0;
    // One read may return fewer bytes than asked for, so reading goes on until the sample is full
    // or the file ends.
    while (held < buffer.size()) {
        const std::optional<std::size_t> count = file.Read(std::span(buffer).subspan(held));
        if (!count)
            throw CVexilException("Cannot read file " + platform::PathText(path));
        if (*count == 0)
            break;
        held += *count;
    }
    const std::string_view sample(buffer.data(), held);
    if (IsFideTxtHeader(FirstLine(sample)))
        return RLT_FIDE_TXT;
    // Only the standard type is detected; a rapid or blitz rating is read only when the caller
    // names that type. This test precedes the ';' count because an XML first line with six
    // entities would pass that too.
    if (LooksLikeXml(sample))
        return RLT_FIDE_XML_STANDARD;
    if (LooksLikeNationalCsv(FirstLine(sample)))
        return RLT_NATIONAL_CSV;
    throw CVexilException("The file " + platform::PathText(path) + " is not a rating list of a known form");
}

}  // namespace

sRatingListRead ReadRatingList(const std::string& path, RatingListType type)
{
    switch (type) {
    case RLT_UNDETERMINED:
        // Recurses once at most, since detection returns one of three concrete types or throws.
        return ReadRatingList(path, DetectRatingListType(path));
    case RLT_FIDE_XML_STANDARD:
    case RLT_FIDE_XML_RAPID:
    case RLT_FIDE_XML_BLITZ:
        return ReadFideXml(type, path);
    case RLT_NATIONAL_CSV:
        return ReadNationalCsv(path);
    case RLT_TOURNAMENT_FILE:
        return ReadTournamentFile(path);
    case RLT_FIDE_TXT:
        return ReadFideTxt(path);
    default:
        // A type without a reader reads nothing, but a missing file is still said so.
        const CRatingListFile file(path);
        return {};
    }
}
