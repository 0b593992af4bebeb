/*
 * Reads the semicolon-separated national list line by line and maps fixed field positions to entry
 * columns, deriving the sex from the flags. A header line or a line with an empty id is skipped. A
 * line with too few fields, or a blank line followed by more content, throws, so the list is
 * refused as a whole.
 */
#include <array>
#include <utility>
#include <string>

#include "platform/format.h"
#include "tournament/rating_lists/rating_list_exception.h"
#include "tournament/rating_lists/rating_list_file.h"
#include "tournament/rating_lists/rating_list_readers.h"

namespace {

constexpr std::size_t kMaxFields = 32;
// The message in ThrowListEnd spells this number out, and type detection keeps its own equal
// constant; all three must agree.
constexpr std::size_t kFieldsNeeded = 7;
constexpr std::size_t kMaxFlags = 254;

// The fields of a line split at ';'; the last one holds the rest of the line.
struct sCsvFields {
    std::array<std::string_view, kMaxFields> field{};
    std::size_t count = 0;
};

sCsvFields SplitFields(std::string_view line)
{
    sCsvFields fields;
    // Stops at 31 split fields so that the last slot is free for the rest of the line. The fields
    // are views into the line and become invalid when the next one is read.
    while (fields.count + 1 < kMaxFields) {
        const std::size_t separator = line.find(';');
        if (separator == std::string_view::npos)
            break;
        fields.field[fields.count++] = line.substr(0, separator);
        line.remove_prefix(separator + 1);
    }
    // Runs for every line, so the count is at least 1, and "a;" gives two fields, the second
    // empty.
    fields.field[fields.count++] = line;
    return fields;
}

// The sex letter travels in the flags: a "w" (woman) wins over an "x"; either is taken out.
std::string_view TakeSexFromFlags(std::string& flags)
{
    // Lower case only, and one letter at most is removed: "iw" leaves "i" with sex F, while "wx"
    // leaves "x" with sex F.
    for (const auto& [letter, sex] : {std::pair{'w', "F"}, std::pair{'x', "X"}}) {
        const std::size_t at = flags.find(letter);
        if (at != std::string::npos) {
            flags.erase(at, 1);
            return sex;
        }
    }
    return "M";
}

bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

[[noreturn]] void ThrowListEnd(int lineNumber)
{
    throw CVexilException(platform::FormatText(
        "The national list ends at line %d, which has fewer than 7 fields separated by \";\". The list was not loaded.",
        lineNumber));
}

}  // namespace

sRatingListRead ReadNationalCsv(const std::string& path)
{
    const CRatingListFile file(path);
    CRatingListLineReader lines(file);
    sRatingListRead read;
    read.type = RLT_NATIONAL_CSV;
    std::string line;
    int lineNumber = 0;
    // Blank lines at the end of the file only end the list; anything after one is refused.
    int firstBlankLine = 0;
    while (lines.Next(line)) {
        ++lineNumber;
        if (IsBlank(line)) {
            if (firstBlankLine == 0)
                firstBlankLine = lineNumber;
            continue;
        }
        if (firstBlankLine != 0)
            ThrowListEnd(firstBlankLine);
        const sCsvFields fields = SplitFields(line);
        if (fields.count < kFieldsNeeded)
            ThrowListEnd(lineNumber);
        const std::string_view id = fields.field[0];
        if (id.empty() || id.find("Relatienummer") != std::string_view::npos)
            continue;
        // The eighth field is optional; a line with just seven has empty flags and therefore sex
        // M.
        std::string flags(fields.count > 7 ? fields.field[7].substr(0, kMaxFlags) : std::string_view());
        const std::string_view sex = TakeSexFromFlags(flags);
        RatingListFields entry;
        entry[RLC_ID] = id;
        entry[RLC_NAME] = fields.field[1];
        entry[RLC_TITLE] = fields.field[2];
        entry[RLC_FEDERATION] = fields.field[3];
        entry[RLC_RATING] = fields.field[4];
        entry[RLC_BIRTHDAY] = fields.field[6];
        entry[RLC_FLAGS] = flags;
        entry[RLC_SEX] = sex;
        read.entries.emplace_back(entry);
    }
    read.result = 1;
    return read;
}
