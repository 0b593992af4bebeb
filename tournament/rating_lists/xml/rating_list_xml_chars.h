#pragma once
// Character classes of the XML pull reader, looked up in one table: the reader tests every
// byte of a list of a million players.
#include <array>
#include <cstdint>

namespace xml_chars {

constexpr std::uint8_t kSpace = 1;
constexpr std::uint8_t kNameStart = 2;
constexpr std::uint8_t kName = 4;

constexpr std::array<std::uint8_t, 256> MakeClasses()
{
    std::array<std::uint8_t, 256> classes{};
    for (const char c : {' ', '\t', '\r', '\n'})
        classes[static_cast<unsigned char>(c)] = kSpace;
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter || c == '_' || c == ':')
            classes[c] = kNameStart | kName;
        else if ((c >= '0' && c <= '9') || c == '-' || c == '.')
            classes[c] = kName;
    }
    return classes;
}

inline constexpr std::array<std::uint8_t, 256> kClasses = MakeClasses();

constexpr bool IsSpace(char c)
{
    return (kClasses[static_cast<unsigned char>(c)] & kSpace) != 0;
}

constexpr bool IsNameStart(char c)
{
    return (kClasses[static_cast<unsigned char>(c)] & kNameStart) != 0;
}

constexpr bool IsNameCharacter(char c)
{
    return (kClasses[static_cast<unsigned char>(c)] & kName) != 0;
}

}  // namespace xml_chars
