/*
 * Rewrites a formula's references to one sheet for rows or columns inserted there. ShiftReferences
 * splits the text at commas, copies items that name no sheet or a different one, and splits the
 * others at colons so that ShiftEnd can move each end separately. An end that ShiftEnd cannot read
 * comes back unchanged.
 */
#include "platform/excel/reference_shift.h"

#include <cctype>
#include <vector>

#include "platform/excel/cell_reference.h"

namespace xl {
namespace {

std::vector<std::string_view> SplitOutsideQuotes(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        // A doubled quote inside a quoted name flips the state twice, so the comma in 'a''b,c'
        // does not split.
        if (text[pos] == '\'')
            quoted = !quoted;
        else if (text[pos] == separator && !quoted) {
            parts.push_back(text.substr(start, pos - start));
            start = pos + 1;
        }
    }
    // The last piece is added even when empty, so joining the pieces with the separator restores
    // the text.
    parts.push_back(text.substr(start));
    return parts;
}

std::string UnquotedSheet(std::string_view sheet)
{
    if (sheet.size() < 2 || sheet.front() != '\'' || sheet.back() != '\'')
        return std::string(sheet);
    std::string name;
    for (std::size_t pos = 1; pos + 1 < sheet.size(); ++pos) {
        name += sheet[pos];
        // Skips the second quote of a pair: 'It''s' gives It's.
        if (sheet[pos] == '\'' && sheet[pos + 1] == '\'')
            ++pos;
    }
    return name;
}

// One end of a reference: "$A$1", "A1", "$5" or "$A".
std::string ShiftEnd(std::string_view end, InsertAxis axis, int at, int count)
{
    std::size_t pos = 0;
    std::string out;
    if (pos < end.size() && end[pos] == '$')
        out += end[pos++];
    const std::size_t lettersStart = pos;
    while (pos < end.size() && std::isalpha(static_cast<unsigned char>(end[pos])))
        ++pos;
    std::string_view letters = end.substr(lettersStart, pos - lettersStart);
    std::string rowMark;
    if (pos < end.size() && end[pos] == '$')
        rowMark = std::string(1, end[pos++]);
    const std::string_view digits = end.substr(pos);
    // Seven digits are enough for MAX_ROW and keep std::stoi within range.
    constexpr std::size_t kRowDigits = 7;
    if (digits.size() > kRowDigits)
        return std::string(end);
    for (const char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::string(end);
    if (!letters.empty()) {
        const auto column = ColumnFromLetters(letters);
        if (!column)
            return std::string(end);
        // The index at is the first one that moves: two columns inserted at 3 turn "C" into "E"
        // and leave "B" alone.
        out += axis == InsertAxis::Columns && *column >= at ? ColumnLetters(*column + count) : std::string(letters);
    }
    out += rowMark;
    // A whole-column end such as "$A" has no digits, just as "$5" has no letters.
    if (!digits.empty()) {
        const int row = std::stoi(std::string(digits));
        out += std::to_string(axis == InsertAxis::Rows && row >= at ? row + count : row);
    }
    return out;
}

}  // namespace

std::string ShiftReferences(std::string_view formula, std::string_view sheetName, InsertAxis axis, int at, int count)
{
    std::string out;
    bool first = true;
    for (const std::string_view item : SplitOutsideQuotes(formula, ',')) {
        if (!first)
            out += ',';
        first = false;
        // A quoted sheet name may itself contain '!', so the last one marks where the cells begin.
        const std::size_t bang = item.rfind('!');
        if (bang == std::string_view::npos || UnquotedSheet(item.substr(0, bang)) != sheetName) {
            out += item;
            continue;
        }
        out += item.substr(0, bang + 1);
        bool firstEnd = true;
        // Ends move independently, so a range grows around an insertion: two rows inserted at 3
        // turn $A$1:$C$5 into $A$1:$C$7.
        for (const std::string_view end : SplitOutsideQuotes(item.substr(bang + 1), ':')) {
            if (!firstEnd)
                out += ':';
            firstEnd = false;
            out += ShiftEnd(end, axis, at, count);
        }
    }
    return out;
}

}  // namespace xl
