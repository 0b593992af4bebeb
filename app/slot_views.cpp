/*
 * Maps a slot number to a newly created view on the given document.
 */
#include "app/slot_views.h"

#include "app/core/view_slots.h"
#include "app/placeholder_view.h"
#include "app/player_view.h"
#include "app/results_view.h"
#include "app/splitter_view.h"

CVexilView* CreateSlotView(int slot, CVexilDoc& document, QWidget* parent)
{
    switch (slot) {
    case SLOT_OVERVIEW:
        return new CSplitterView(document, parent);
    case SLOT_RESULTS:
        return new CResultsView(document, parent);
    case SLOT_PLAYERS:
        return new CPlayerView(document, parent);
    // Slots without a case of their own get a placeholder, so the result is not null.
    default:
        return new CPlaceholderView(document, parent);
    }
}
