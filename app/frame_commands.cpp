/*
 * Handles ID_HELP_FINDER by opening the help; false tells the caller another id was not handled.
 */
#include "app/frame_commands.h"

#include "app/core/command_ids.h"
#include "app/help.h"
#include "app/main_frame.h"

bool RunFrameDialogCommand(int id, CMainFrame& frame)
{
    switch (id) {
    case ID_HELP_FINDER:
        OpenHelpTopic(frame.Document().Session(), "");
        return true;
    default:
        return false;
    }
}
