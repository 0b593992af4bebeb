/*
 * Keeps the document's single open rating list: it loads, drops and counts the entries of that
 * list. Loading by path picks the type from the extension and then goes through the general load.
 */
#include <algorithm>
#include <cctype>

#include "app/core/players/rating_list_info.h"
#include "app/core/ui.h"
#include "app/core/doc/vexil_doc.h"
#include "tournament/rating_lists/rating_list.h"

namespace {

// Only a dot with three letters can match later: "Club.CSV" gives ".csv". A path shorter than four
// characters comes back whole, in lower case.
std::string LowerExtension(const std::string& path)
{
    std::string end = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end;
}

}  // namespace

bool CVexilDoc::LoadRatingList(const sRatinglistInfo& source)
{
    auto list = std::make_unique<CPlayerInfo>();
    std::string failure;
    try {
        // The busy scope ends with the try block, before a failure message is shown.
        const CBusyScope busy(m_Ui);
        if (list->Open(source.path, source.type) == 0)
            failure = "Can't parse ratinglist of the given type.";
    } catch (const CVexilException& error) {
        failure = std::string(error.what()).substr(0, 255);
    }
    if (!failure.empty()) {
        m_Ui.Message(failure, platform::MessageIcon::Error);
        return false;
    }
    // Reached only after a successful open, so a failed load leaves the previous list and its
    // source in place.
    m_pRatingList = std::move(list);
    m_RatingListSource = source;
    return true;
}

bool CVexilDoc::LoadRatingListFile(const std::string& path)
{
    if (path == NO_LIST_ENTRY)
        return DropRatingList();
    const std::string extension = LowerExtension(path);
    const RatingListType type = extension == ".csv"   ? RLT_NATIONAL_CSV
                                : extension == ".qvt" ? RLT_TOURNAMENT_FILE
                                                      : RLT_UNDETERMINED;
    return LoadRatingList({type, std::string(), path});
}

bool CVexilDoc::DropRatingList()
{
    m_pRatingList.reset();
    return true;
}

int CVexilDoc::GetRatingListCount() const
{
    return m_pRatingList ? m_pRatingList->GetEntryCount() : 0;
}
