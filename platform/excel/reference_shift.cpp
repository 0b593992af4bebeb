/*
 * Walks a formula once from left to right, copying text, error values and function names as they
 * stand and passing the references it recognises to a callback. The callback moves one end of a
 * reference at a time and reports whether it is still on the sheet. Both public functions share
 * this walk and differ only in the callback: one moves ends for inserted rows or columns, the
 * other for a formula copied elsewhere. The position in the formula, the output so far and a flag
 * for references to be left alone are the walk's only state.
 */
#include "platform/excel/reference_shift.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>

#include "platform/excel/cell_reference.h"

namespace xl {
namespace {

// One end of a reference: "$A$1", "A1", "$5" (rows only) or "$A" (columns only); 0 for a
// part the end does not have.
struct sReferenceEnd {
    bool columnAbsolute = false;
    int column = 0;
    bool rowAbsolute = false;
    int row = 0;

    bool IsCell() const { return column != 0 && row != 0; }
    // Both ends of a range must have the same parts: "A1:B2", "A:C" and "5:6" fit, while "A1:B"
    // does not.
    bool SameKind(const sReferenceEnd& other) const
    {
        return (column != 0) == (other.column != 0) && (row != 0) == (other.row != 0);
    }
};

// The sheet a reference names, when it names one, and one of its ends; false when the end
// was moved off the sheet.
using EndEdit = std::function<bool(const std::optional<std::string>& sheet, sReferenceEnd& end)>;

bool IsNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.' || c == '$' || c == '\\';
}

// Reads an optional dollar, letters, an optional second dollar and digits, and must use up the
// whole token. "$C$5" gives column 3 and row 5, both absolute. A name such as "Total_1" fails at
// the underscore.
std::optional<sReferenceEnd> ParseEnd(std::string_view text)
{
    sReferenceEnd end;
    std::size_t pos = 0;
    const bool firstAbsolute = pos < text.size() && text[pos] == '$';
    if (firstAbsolute)
        ++pos;
    const std::size_t lettersStart = pos;
    while (pos < text.size() && std::isalpha(static_cast<unsigned char>(text[pos])))
        ++pos;
    const std::string_view letters = text.substr(lettersStart, pos - lettersStart);
    // Without letters a leading dollar belongs to the row, as in "$5"; with letters it belongs to
    // the column.
    bool rowAbsolute = letters.empty() && firstAbsolute;
    if (!letters.empty() && pos < text.size() && text[pos] == '$') {
        rowAbsolute = true;
        ++pos;
    }
    const std::string_view digits = text.substr(pos);
    // The limit keeps std::stoi below from overflowing on a long run of digits.
    constexpr std::size_t kMostRowDigits = 7;
    if ((letters.empty() && digits.empty()) || digits.size() > kMostRowDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    if (!letters.empty()) {
        const auto column = ColumnFromLetters(letters);
        if (!column)
            return std::nullopt;
        end.column = *column;
        end.columnAbsolute = firstAbsolute;
    }
    if (!digits.empty()) {
        end.row = std::stoi(std::string(digits));
        end.rowAbsolute = rowAbsolute;
        if (end.row < 1 || end.row > MAX_ROW)
            return std::nullopt;
    } else if (rowAbsolute) {
        // A dollar after the letters with no digits behind it, as in "A$", is no reference.
        return std::nullopt;
    }
    return end;
}

std::string EndText(const sReferenceEnd& end)
{
    std::string text;
    if (end.column != 0)
        text += (end.columnAbsolute ? "$" : "") + ColumnLetters(end.column);
    if (end.row != 0)
        text += (end.rowAbsolute ? "$" : "") + std::to_string(end.row);
    return text;
}

bool SameSheetName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

class CReferenceRewriter {
public:
    CReferenceRewriter(std::string_view formula, const EndEdit& edit) : m_Formula(formula), m_Edit(edit) {}

    // Each branch takes at least one character, so the loop ends even on a malformed formula. The
    // branch is chosen by the first character, which is why quotes, brackets and error values are
    // tested before names.
    std::string Run()
    {
        while (m_Pos < m_Formula.size()) {
            const char c = m_Formula[m_Pos];
            if (c == '"')
                CopyQuoted('"');
            else if (c == '[')
                CopyBracket();
            else if (c == '#')
                CopyErrorLiteral();
            else if (c == '\'')
                QuotedSheetReference();
            else if (IsNameCharacter(c))
                NameOrReference();
            else
                m_Out += m_Formula[m_Pos++];
        }
        return m_Out;
    }

private:
    std::string_view Token()
    {
        const std::size_t start = m_Pos;
        while (m_Pos < m_Formula.size() && IsNameCharacter(m_Formula[m_Pos]))
            ++m_Pos;
        return m_Formula.substr(start, m_Pos - start);
    }

    bool At(char c) const { return m_Pos < m_Formula.size() && m_Formula[m_Pos] == c; }

    // A text in quotes, a doubled quote standing for one.
    std::string_view ReadQuoted(char quote)
    {
        // Starts on the opening quote and returns the text with its quotes. A quote followed by
        // another one does not end it, and a text that is never closed runs to the end of the
        // formula.
        const std::size_t start = m_Pos++;
        while (m_Pos < m_Formula.size()) {
            if (m_Formula[m_Pos++] != quote)
                continue;
            if (!At(quote))
                break;
            ++m_Pos;
        }
        return m_Formula.substr(start, m_Pos - start);
    }

    void CopyQuoted(char quote) { m_Out += ReadQuoted(quote); }

    // Another workbook's index or a table's column: what follows it belongs to that.
    void CopyBracket()
    {
        const std::size_t close = m_Formula.find(']', m_Pos);
        const std::size_t end = close == std::string_view::npos ? m_Formula.size() : close + 1;
        m_Out += m_Formula.substr(m_Pos, end - m_Pos);
        m_Pos = end;
        // In "[1]Sheet1!A1" the flag set here outlives the sheet name and makes Reference copy A1
        // unchanged. It is set only if a name or a quoted sheet follows directly, so that
        // "Table[Price]+A1" still has its A1 moved.
        m_SkipNext = m_Pos < m_Formula.size() && (IsNameCharacter(m_Formula[m_Pos]) || m_Formula[m_Pos] == '\'');
    }

    void CopyErrorLiteral()
    {
        // The error value is copied in one piece. Read as ordinary characters, the REF of "#REF!"
        // would pass for a sheet name because of the exclamation mark.
        const std::size_t start = m_Pos++;
        while (m_Pos < m_Formula.size() &&
               (std::isalnum(static_cast<unsigned char>(m_Formula[m_Pos])) != 0 || m_Formula[m_Pos] == '/' ||
                m_Formula[m_Pos] == '!' || m_Formula[m_Pos] == '?'))
            ++m_Pos;
        m_Out += m_Formula.substr(start, m_Pos - start);
    }

    void QuotedSheetReference()
    {
        const std::string_view quoted = ReadQuoted('\'');
        m_Out += quoted;
        if (!At('!'))
            return;
        m_Out += m_Formula[m_Pos++];
        std::string sheet;
        // Drops the outer quotes and halves doubled ones, so 'It''s' names the sheet It's. The
        // output already has the quoted form; the plain one serves for comparing names.
        for (std::size_t k = 1; k + 1 < quoted.size(); ++k) {
            sheet += quoted[k];
            if (quoted[k] == '\'')
                ++k;
        }
        ReferenceAfterSheet(sheet);
    }

    void NameOrReference()
    {
        const std::size_t start = m_Pos;
        const std::string_view token = Token();
        // What follows the token decides its meaning. "LOG10(" has the shape of a cell but is a
        // function, and a name before a bracket is a table, so both are copied.
        if (At('!')) {
            m_Out += token;
            m_Out += m_Formula[m_Pos++];
            ReferenceAfterSheet(std::string(token));
        } else if (At('(') || At('[')) {
            m_Out += token;
        } else {
            // Goes back to the token's start because Reference reads it again, together with a
            // second end if there is one.
            m_Pos = start;
            Reference(std::nullopt);
        }
    }

    void ReferenceAfterSheet(const std::string& sheet)
    {
        if (m_Pos < m_Formula.size() && IsNameCharacter(m_Formula[m_Pos]))
            Reference(sheet);
    }

    // A cell, or a range of cells, columns or rows; anything else is copied as it stands.
    void Reference(const std::optional<std::string>& sheet)
    {
        // The flag holds for a single reference, so it is cleared before any return.
        const bool skip = m_SkipNext;
        m_SkipNext = false;
        const std::size_t start = m_Pos;
        Token();
        std::optional<sReferenceEnd> first = ParseEnd(m_Formula.substr(start, m_Pos - start));
        std::optional<sReferenceEnd> last;
        const std::size_t afterFirst = m_Pos;
        if (first && At(':')) {
            ++m_Pos;
            last = ParseEnd(Token());
            // If the second end does not fit, the position returns to just after the first end.
            // The colon and the rest then go through Run again, and the first end is treated
            // alone.
            if (!last || !last->SameKind(*first) || At('(') || At('!')) {
                last.reset();
                m_Pos = afterFirst;
            }
        }
        // A lone number or a lone column name is no reference: in "C5*2" the 2 parses as a row but
        // is copied unchanged. Rows and columns count only as ranges, such as "5:6".
        if (skip || !first || At('(') || (!last && !first->IsCell())) {
            m_Out += m_Formula.substr(start, m_Pos - start);
            return;
        }
        // Losing either end makes the whole range "#REF!". A sheet name is already in the output
        // by then, which gives "Players!#REF!".
        const bool kept = m_Edit(sheet, *first) && (!last || m_Edit(sheet, *last));
        if (!kept) {
            m_Out += "#REF!";
            return;
        }
        m_Out += EndText(*first);
        if (last)
            m_Out += ":" + EndText(*last);
    }

    std::string_view m_Formula;
    // Held by reference, so the callback must outlive the rewriter; Rewrite builds and runs it
    // within one expression.
    const EndEdit& m_Edit;
    std::size_t m_Pos = 0;
    bool m_SkipNext = false;
    std::string m_Out;
};

std::string Rewrite(std::string_view formula, const EndEdit& edit)
{
    return CReferenceRewriter(formula, edit).Run();
}

// The value is changed even when the result is false, so a caller must then discard the end.
bool MovePart(int& value, int by, int last)
{
    value += by;
    return value >= 1 && value <= last;
}

}  // namespace

std::string ShiftReferences(std::string_view formula, std::string_view ownSheet, std::string_view insertedSheet,
                            InsertAxis axis, int at, int count)
{
    // Absolute parts move as well, because the cells themselves have moved. With two rows inserted
    // at 5, "C4:C6" becomes "C4:C8": the first end lies before the place and the second moves, so
    // the range grows.
    return Rewrite(formula, [&](const std::optional<std::string>& sheet, sReferenceEnd& end) {
        if (!SameSheetName(sheet ? std::string_view(*sheet) : ownSheet, insertedSheet))
            return true;
        int& part = axis == InsertAxis::Rows ? end.row : end.column;
        // A part of 0 is one the reference lacks, so "A:B" is untouched when rows are inserted.
        if (part == 0 || part < at)
            return true;
        return MovePart(part, count, axis == InsertAxis::Rows ? MAX_ROW : MAX_COLUMN);
    });
}

std::string OffsetReferences(std::string_view formula, int rows, int columns)
{
    // The sheet name plays no part here. Two rows down and one column right, "C$5" becomes "D$5";
    // one row up, "A1" falls off the sheet.
    return Rewrite(formula, [&](const std::optional<std::string>&, sReferenceEnd& end) {
        const bool rowKept = end.row == 0 || end.rowAbsolute || MovePart(end.row, rows, MAX_ROW);
        const bool columnKept = end.column == 0 || end.columnAbsolute || MovePart(end.column, columns, MAX_COLUMN);
        return rowKept && columnKept;
    });
}

}  // namespace xl
