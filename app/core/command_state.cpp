#include "app/core/command_state.h"

#include "app/core/command_ids.h"
#include "app/core/vexil_doc.h"
#include "app/core/view_slots.h"
#include "app/core/views.h"

namespace {

// The Excel commands run on the overview's panes; they are offered while the overview
// or the separate view of that pane is shown.
bool ExcelSlotShown(int id, const IViews& views)
{
    // The ranking is the fall-through case, so this must be called only for the three pane
    // commands; another id would be judged by the players pane.
    const int paneSlot = id == ID_EXCEL_TOURNAMENT ? SLOT_TOURNAMENT
                         : id == ID_EXCEL_PAIRING  ? SLOT_RESULTS
                                                   : SLOT_PLAYERS;
    return views.IsViewShown(SLOT_OVERVIEW) || views.IsViewShown(paneSlot);
}

}  // namespace

sCommandState GetCommandState(int id, const CVexilDoc& doc, const IViews& views)
{
    switch (id) {
    case ID_FILE_SAVE:
        return {doc.IsModified(), false};
    case ID_SHOW_LOG:
        return {false, false};
    case ID_EXCEL_TOURNAMENT:
    case ID_EXCEL_PAIRING:
    case ID_EXCEL_RANKING:
        return {ExcelSlotShown(id, views), false};
    default:
        break;
    }
    if (const int slot = ViewSlotFromCommand(id); slot >= 0)
        return {true, views.IsViewShown(slot)};
    return {};
}
