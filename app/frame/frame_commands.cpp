/*
 * Runs the commands that open a window of their own and reports whether the id was one of them.
 * CMainFrame::OnFrameCommand calls it last, for ids it does not handle itself. The dialogs started
 * with exec are temporaries that live until the user closes them, and their result is not used.
 */
#include "app/frame/frame_commands.h"

#include "app/core/commands/command_ids.h"
#include "app/dialogs/dlg_credits.h"
#include "app/dialogs/dlg_logo.h"
#include "app/dialogs/dlg_page_setup.h"
#include "app/dialogs/help.h"
#include "app/frame/main_frame.h"
#include "app/sheets/options/options_sheet.h"
#include "app/sheets/players/players_sheet.h"
#include "app/views/print_settings.h"

bool RunFrameDialogCommand(int id, CMainFrame& frame)
{
    switch (id) {
    case ID_HELP_FINDER:
        // The empty topic asks for the help index.
        OpenHelpTopic(frame.Document().Session(), "");
        return true;
    case ID_APP_ABOUT:
        CDlgLogo(&frame, 0).exec();
        return true;
    case ID_CREDITS:
        CDlgCredits(&frame).exec();
        return true;
    case ID_OPTIONS:
        COptionsSheet(frame.Document().Session(), frame.Document().Ui(), frame.Settings(), &frame).exec();
        return true;
    case ID_EDIT_PLAYERS:
        RunPlayersSheet(frame.Document(), nullptr, &frame);
        return true;
    case ID_FILE_PRINT_SETUP:
        CDlgPageSetup(ApplicationPrinter(), &frame).exec();
        return true;
    default:
        return false;
    }
}
