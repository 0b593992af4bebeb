#pragma once
// A rating list held in memory: the players of one list file, from which the user picks
// players for the tournament. The filter view and the name order are vectors of entry
// indexes, so filtering and sorting move integers only.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tournament/rating_lists/rating_list_entry.h"
#include "tournament/rating_lists/rating_list_exception.h"
#include "tournament/rating_lists/rating_list_type.h"

// Filter criteria; an absent one is no criterion. A criterion is cut at its first '|'.
struct sRatingListFilter {
    std::optional<std::string_view> name = std::nullopt;  // prefix, or "*text" for a text anywhere in the name
    std::optional<std::string_view> federation = std::nullopt;
    std::optional<std::string_view> rating = std::nullopt;
    std::optional<std::string_view> id = std::nullopt;
    std::optional<std::string_view> title = std::nullopt;
    std::optional<std::string_view> sex = std::nullopt;
    std::optional<std::string_view> birthday = std::nullopt;
    std::optional<std::string_view> flags = std::nullopt;
};

class CPlayerInfo {
public:
    // Reads the file with the reader of the type and builds the name index; nonzero when the
    // reader read the file to its end. A failed read changes nothing: the list keeps its
    // previous content and 0 is returned, or the reader's CVexilException passes on.
    int Open(const std::string& path, RatingListType type);
    void Clear();

    RatingListType GetType() const { return m_nType; }
    const std::string& GetFileName() const { return m_FileName; }
    bool IsFideList() const;
    int GetEntryCount() const { return static_cast<int>(m_Entries.size()); }

    // Copies the text of a column 0..7 into the buffer, terminated. False without copying for
    // an entry or column out of range, or a text that does not fit (as many characters as
    // the buffer's size or more). Column 8 copies nothing and checks the entry index.
    bool GetField(int entry, std::span<char> buffer, int column) const;
    bool GetId(int entry, std::span<char> buffer) const { return GetField(entry, buffer, RLC_ID); }
    bool GetName(int entry, std::span<char> buffer) const { return GetField(entry, buffer, RLC_NAME); }
    bool GetRating(int entry, std::span<char> buffer) const { return GetField(entry, buffer, RLC_RATING); }
    bool GetFederation(int entry, std::span<char> buffer) const { return GetField(entry, buffer, RLC_FEDERATION); }
    bool GetBirthday(int entry, std::span<char> buffer) const { return GetField(entry, buffer, RLC_BIRTHDAY); }
    bool GetTitle(int entry, std::span<char> buffer) const { return GetField(entry, buffer, RLC_TITLE); }
    bool GetSex(int entry, std::span<char> buffer) const { return GetField(entry, buffer, RLC_SEX); }
    bool GetFlags(int entry, std::span<char> buffer) const { return GetField(entry, buffer, RLC_FLAGS); }
    bool CheckEntry(int entry) const { return GetField(entry, {}, RATING_LIST_COLUMNS); }

    // The filter view.
    int GetFilteredEntry(int position) const;
    // Every entry, in name order; the count, or -1 when the memory cannot be had.
    int ShowAll();
    // The entries, in file order, that meet every given criterion; their count. Without any
    // criterion it is ShowAll.
    int Filter(const sRatingListFilter& criteria);
    // Orders the filter view by a column 0..7 without regard to case; any other column
    // changes nothing. Ties keep entry order, so the result is always the same.
    void SortFiltered(int column, bool ascending);

    // The first entry in file order whose id equals the text without regard to case; -1.
    int FindById(std::string_view id) const;
    // The first entry in name order whose name starts with the text without regard to case;
    // -1. The position found becomes the cursor (-1 when none).
    int FindByName(std::string_view name);
    // Moves the cursor by n names and returns the entry there; -1 with the cursor unchanged
    // when there is no cursor or the move leaves the list.
    int StepMatch(int n);

private:
    RatingListType m_nType = RLT_UNDETERMINED;
    std::string m_FileName;
    std::vector<sRatinglistEntry> m_Entries;
    std::vector<int> m_Filtered;
    std::vector<int> m_ByName;
    std::vector<std::uint64_t> m_NamePrefixes;  // the folded start of each name in m_ByName
    int m_nCursor = -1;
};
