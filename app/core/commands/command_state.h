#pragma once
// Whether a command is enabled and whether its menu item is checked, computed from the
// document and the round state each time the windows refresh their actions.
class CVexilDoc;
class IViews;

struct sCommandState {
    bool enabled = true;
    bool checked = false;
    bool operator==(const sCommandState&) const = default;
};

sCommandState GetCommandState(int id, const CVexilDoc& doc, const IViews& views);

// Commands only the active view carries out (print, copy, export); the frame offers them
// while that view has them.
bool IsViewCommand(int id);
