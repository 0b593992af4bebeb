#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tournament/file/file_fields.h"
#include "tournament/globals.h"
#include "tournament/number_list.h"
#include "tournament/player.h"

using namespace tournament_file;

namespace {

constexpr std::size_t kBirthDateColumn = 2;
constexpr std::size_t kBirthDateWidth = 10;

std::string BirthDateColumn(const CDate& date)
{
    switch (date.GetKind()) {
    case DATE_FULL:
        return date.Format(DATEFMT_DD_MM_YYYY, '-');
    case DATE_YEAR:
        return "..-..-" + date.Format(DATEFMT_YYYY, '-');
    default:
        return "..-..-....";
    }
}

// The text between the quote at or after from and the next one; from moves past it.
std::optional<std::string_view> NextQuotedText(std::string_view line, std::size_t& from)
{
    const std::size_t open = line.find('"', from);
    if (open == std::string_view::npos)
        return std::nullopt;
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    from = close + 1;
    return line.substr(open + 1, close - open - 1);
}

}  // namespace

std::size_t CPlayer::WriteAdditionalFileLine(std::string& out) const
{
    const std::size_t start = out.size();
    // A record cleared bytewise has no sex letter; a blank keeps the line free of NUL bytes.
    const char sex = m_Sex == SEX_MALE || m_Sex == SEX_FEMALE || m_Sex == SEX_NONBINARY ? m_Sex : ' ';
    std::string absentRounds;
    GetAbsentRoundsText(absentRounds);
    AppendFormat(out, "%c %s \"%s\" \"%s\"\r\n", sex, BirthDateColumn(m_BirthDate).c_str(), absentRounds.c_str(),
                 QuotedSafeText(m_Flags).c_str());
    return out.size() - start;
}

void CPlayer::ReadAdditionalFileLine(std::string_view line)
{
    const char sex = CharAt(line, 0);
    if (sex == 'X' || sex == 'x')
        m_Sex = SEX_NONBINARY;
    else if (sex == 'F' || sex == 'f')
        m_Sex = SEX_FEMALE;
    else
        m_Sex = SEX_MALE;
    if (line.size() >= kBirthDateColumn + kBirthDateWidth)
        m_BirthDate = CDate(DATEFMT_DD_MM_YYYY, line.substr(kBirthDateColumn, kBirthDateWidth));

    std::size_t from = 0;
    const std::optional<std::string_view> absentRounds = NextQuotedText(line, from);
    const int rounds = std::clamp(g_RoundCount, 0, MAX_ROUNDS);
    std::vector<bool> absent;
    if (absentRounds && !absentRounds->empty() && ParseNumberList(*absentRounds, absent, rounds)) {
        m_Withdrawn = 0;
        for (int r = 0; r < rounds; ++r)
            m_Absent[r] = absent[r] ? 1 : 0;
    }
    if (absentRounds) {
        const std::optional<std::string_view> flags = NextQuotedText(line, from);
        if (flags)
            SetFlags(*flags);
    }
}
