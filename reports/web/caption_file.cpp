/*
 * Reads the whole file into memory at construction and answers each query by scanning the stored
 * lines from the top. Both queries let SectionOf decide what a section line is, so a name that is
 * listed can also be looked up. When the file cannot be opened no lines are stored and the queries
 * find nothing.
 */
#include "reports/web/caption_file.h"

#include <fstream>
#include <iterator>

namespace {

// Folds A to Z only, whatever the locale; accented Windows-1252 letters must match byte for byte.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The name of a section line "[name]", nullopt for any other line.
std::optional<std::string_view> SectionOf(std::string_view line)
{
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    // Text behind the first "]" is ignored: "[ Main ] x" gives "Main", and "[]" gives an empty
    // name.
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

}  // namespace

CCaptionFile::CCaptionFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    m_Open = true;
    std::size_t start = 0;
    while (start < text.size()) {
        // A last line without a line feed is still stored, while a line feed at the very end adds
        // no empty line.
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_Lines.push_back(std::move(line));
        start = end + 1;
    }
}

std::vector<std::string> CCaptionFile::SectionNames() const
{
    std::vector<std::string> names;
    for (const std::string& line : m_Lines)
        if (const auto section = SectionOf(line))
            names.emplace_back(*section);
    return names;
}

std::optional<std::string> CCaptionFile::Value(std::string_view section, std::string_view key) const
{
    bool inSection = false;
    for (const std::string& line : m_Lines) {
        if (const auto name = SectionOf(line)) {
            // The next section line ends the search even if it repeats the name, so keys in a
            // later section of the same name are not reached.
            if (inSection)
                return std::nullopt;
            inSection = EqualNoCase(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        // Split at the first "=": "a=b=c" is key "a" with value "b=c". A key with nothing behind
        // the "=" returns an empty string, not nullopt.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        if (EqualNoCase(Trim(std::string_view(line).substr(0, equals)), key))
            return std::string(Trim(std::string_view(line).substr(equals + 1)));
    }
    return std::nullopt;
}
