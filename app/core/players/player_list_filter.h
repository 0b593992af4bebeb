#pragma once
// The Load Players page's view of the attached rating list: the filter typed into the
// page's boxes, the rows it leaves and their order. Rows are counted, not copied: a row
// is an index into the list's filter view.
#include <optional>
#include <string>
#include <vector>

#include "tournament/date.h"
#include "tournament/rating_lists/rating_list.h"

struct sPlayerListFilterTexts {
    std::string name{};
    std::string id{};
    std::string rating{};
    std::string title{};
    std::string birthDate{};
    std::string federation{};
    std::string flags{};
    std::string gender{};
};

inline constexpr const char* NO_RATING_LIST_TIP =
    "No rating list loaded yet.\nPress load button below to\nopen an existing rating list.";
inline constexpr int PLAYER_LIST_COLUMN_COUNT = 9;
inline constexpr const char* PLAYER_LIST_HEADINGS[PLAYER_LIST_COLUMN_COUNT] = {
    "Nr", "Name", "Rating", "Title", "Fed.", "ID", "Birthday", "M/F/X", "Flags"};
inline constexpr int PLAYER_LIST_WIDTHS[PLAYER_LIST_COLUMN_COUNT] = {37, 125, 45, 35, 38, 60, 70, 35, 38};

// "%d records loaded": the count of a list shown whole (0 without a list).
std::string LoadedCountText(int count);
// How a list spells its titles: in full ("GM", "WIM") or in the short form ("g", "wm").
enum class TitleSpelling { Short, Full };
// The spelling of the first entry whose title is one of either form; short without one.
TitleSpelling TitleSpellingOf(const CPlayerInfo& list);
// The title criterion of a title box text ("GM" "g" ... "CM" "c" in the short form, the
// text itself in full); none for the others.
std::optional<std::string> TitleCriterion(const std::string& title, TitleSpelling spelling);
// The sex criterion of a gender box text; none for an empty one.
std::optional<std::string> GenderCriterion(const std::string& gender);

class CPlayerListFilter {
public:
    // Filters the list; the message of an unreadable birth date, which changes nothing.
    std::optional<std::string> Apply(CPlayerInfo& list, const sPlayerListFilterTexts& texts);
    // Forgets the rows, as when the list was dropped.
    void Reset();

    int RowCount() const { return m_RowCount; }
    // The entry index of a row; -1 outside the rows.
    int EntryAt(const CPlayerInfo& list, int row) const;
    // The text of a cell: row + 1 under "Nr", the entry's fields in the others.
    std::string CellText(const CPlayerInfo& list, int row, int column) const;
    // "%d records loaded" when every entry is shown, else "%d records filtered".
    std::string CountText(const CPlayerInfo& list) const;

    // A click on a heading: "Nr" never sorts; the sort column reverses; another column
    // starts descending, the rating ascending.
    void ClickColumn(CPlayerInfo& list, int column);
    int SortColumn() const { return m_SortColumn; }
    bool SortAscending() const { return m_Ascending; }

private:
    void CollectDateRows(const CPlayerInfo& list);

    int m_RowCount = 0;
    std::optional<sCalendarDate> m_BirthDate;
    // The entries left by a birth-date filter, in the order of the list's filter view.
    std::vector<int> m_DateRows;
    int m_SortColumn = 1;
    bool m_Ascending = false;
};
