/*
 * Parses ini text once into sections with their trimmed lines, in file order, and answers queries
 * by scanning those lines. Keys and values are not split until a query asks for them, which is why
 * a section can also be returned as lines. GetInt builds on GetString, and that on GetRawString,
 * so the lookup rules are the same for all three.
 */
#include "platform/profile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <limits>

namespace platform {
namespace {

// ASCII only, whatever the locale: Windows-1252 letters and blanks stay as they are.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace

// Either line-end character ends a line, so CRLF yields an additional empty line, which is skipped
// like other blank ones.
CProfile::CProfile(std::string_view text)
{
    sSection* current = nullptr;
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t end = text.find_first_of("\r\n", position);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trim(text.substr(position, end - position));
        position = end + 1;
        if (line.empty())
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // A header without its closing bracket still opens a section: "[Main" is named "Main".
            // Text after a closing bracket is dropped.
            const std::string_view name = close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1);
            m_Sections.push_back({std::string(Trim(name)), {}});
            // Taken anew after every push_back, because growing the vector may move the sections
            // and invalidate the earlier pointer.
            current = &m_Sections.back();
        } else if (current != nullptr) {
            // Lines before the first header belong to no section and are dropped.
            current->lines.emplace_back(line);
        }
    }
}

CProfile CProfile::Load(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return CProfile(text);
}

const CProfile::sSection* CProfile::FindSection(std::string_view name) const
{
    // Of several sections with the same name only the first is found; keys in the later ones are
    // not reached through it.
    const auto found = std::find_if(m_Sections.begin(), m_Sections.end(),
                                    [name](const sSection& section) { return EqualNoCase(section.name, name); });
    return found == m_Sections.end() ? nullptr : &*found;
}

std::optional<std::string> CProfile::GetRawString(std::string_view section, std::string_view key) const
{
    const sSection* found = FindSection(section);
    if (found == nullptr)
        return std::nullopt;
    for (const std::string& line : found->lines) {
        // The first equals sign splits the line, so "a=b=c" has the key "a" and the value "b=c".
        // Lines without one are skipped here but still appear in GetSectionLines.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && EqualNoCase(Trim(std::string_view(line).substr(0, equals)), key))
            return std::string(Trim(std::string_view(line).substr(equals + 1)));
    }
    return std::nullopt;
}

std::optional<std::string> CProfile::GetString(std::string_view section, std::string_view key) const
{
    std::optional<std::string> value = GetRawString(section, key);
    // Both ends must carry the same quote character, and the size test keeps a lone quote from
    // matching itself. Blanks inside the quotes survive, since trimming came before.
    if (value && value->size() >= 2 && (value->front() == '"' || value->front() == '\'') && value->back() == value->front())
        *value = value->substr(1, value->size() - 2);
    return value;
}

std::vector<std::string> CProfile::SectionNames() const
{
    std::vector<std::string> names;
    names.reserve(m_Sections.size());
    for (const sSection& section : m_Sections)
        names.push_back(section.name);
    return names;
}

int CProfile::GetInt(std::string_view section, std::string_view key, int fallback) const
{
    const std::optional<std::string> value = GetString(section, key);
    if (!value)
        return fallback;
    std::size_t i = 0;
    const bool negative = i < value->size() && (*value)[i] == '-';
    if (i < value->size() && ((*value)[i] == '-' || (*value)[i] == '+'))
        ++i;
    long long number = 0;
    // Clamping at every digit keeps the sum far from overflowing: "3000000000" gives 2147483647
    // and with a minus sign -2147483647. Reading stops at the first other character, so "12abc"
    // gives 12.
    for (; i < value->size() && std::isdigit(static_cast<unsigned char>((*value)[i])); ++i)
        number = std::min<long long>(number * 10 + ((*value)[i] - '0'), std::numeric_limits<int>::max());
    return static_cast<int>(negative ? -number : number);
}

std::vector<std::string> CProfile::GetSectionLines(std::string_view section, std::size_t bufferSize) const
{
    std::vector<std::string> lines;
    const sSection* found = FindSection(section);
    // Below 3 bytes there is no room for even one character with its terminator and the closing
    // one.
    if (found == nullptr || bufferSize < 3)
        return lines;
    // Room for the lines and their terminators, less the closing pair of terminators.
    std::size_t room = bufferSize - 2;
    for (const std::string& line : found->lines) {
        // One byte is reserved for the terminator; room is at least 1 here because the loop ends
        // at 0. With a buffer of 10, room starts at 8: "abc" leaves 4, then "defgh" is cut to
        // "def" and the loop ends.
        const std::size_t kept = std::min(line.size(), room - 1);
        if (kept > 0)
            lines.push_back(line.substr(0, kept));
        room -= kept + 1;
        if (kept < line.size() || room == 0)
            break;
    }
    return lines;
}

}  // namespace platform
