/*
 * Computes the proposals of the options sheet, stores its edits and checks a rating list before it
 * is registered. Stored edits go both to the settings store and to the session, so the running
 * program and the saved settings agree. The rating-list functions serve one sequence: a list
 * position becomes a type, a browsed file gets a label, and the resulting entry is read on trial
 * before it joins the session's lists.
 */
#include "app/core/options_edit.h"

#include <cctype>

#include "app/core/settings_store.h"
#include "app/core/ui.h"
#include "platform/format.h"
#include "platform/path_text.h"
#include "tournament/rating_lists/rating_list.h"

namespace {

// Keeps at least one character, so the root "/" survives, while "/data/lists//" becomes
// "/data/lists".
std::string WithoutTrailingSeparators(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone has no first character to cut from, so it ends here as empty.
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string DefaultFolderValue(const CVexilSession& session, int row)
{
    std::string value;
    if (row == DEFPATH_USER_DATA)
        value = session.DefaultUserDataFolder();
    else if (row == DEFPATH_EXCEL_TEMPLATES)
        value = session.m_DefPaths[DEFPATH_EXCEL_TEMPLATES].defaultValue;
    else
        value = session.m_DefPaths[DEFPATH_USER_DATA].value;
    return value.size() > 2 ? WithoutTrailingSeparators(value) : value;
}

std::string DefaultTemplateValue(const CVexilSession& session, int row)
{
    // The separators are cut first because the join below adds its own slash.
    const std::string folder = WithoutTrailingSeparators(session.m_DefPaths[DEFPATH_EXCEL_TEMPLATES].value);
    return folder + "/" + session.m_DefTemplates[row].defaultValue;
}

void ApplyOptionsEdits(CVexilSession& session, ISettingsStore& store, const sOptionsEdits& edits)
{
    // An empty edit means unchanged, so a setting cannot be emptied this way.
    for (int i = 0; i < DEF_TEMPLATE_COUNT; ++i)
        if (!edits.templates[i].empty()) {
            store.WriteString(SETTINGS_SECTION, session.m_DefTemplates[i].key, edits.templates[i]);
            session.m_DefTemplates[i].value = edits.templates[i];
        }
    for (int i = 0; i < DEF_PATH_COUNT; ++i)
        if (!edits.paths[i].empty()) {
            store.WriteString(SETTINGS_SECTION, session.m_DefPaths[i].key, edits.paths[i]);
            session.m_DefPaths[i].value = edits.paths[i];
        }
}

std::optional<RatingListType> RatingListTypeFromPosition(int position)
{
    const int type = position + RLT_UNNAMED;
    // The position is tested on its own because -1, nothing chosen, would otherwise turn into the
    // type just before RLT_UNNAMED.
    if (position < 0 || type >= RATING_LIST_TYPE_COUNT)
        return std::nullopt;
    return static_cast<RatingListType>(type);
}

// The inverse of RatingListTypeFromPosition; types before RLT_UNNAMED have no place in the list
// and give -1.
int PositionFromRatingListType(RatingListType type)
{
    return type >= RLT_UNNAMED ? type - RLT_UNNAMED : -1;
}

std::string LabelForBrowsedFile(const std::string& label, const std::string& path)
{
    const std::string trimmed = Trimmed(label);
    if (!trimmed.empty())
        return trimmed;
    // Only the last extension goes: "/lists/club.v2.txt" gives "club.v2".
    return platform::PathText(std::filesystem::path(path).stem());
}

bool TryAddRatingList(CVexilSession& session, IUi& ui, const sRatinglistInfo& info)
{
    // This object serves the trial alone and is dropped on return; the session receives just the
    // info entry.
    CPlayerInfo trial;
    int opened = 0;
    try {
        // The scope ends with the try block, also when Open throws, so the busy state is over
        // before a message appears.
        const CBusyScope busy(ui);
        opened = trial.Open(info.path, info.type);
    } catch (const CVexilException& error) {
        ui.Message(error.what(), platform::MessageIcon::Error);
        return false;
    }
    // Zero is a failure without an exception, and it needs its own message.
    if (opened == 0) {
        ui.Message("Can't parse ratinglist of the given type. List not added");
        return false;
    }
    session.m_RatingLists.push_back(info);
    return true;
}

std::string DeleteRatingListQuestion(const sRatinglistInfo& info)
{
    return platform::FormatText("Are you sure you want to remove list '%s'\n(File: %s)?", info.label.c_str(),
                                info.path.c_str());
}
