#pragma once
// Every command of the menus and the toolbar: its menu text ("&" marks the access key,
// "&&" is an ampersand), its key and its status-bar text; and the menu bar built of them.
#include <string_view>
#include <vector>

struct sCommandInfo {
    int id;
    std::string_view menuText;
    std::string_view shortcut;  // in the form "Ctrl+N"; empty for none
    std::string_view statusText;
};

const std::vector<sCommandInfo>& CommandTable();
// Null for an id that is no command.
const sCommandInfo* FindCommand(int id);

// A menu of the menu bar; id 0 stands for a separator, MENU_RECENT_FILES for the recent files.
constexpr int MENU_RECENT_FILES = -1;
struct sMenu {
    std::string_view title;
    std::vector<int> items;
};
const std::vector<sMenu>& MenuBar();

// The toolbar's buttons in order; 0 is a separator, TOOLBAR_ROUND_BOX the round selector.
constexpr int TOOLBAR_ROUND_BOX = -2;
const std::vector<int>& ToolbarButtons();
