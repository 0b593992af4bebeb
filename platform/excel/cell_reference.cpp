/*
 * Converts between 1-based cell positions and their written names. Column letters act as base-26
 * digits without a zero, so both directions shift by one, and both give an empty result outside
 * the sheet. ParseCell relies on ColumnFromLetters for the letters, and RectName joins two names
 * from CellName.
 */
#include "platform/excel/cell_reference.h"

#include <algorithm>
#include <cctype>

namespace xl {

bool sCellRect::Contains(const sCellPosition& cell) const
{
    return cell.row >= top && cell.row <= bottom && cell.column >= left && cell.column <= right;
}

bool sCellRect::Overlaps(const sCellRect& other) const
{
    // All edges are inclusive, so two rectangles that share a single corner cell overlap.
    return top <= other.bottom && other.top <= bottom && left <= other.right && other.left <= right;
}

std::string ColumnLetters(int column)
{
    if (column < 1 || column > MAX_COLUMN)
        return {};
    std::string letters;
    // Letters come out last first: 28 gives 'B' from 27 % 26 = 1, then 27 / 26 = 1 gives 'A',
    // reversed to "AB".
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        letters += static_cast<char>('A' + (rest - 1) % 26);
    std::reverse(letters.begin(), letters.end());
    return letters;
}

std::optional<int> ColumnFromLetters(std::string_view letters)
{
    if (letters.empty() || letters.size() > 3)
        return std::nullopt;
    int column = 0;
    for (const char c : letters) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return std::nullopt;
        column = column * 26 + (std::toupper(static_cast<unsigned char>(c)) - 'A' + 1);
    }
    if (column > MAX_COLUMN)
        return std::nullopt;
    return column;
}

std::optional<sCellPosition> ParseCell(std::string_view text)
{
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '$')
        ++pos;
    const std::size_t lettersStart = pos;
    while (pos < text.size() && std::isalpha(static_cast<unsigned char>(text[pos])))
        ++pos;
    const auto column = ColumnFromLetters(text.substr(lettersStart, pos - lettersStart));
    if (pos < text.size() && text[pos] == '$')
        ++pos;
    const std::size_t digitsStart = pos;
    long row = 0;
    // Stopping once row has passed MAX_ROW keeps a long run of digits from overflowing.
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && row <= MAX_ROW)
        row = row * 10 + (text[pos++] - '0');
    // A leading zero is refused, so neither "A0" nor "A01" is a cell.
    if (!column || pos == digitsStart || pos != text.size() || text[digitsStart] == '0' || row > MAX_ROW)
        return std::nullopt;
    return sCellPosition{static_cast<int>(row), *column};
}

std::string CellName(const sCellPosition& cell)
{
    return ColumnLetters(cell.column) + std::to_string(cell.row);
}

std::string RectName(const sCellRect& rect)
{
    const std::string first = CellName({rect.top, rect.left});
    if (rect.top == rect.bottom && rect.left == rect.right)
        return first;
    return first + ":" + CellName({rect.bottom, rect.right});
}

}  // namespace xl
