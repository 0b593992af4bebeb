#pragma once
// One player of a rating list. The entry owns its texts, kept together in one string so that
// a list of a million players stays small.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Columns of an entry, as the field access, the sort and the filter number them.
enum RatingListColumn : int {
    RLC_ID = 0,
    RLC_NAME = 1,
    RLC_RATING = 2,
    RLC_FEDERATION = 3,
    RLC_BIRTHDAY = 4,
    RLC_TITLE = 5,
    RLC_SEX = 6,
    RLC_FLAGS = 7,
};

constexpr int RATING_LIST_COLUMNS = 8;

// The texts a reader found, by column; nothing where the file left a text absent.
using RatingListFields = std::array<std::optional<std::string_view>, RATING_LIST_COLUMNS>;

struct sRatinglistEntry {
public:
    // Longer texts are cut here; no rating list holds a field this long.
    static constexpr std::size_t MAX_TEXT = 255;

    explicit sRatinglistEntry(const RatingListFields& fields);

    // The text of a column 0..7; empty when absent.
    std::string_view Text(int column) const;
    bool IsAbsent(int column) const { return (m_Absent & (1U << column)) != 0; }

private:
    std::string m_Texts;
    std::array<std::uint8_t, RATING_LIST_COLUMNS> m_Lengths{};
    std::uint8_t m_Absent = 0;
};
