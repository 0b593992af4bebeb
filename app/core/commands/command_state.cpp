/*
 * Answers, for one command id at a time, whether it is offered and checked. GetCommandState keeps
 * nothing between calls: special cases are decided in its switch, view commands by their slot, and
 * the rest get the defaults of sCommandState.
 */
#include "app/core/commands/command_state.h"

#include "app/core/commands/command_ids.h"
#include "app/core/rounds/round_rules.h"
#include "app/core/doc/vexil_doc.h"
#include "app/core/commands/view_slots.h"
#include "app/core/views.h"

namespace {

// The Excel commands run on the overview's panes; they are offered while the overview
// or the separate view of that pane is shown.
bool ExcelSlotShown(int id, const IViews& views)
{
    // The last arm takes every id that is not one of the first two, so callers must pass only the
    // three ids grouped in GetCommandState.
    const int paneSlot = id == ID_EXCEL_TOURNAMENT ? SLOT_TOURNAMENT
                         : id == ID_EXCEL_PAIRING  ? SLOT_RESULTS
                                                   : SLOT_PLAYERS;
    return views.IsViewShown(SLOT_OVERVIEW) || views.IsViewShown(paneSlot);
}

}  // namespace

bool IsViewCommand(int id)
{
    switch (id) {
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_EDIT_COPY:
    case ID_EXPORT:
    case ID_EXPORT_EXCEL:
        return true;
    default:
        return false;
    }
}

sCommandState GetCommandState(int id, const CVexilDoc& doc, const IViews& views)
{
    switch (id) {
    case ID_FILE_SAVE:
        return {doc.IsModified(), false};
    // Decided here because the log has a view slot: the lookup after the switch would report it
    // enabled.
    case ID_SHOW_LOG:
        return {false, false};
    case ID_EXCEL_TOURNAMENT:
    case ID_EXCEL_PAIRING:
    case ID_EXCEL_RANKING:
        return {ExcelSlotShown(id, views), false};
    case ID_EDIT_RESULTS:
    case ID_EDIT_PAIRINGS:
        return {CanEditRoundResults(ReadRoundState(doc.Tournament())), false};
    case ID_MAKE_NEW_PAIRING:
        return {CanMakeNewPairing(ReadRoundState(doc.Tournament())), false};
    case ID_CLEAR_PAIRING:
        return {CanClearPairing(ReadRoundState(doc.Tournament())), false};
    case ID_PREVIOUS_ROUND:
    case ID_FIRST_ROUND:
        return {CanGoToPreviousRound(ReadRoundState(doc.Tournament())), false};
    case ID_NEXT_ROUND:
    case ID_LAST_ROUND:
        return {CanGoToNextRound(ReadRoundState(doc.Tournament())), false};
    default:
        break;
    }
    // Slot 0 is the overview, so the test must be >= 0.
    if (const int slot = ViewSlotFromCommand(id); slot >= 0)
        return {true, views.IsViewShown(slot)};
    // Enabled and unchecked, which is also the answer for an unknown id.
    return {};
}
