#include "app/rating_list_choice.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "app/core/vexil_doc.h"
#include "platform/format.h"
#include "reports/views/qt_text.h"

void FillRatingListChoice(QComboBox& box, const CVexilDoc& document)
{
    // Clearing and refilling would otherwise signal index changes that nobody chose.
    const QSignalBlocker blocker(box);
    const int chosen = box.currentIndex();
    box.clear();
    box.addItem(ToQString(CVexilDoc::NO_LIST_ENTRY));
    for (const sRatinglistInfo& info : document.Session().m_RatingLists) {
        // A type outside the name table is shown under name 0 instead of reading past the table.
        const int type = info.type >= 0 && info.type < static_cast<int>(g_RatingListTypeNames.size()) ? info.type : 0;
        box.addItem(ToQString(platform::FormatText("%s (%s)", info.label.c_str(), g_RatingListTypeNames[type])));
    }
    box.setCurrentIndex(chosen >= 0 && chosen < box.count() ? chosen : 0);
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
