/*
 * Filters and sorts the attached rating list for display and translates page rows into entry
 * indices. Apply turns the typed texts into criteria, lets the list filter itself, and then
 * narrows the result by birth date in a second step. EntryAt reads the list's own filter view or,
 * while a birth date is set, the collected m_DateRows; CellText builds on it. The view lives in
 * the list, so the calls must be given the list that was filtered, and a sort has to be followed
 * by collecting the date rows again.
 */
#include "app/core/players/player_list_filter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "app/core/players/player_birth_date.h"
#include "app/core/players/player_entry_text.h"
#include "platform/format.h"
#include "tournament/date.h"
#include "tournament/rating_lists/rating_list_fold.h"

namespace {

// The list's entry column of each page column but "Nr".
constexpr int ENTRY_COLUMNS[PLAYER_LIST_COLUMN_COUNT] = {-1,        RLC_NAME, RLC_RATING, RLC_TITLE, RLC_FEDERATION,
                                                         RLC_ID,    RLC_BIRTHDAY, RLC_SEX, RLC_FLAGS};
constexpr int RATING_COLUMN = 2;

// The titles the filter knows, in full and in the short form.
constexpr std::pair<const char*, const char*> TITLE_FORMS[] = {
    {"GM", "g"}, {"WGM", "wg"}, {"WIM", "wm"}, {"IM", "m"}, {"FM", "f"}, {"WFM", "wf"}, {"WCM", "wc"}, {"CM", "c"},
};

// The view points into the caller's string, which must outlive the criteria built from it.
std::optional<std::string_view> Given(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    return text;
}

}  // namespace

std::string LoadedCountText(int count)
{
    return platform::FormatText("%d records loaded", count);
}

TitleSpelling TitleSpellingOf(const CPlayerInfo& list)
{
    std::array<char, 80> title{};
    for (int entry = 0; entry < list.GetEntryCount(); ++entry) {
        if (!list.GetTitle(entry, title) || title[0] == '\0')
            continue;
        // The two forms share no spelling, so the first known title settles it: "m" means short,
        // "WIM" means full. Unknown titles are passed over.
        for (const auto& [full, shortForm] : TITLE_FORMS) {
            if (EqualsFolded(title.data(), shortForm))
                return TitleSpelling::Short;
            if (EqualsFolded(title.data(), full))
                return TitleSpelling::Full;
        }
    }
    return TitleSpelling::Short;
}

std::optional<std::string> TitleCriterion(const std::string& title, TitleSpelling spelling)
{
    // The case must match exactly here; "WIM" gives "wm" in the short form.
    for (const auto& [full, shortForm] : TITLE_FORMS)
        if (title == full)
            return spelling == TitleSpelling::Full ? full : shortForm;
    return std::nullopt;
}

std::optional<std::string> GenderCriterion(const std::string& gender)
{
    if (gender.empty())
        return std::nullopt;
    if (gender == "Non-binary")
        return "X";
    if (gender == "Female")
        return "F";
    return "M";
}

std::optional<std::string> CPlayerListFilter::Apply(CPlayerInfo& list, const sPlayerListFilterTexts& texts)
{
    // Read first, so that a bad date returns before the list or the rows are touched.
    std::optional<sCalendarDate> birthDate;
    if (!texts.birthDate.empty()) {
        birthDate = ReadDayFirstDate(texts.birthDate);
        if (!birthDate)
            return INVALID_DATE_MESSAGE;
    }
    // Finding the spelling may scan the whole list, so it is skipped when no title is given.
    const std::optional<std::string> title =
        texts.title.empty() ? std::nullopt : TitleCriterion(texts.title, TitleSpellingOf(list));
    const std::optional<std::string> sex = GenderCriterion(texts.gender);
    sRatingListFilter criteria;
    criteria.name = Given(texts.name);
    criteria.federation = Given(texts.federation);
    criteria.rating = Given(texts.rating);
    criteria.id = Given(texts.id);
    if (title)
        criteria.title = *title;
    if (sex)
        criteria.sex = *sex;
    criteria.flags = Given(texts.flags);
    // Birth dates are matched as dates below: the lists write them in forms of their own.
    m_RowCount = std::max(list.Filter(criteria), 0);
    // Must be set before CollectDateRows, which reads it.
    m_BirthDate = birthDate;
    CollectDateRows(list);
    return std::nullopt;
}

// The sort column and direction survive a reset.
void CPlayerListFilter::Reset()
{
    m_RowCount = 0;
    m_BirthDate.reset();
    m_DateRows.clear();
}

void CPlayerListFilter::CollectDateRows(const CPlayerInfo& list)
{
    m_DateRows.clear();
    // Without a date the count from the list's own filter stands.
    if (!m_BirthDate)
        return;
    // The dates are read in the list's own order, which keeps a long list's memory in
    // step; the filter view's order is then kept from the marks.
    std::vector<std::uint8_t> sameDate(static_cast<std::size_t>(list.GetEntryCount()));
    std::array<char, 80> birthday{};
    for (int entry = 0; entry < list.GetEntryCount(); ++entry)
        sameDate[entry] = list.GetBirthday(entry, birthday) && IsSameDate(birthday.data(), *m_BirthDate);
    // A negative entry marks the end of the filter view. With a view of 7, 2, 5 and the date
    // matching entries 2 and 7, the rows become 7, 2.
    for (int position = 0;; ++position) {
        const int entry = list.GetFilteredEntry(position);
        if (entry < 0)
            break;
        if (sameDate[entry])
            m_DateRows.push_back(entry);
    }
    m_RowCount = static_cast<int>(m_DateRows.size());
}

int CPlayerListFilter::EntryAt(const CPlayerInfo& list, int row) const
{
    if (row < 0 || row >= m_RowCount)
        return -1;
    return m_BirthDate ? m_DateRows[row] : list.GetFilteredEntry(row);
}

std::string CPlayerListFilter::CellText(const CPlayerInfo& list, int row, int column) const
{
    if (column < 0 || column >= PLAYER_LIST_COLUMN_COUNT)
        return {};
    if (column == 0)
        return platform::FormatText("%d", row + 1);
    const int entry = EntryAt(list, row);
    return entry < 0 ? std::string() : EntryText(list, entry, ENTRY_COLUMNS[column]);
}

std::string CPlayerListFilter::CountText(const CPlayerInfo& list) const
{
    if (m_RowCount == list.GetEntryCount())
        return LoadedCountText(m_RowCount);
    return platform::FormatText("%d records filtered", m_RowCount);
}

void CPlayerListFilter::ClickColumn(CPlayerInfo& list, int column)
{
    if (column <= 0 || column >= PLAYER_LIST_COLUMN_COUNT)
        return;
    // The sort column starts as Name, descending, so a first click on Name turns it ascending.
    if (column == m_SortColumn) {
        m_Ascending = !m_Ascending;
    } else {
        m_Ascending = column == RATING_COLUMN;
        m_SortColumn = column;
    }
    list.SortFiltered(ENTRY_COLUMNS[column], m_Ascending);
    // The sort reorders the list's view, and the date rows would keep the old order without this.
    CollectDateRows(list);
}
