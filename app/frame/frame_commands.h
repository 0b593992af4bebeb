#pragma once
// The application's commands that open windows of their own: help, about, credits.
class CMainFrame;

// False when the id is none of them.
bool RunFrameDialogCommand(int id, CMainFrame& frame);
