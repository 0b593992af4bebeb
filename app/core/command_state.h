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
