/*
 * Narrows the shown list to the entries that meet every given criterion and returns their number.
 * The result is a list of indexes into the entries, not copies of them. Showing everything takes
 * the name order, a filter leaves entry order, and sorting rearranges whichever result is held.
 */
#include <algorithm>
#include <new>
#include <optional>
#include <string>

#include "tournament/rating_lists/rating_list.h"
#include "tournament/rating_lists/rating_list_fold.h"
#include "tournament/rating_lists/rating_list_order.h"

namespace {

// A criterion as it is compared: cut at its first '|' or its length limit, folded.
std::optional<std::string> Criterion(const std::optional<std::string_view>& given, std::size_t limit)
{
    // A criterion that was not given sets no condition. One given as empty text does: it matches
    // every name, but no other field that is present.
    if (!given)
        return std::nullopt;
    // Without a '|' find returns npos and the limit wins. "NED|x" with limit 7 becomes "ned".
    const std::string_view text = given->substr(0, std::min(given->find('|'), limit));
    return Folded(text);
}

struct sCriterion {
    int column;
    std::string text;
};

bool NameMatches(std::string_view name, const std::string& criterion)
{
    // A leading '*' asks for the text anywhere in the name instead of at its start. A lone '*'
    // leaves an empty needle, which matches every name.
    if (!criterion.empty() && criterion.front() == '*')
        return ContainsFolded(name, std::string_view(criterion).substr(1));
    return StartsWithFolded(name, criterion);
}

// An empty text never equals a criterion; an absent one is no obstacle, except an absent id.
bool FieldMatches(const sRatinglistEntry& entry, const sCriterion& criterion)
{
    if (entry.IsAbsent(criterion.column))
        return criterion.column != RLC_ID;
    const std::string_view text = entry.Text(criterion.column);
    return !text.empty() && EqualsFolded(text, criterion.text);
}

}  // namespace

int CPlayerInfo::ShowAll()
{
    try {
        m_Filtered = m_ByName;
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return static_cast<int>(m_Filtered.size());
}

int CPlayerInfo::Filter(const sRatingListFilter& criteria)
{
    const std::optional<std::string> name = Criterion(criteria.name, 255);
    std::vector<sCriterion> fields;
    const auto add = [&fields](int column, const std::optional<std::string_view>& given, std::size_t limit) {
        if (std::optional<std::string> text = Criterion(given, limit))
            fields.push_back({column, std::move(*text)});
    };
    add(RLC_FEDERATION, criteria.federation, 7);
    add(RLC_RATING, criteria.rating, 7);
    add(RLC_ID, criteria.id, 15);
    add(RLC_TITLE, criteria.title, 31);
    add(RLC_SEX, criteria.sex, 7);
    add(RLC_BIRTHDAY, criteria.birthday, 15);
    add(RLC_FLAGS, criteria.flags, 15);
    if (!name && fields.empty())
        return ShowAll();

    m_Filtered.clear();
    for (int index = 0; index < GetEntryCount(); ++index) {
        const sRatinglistEntry& entry = m_Entries[index];
        if (name && !NameMatches(entry.Text(RLC_NAME), *name))
            continue;
        // With a name criterion alone the field list is empty and all_of is true, so the name
        // decides by itself.
        if (std::all_of(fields.begin(), fields.end(),
                        [&entry](const sCriterion& criterion) { return FieldMatches(entry, criterion); }))
            m_Filtered.push_back(index);
    }
    return static_cast<int>(m_Filtered.size());
}

void CPlayerInfo::SortFiltered(int column, bool ascending)
{
    // A column out of range leaves the current order untouched and never reaches the entries.
    if (column < 0 || column >= RATING_LIST_COLUMNS)
        return;
    SortEntryIndexes(m_Filtered, m_Entries, column, ascending);
}
