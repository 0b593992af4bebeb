#pragma once
// The caption file beside the program: an ini file in Windows-1252 read with the
// private-profile rules (sections and keys without regard to case, the first match wins,
// a value runs to the end of its line with blanks around it removed).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CCaptionFile {
public:
    explicit CCaptionFile(const std::filesystem::path& path);

    bool IsOpen() const { return m_Open; }
    // Section names in file order.
    std::vector<std::string> SectionNames() const;
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

private:
    bool m_Open = false;
    std::vector<std::string> m_Lines;
};
