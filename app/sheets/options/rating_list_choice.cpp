#include "app/sheets/options/rating_list_choice.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "app/core/doc/vexil_doc.h"
#include "platform/format.h"
#include "app/views/qt_text.h"

namespace {

// The line of the attached list: the registered list it was opened from, else one of the
// same file and type; none (-1) for a list that no line names.
int AttachedListLine(const CVexilDoc& document)
{
    const sRatinglistInfo* const source = document.RatingListSource();
    if (source == nullptr)
        return 0;
    const auto& lists = document.Session().m_RatingLists;
    // The first pass wants an equal entry, the second only the same file and type, so a list whose
    // label has changed since is still found.
    for (const bool exact : {true, false})
        for (std::size_t k = 0; k < lists.size(); ++k)
            if (exact ? lists[k] == *source : lists[k].path == source->path && lists[k].type == source->type)
                return static_cast<int>(k) + 1;
    return -1;
}

}  // namespace

void FillRatingListChoice(QComboBox& box, const CVexilDoc& document)
{
    // Without the blocker, clearing and refilling would send index changes as if the user had
    // chosen a line.
    const QSignalBlocker blocker(box);
    box.clear();
    box.addItem(ToQString(CVexilDoc::NO_LIST_ENTRY));
    for (const sRatinglistInfo& info : document.Session().m_RatingLists) {
        // A type outside the name table is shown with the name of type 0.
        const int type = info.type >= 0 && info.type < static_cast<int>(g_RatingListTypeNames.size()) ? info.type : 0;
        box.addItem(ToQString(platform::FormatText("%s (%s)", info.label.c_str(), g_RatingListTypeNames[type])));
    }
    box.setCurrentIndex(AttachedListLine(document));
}

bool AttachChosenRatingList(CVexilDoc& document, int line)
{
    const auto& lists = document.Session().m_RatingLists;
    if (line <= 0 || line > static_cast<int>(lists.size()))
        return document.DropRatingList();
    return document.LoadRatingList(lists[line - 1]);
}

bool HasRatingList(const CVexilDoc& document)
{
    return document.GetRatingListCount() > 0;
}
