/*
 * Gives plain integer names to everything the menus, toolbar and document exchange. The same id
 * selects a row in the command table, a case in the document's command handlers, an enabled state
 * and, for view commands, a view slot, so each command needs a number of its own. A repeated
 * number would make FindCommand stop at the first matching row and would not compile where both
 * names are cases of one switch. The hints at the end are a separate set of numbers, passed to
 * UpdateAllViews and not to OnCommand.
 */
#pragma once
// The command ids of the menus, toolbar and accelerators. The numbers are fixed: the
// windows name their actions after them (objectName "cmd_<id>").

// File
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
// The id carries the position in the recent list: 57618 - 57616 = 2 opens the third file.
constexpr int ID_FILE_MRU_FILE1 = 57616;  // the recent files are 57616 .. 57619
// Serves both as the width of the id range and as the cap on the stored list, so a larger count
// also claims the ids after 57619.
constexpr int MRU_FILE_COUNT = 4;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_IMPORT_TRF = 32874;
constexpr int ID_EXPORT = 32803;
constexpr int ID_EXPORT_EXCEL = 105;
constexpr int ID_EXPORT_PGN = 32869;

// Edit
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_UNDO = 57643;

// Tournament and pairings
constexpr int ID_TOURNAMENT_INFO = 32777;
constexpr int ID_EDIT_PAIRINGS = 32778;
constexpr int ID_MAKE_NEW_PAIRING = 32779;
constexpr int ID_EDIT_PLAYERS = 32780;
constexpr int ID_EDIT_RESULTS = 32849;
constexpr int ID_CLEAR_PAIRING = 32854;
constexpr int ID_SHOW_LOG = 32851;
constexpr int ID_PAIRING_CARDS = 116;

// Rounds
constexpr int ID_PREVIOUS_ROUND = 32773;
constexpr int ID_NEXT_ROUND = 32774;
constexpr int ID_LAST_ROUND = 32861;
constexpr int ID_FIRST_ROUND = 32862;

// Views
constexpr int ID_VIEW_OVERVIEW = 32845;
constexpr int ID_VIEW_TOURNAMENT = 32837;
constexpr int ID_VIEW_PLAYERS = 32843;
constexpr int ID_VIEW_PAIRINGS_RESULTS = 32816;  // the menu's command; it shows ID_VIEW_RESULTS
// The slot table holds this id; ViewSlotFromCommand turns the menu's command into it before
// searching.
constexpr int ID_VIEW_RESULTS = 32847;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;

// Reports
constexpr int ID_REPORT_RANKING = 32804;
constexpr int ID_REPORT_TOURNAMENT = 32807;
constexpr int ID_REPORT_RATINGS = 32814;
constexpr int ID_REPORT_CROSS_TABLE = 32823;
constexpr int ID_REPORT_PAIRING = 32829;
constexpr int ID_REPORT_PLAYER_CARDS = 32832;
constexpr int ID_REPORT_RANKING_GAMES = 32834;
constexpr int ID_REPORT_TITLE = 32844;
constexpr int ID_REPORT_TRF = 32865;
constexpr int ID_REPORT_BOARD_LIST = 32871;
constexpr int ID_REPORT_IT3 = 32873;

// Excel and web
constexpr int ID_EXCEL_TOURNAMENT = 32856;
constexpr int ID_EXCEL_PAIRING = 32857;
constexpr int ID_EXCEL_RANKING = 32858;
constexpr int ID_EXCEL_CROSS_TABLE = 32863;
constexpr int ID_PUBLISH_WEB = 32864;

// Tools
constexpr int ID_OPTIONS = 32855;

// Window
constexpr int ID_WINDOW_CASCADE = 57650;
constexpr int ID_WINDOW_TILE_HORZ = 57651;
constexpr int ID_WINDOW_TILE_VERT = 57652;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;

// Help
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_HELP_FINDER = 57670;
constexpr int ID_CREDITS = 32859;

// Update hints sent with the document's update of all views.
constexpr int HINT_FORCED_PAIR = 0;
// CVexilDoc::UpdateAllViews hands a hint on to the views unchanged.
constexpr int HINT_ROUND_CHOSEN = 1;
constexpr int HINT_PLAYERS = 107;
constexpr int HINT_TOURNAMENT_DATA = 108;
constexpr int HINT_PAIRING_MADE = 109;
constexpr int HINT_NEXT_ROUND = 110;
constexpr int HINT_PREVIOUS_ROUND = 111;
constexpr int HINT_PAIRING_CLEARED = 112;
constexpr int HINT_RESULTS = 113;
