#pragma once
// Program-wide settings in an ini file, read by the rules of private profiles: sections
// and keys match without regard to case, the first match counts, values are trimmed
// and lose one pair of surrounding quotes, and a whole section can be read as its lines.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CProfile {
public:
    CProfile() = default;
    explicit CProfile(std::string_view text);
    // A missing or unreadable file reads as an empty profile.
    static CProfile Load(const std::filesystem::path& path);

    std::optional<std::string> GetString(std::string_view section, std::string_view key) const;
    // The trimmed value as written, quotes kept: for texts shown as they are, such as captions.
    std::optional<std::string> GetRawString(std::string_view section, std::string_view key) const;
    // Section names in file order, repeated ones as often as they occur.
    std::vector<std::string> SectionNames() const;
    // The value's leading decimal number (with sign); fallback when the key is missing,
    // 0 when the value starts with no number.
    int GetInt(std::string_view section, std::string_view key, int fallback) const;
    // The section's non-empty lines, trimmed, as far as they fit a buffer of bufferSize
    // bytes that holds each line with a terminator and one terminator at the end; the
    // line that does not fit any more is cut.
    std::vector<std::string> GetSectionLines(std::string_view section, std::size_t bufferSize) const;

private:
    struct sSection {
        std::string name;
        std::vector<std::string> lines;
    };
    const sSection* FindSection(std::string_view name) const;

    std::vector<sSection> m_Sections;
};

}  // namespace platform
