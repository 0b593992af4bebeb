/*
 * Holds the fixed descriptions from which menus and toolbar can be built. Texts and keys stand
 * once in the command table; the menu bar and the toolbar list only ids, and FindCommand joins the
 * two. Negative and zero entries in those lists are markers without a table row, so code that
 * walks a list has to sort them out before it looks up an id. Each table is built on the first
 * call and stays unchanged until the program ends.
 */
#include "app/core/commands/command_table.h"

#include <algorithm>

#include "app/core/commands/command_ids.h"

// Returns a reference to one shared table, so callers can keep it, or pointers to its rows,
// without copying. The string_view members refer to string literals, which live as long as the
// program.
const std::vector<sCommandInfo>& CommandTable()
{
    // Built once, on the first call. An id should have one row only, since FindCommand returns the
    // first match. The access keys within a menu and the shortcuts across the whole table are
    // distinct; a new row should keep them so. A literal ampersand is doubled here, as in "Ranking
    // && Games", while the window captions in the slot table use a single one.
    static const std::vector<sCommandInfo> table = {
        {ID_FILE_NEW, "&New", "Ctrl+N", "Create a new tournament"},
        {ID_FILE_OPEN, "&Open...", "Ctrl+O", "Open an existing tournament"},
        {ID_FILE_SAVE, "&Save", "Ctrl+S", "Save the tournament"},
        {ID_FILE_SAVE_AS, "Save &As...", "", "Save the tournament with a new name"},
        {ID_IMPORT_TRF, "Import TRF", "", "Import a tournament from a FIDE TRF file"},
        {ID_EXPORT, "Export...", "", "Export the active view as text"},
        {ID_EXPORT_EXCEL, "Export to Excel", "", "Export the active view to Excel"},
        {ID_EXPORT_PGN, "Export to PGN...", "", "Export current paring to PGN"},
        {ID_FILE_PRINT, "&Print...", "Ctrl+P", "Print the active view"},
        {ID_FILE_PRINT_PREVIEW, "Print Pre&view", "", "Show the pages as they will print"},
        {ID_FILE_PRINT_SETUP, "P&rint Setup...", "", "Choose the printer and its options"},
        {ID_APP_EXIT, "E&xit", "", "Quit the program"},
        {ID_EDIT_COPY, "Copy to Clipboard", "Ctrl+C", "Copy the report to the clipboard"},
        {ID_TOURNAMENT_INFO, "&Tournament Info...", "Ctrl+T", "Edit the tournament's data"},
        {ID_EDIT_PLAYERS, "P&layers...", "Ctrl+L", "Add, edit and load players"},
        {ID_EDIT_RESULTS, "&Results...", "Ctrl+R", "Enter the results of the round"},
        {ID_EDIT_PAIRINGS, "Pair&ings...", "Ctrl+I", "Edit the pairing of the round"},
        {ID_MAKE_NEW_PAIRING, "Make &New Pairing...", "Ctrl+M", "Pair the next round"},
        {ID_CLEAR_PAIRING, "Clear Current Pairing...", "", "Clear the pairing of the last round"},
        {ID_SHOW_LOG, "Show Log", "", "Show the pairing log"},
        {ID_PAIRING_CARDS, "Pairing Cards", "", "Show the pairing cards"},
        {ID_PREVIOUS_ROUND, "&Previous Round", "F7", "Show the previous round"},
        {ID_NEXT_ROUND, "&Next Round", "F8", "Show the next round"},
        {ID_FIRST_ROUND, "First round", "", "Show the first round"},
        {ID_LAST_ROUND, "Last round", "", "Show the last round"},
        {ID_VIEW_OVERVIEW, "Overview", "", "Show tournament, players and results together"},
        {ID_VIEW_TOURNAMENT, "Tournament", "", "Show the tournament view"},
        {ID_VIEW_PLAYERS, "Players", "", "Show the player list"},
        {ID_VIEW_PAIRINGS_RESULTS, "Pairings && Results", "", "Show the pairings and results"},
        {ID_VIEW_TOOLBAR, "&Toolbar", "", "Show or hide the toolbar"},
        {ID_VIEW_STATUS_BAR, "&Status Bar", "", "Show or hide the status bar"},
        {ID_REPORT_RANKING, "Ranking", "", "Show the ranking"},
        {ID_REPORT_RANKING_GAMES, "Ranking && Games", "", "Show the ranking with the games"},
        {ID_REPORT_TITLE, "Title Results", "", "Show the title norm results"},
        {ID_REPORT_TOURNAMENT, "Tournament Results", "", "Show the tournament results"},
        {ID_REPORT_RATINGS, "Rating Results", "", "Show the rating results"},
        {ID_REPORT_PLAYER_CARDS, "Player Cards", "", "Show the player cards"},
        {ID_REPORT_PAIRING, "Pairing", "", "Show the pairing list"},
        {ID_REPORT_CROSS_TABLE, "Cross Table", "", "Show the cross table"},
        {ID_REPORT_TRF, "FIDE Rating Report (TRF)", "", "Show the FIDE rating report"},
        {ID_REPORT_IT3, "IT3 Report", "", "Show the IT3 report"},
        {ID_REPORT_BOARD_LIST, "Board List", "", "Show the board list"},
        {ID_EXCEL_TOURNAMENT, "Excel Report Tournament", "", "Export a tournament report to Excel."},
        {ID_EXCEL_PAIRING, "Excel Report Pairing", "", "Export the current pairing list to Excel."},
        {ID_EXCEL_RANKING, "Excel Report Ranking", "", "Export the players- and ranking list to Excel."},
        {ID_EXCEL_CROSS_TABLE, "Excel Report Cross Table", "", "Export the cross table to Excel"},
        {ID_OPTIONS, "Options...", "", "Default folders, Excel templates and rating lists"},
        {ID_PUBLISH_WEB, "Publish to Web...", "", "Create HTML reports"},
        {ID_WINDOW_CASCADE, "&Cascade", "", "Arrange the windows overlapping"},
        {ID_WINDOW_TILE_HORZ, "Tile &Horizontally", "", "Arrange the windows one above the other"},
        {ID_WINDOW_TILE_VERT, "Tile &Vertically", "", "Arrange the windows side by side"},
        {ID_NEXT_PANE, "Next Pane", "F6", "Activate the next window"},
        {ID_PREV_PANE, "Previous Pane", "Shift+F6", "Activate the previous window"},
        {ID_HELP_FINDER, "Contents", "F1", "Open the help"},
        {ID_CREDITS, "Credits...", "", "Who helped to make the program"},
        {ID_APP_ABOUT, "&About Vexil...", "", "Program version and web page"},
    };
    return table;
}

// Searches the table from the top, which is cheap enough for a list this short. The markers 0, -1
// and -2, the recent-file ids and ID_VIEW_RESULTS have no row and give null, so the result must be
// checked before use.
const sCommandInfo* FindCommand(int id)
{
    const auto& table = CommandTable();
    const auto found = std::find_if(table.begin(), table.end(), [id](const sCommandInfo& c) { return c.id == id; });
    // The end iterator must not be dereferenced, hence the test first. The pointer goes to the row
    // in the static table and stays valid; the caller does not own it.
    return found == table.end() ? nullptr : &*found;
}

// The order of the vector is the order of the menu bar, and the order of the items is the order
// inside each menu.
const std::vector<sMenu>& MenuBar()
{
    // Each id other than the markers has a row in CommandTable; one added here needs a row there
    // too, or FindCommand gives null for it. The recent files stand between two separators of
    // their own, ahead of Exit. The access key of "T&ools" is o, because "&Tournament" already
    // takes T.
    static const std::vector<sMenu> menus = {
        {"&File",
         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, 0, ID_IMPORT_TRF, ID_EXPORT, ID_EXPORT_EXCEL,
          ID_EXPORT_PGN, 0, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, 0, MENU_RECENT_FILES, 0,
          ID_APP_EXIT}},
        {"&Edit", {ID_EDIT_COPY}},
        {"&Tournament", {ID_TOURNAMENT_INFO, ID_EDIT_PLAYERS}},
        {"&Pairings",
         {ID_MAKE_NEW_PAIRING, ID_EDIT_PAIRINGS, ID_EDIT_RESULTS, ID_CLEAR_PAIRING, 0, ID_SHOW_LOG, ID_PAIRING_CARDS, 0,
          ID_FIRST_ROUND, ID_PREVIOUS_ROUND, ID_NEXT_ROUND, ID_LAST_ROUND}},
        {"&View",
         {ID_VIEW_OVERVIEW, ID_VIEW_TOURNAMENT, ID_VIEW_PLAYERS, ID_VIEW_PAIRINGS_RESULTS, 0, ID_VIEW_TOOLBAR,
          ID_VIEW_STATUS_BAR}},
        {"&Report",
         {ID_REPORT_RANKING, ID_REPORT_RANKING_GAMES, ID_REPORT_TITLE, ID_REPORT_TOURNAMENT, ID_REPORT_RATINGS,
          ID_REPORT_PLAYER_CARDS, ID_REPORT_PAIRING, ID_REPORT_CROSS_TABLE, ID_REPORT_TRF, ID_REPORT_IT3,
          ID_REPORT_BOARD_LIST, 0, ID_EXCEL_TOURNAMENT, ID_EXCEL_PAIRING, ID_EXCEL_RANKING, ID_EXCEL_CROSS_TABLE}},
        {"T&ools", {ID_OPTIONS, ID_PUBLISH_WEB}},
        {"&Window", {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_VERT, 0, ID_NEXT_PANE, ID_PREV_PANE}},
        {"&Help", {ID_HELP_FINDER, 0, ID_CREDITS, ID_APP_ABOUT}},
    };
    return menus;
}

// A flat list in display order, using the same ids as the menus, so a button and its menu item
// lead to the same command.
const std::vector<int>& ToolbarButtons()
{
    // The round selector stands directly after the four round buttons with no separator entry
    // around it. Its marker, -2, differs from the -1 of the recent files, so the two cannot be
    // mistaken for each other.
    static const std::vector<int> buttons = {
        ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT, 0, ID_FIRST_ROUND, ID_PREVIOUS_ROUND,
        ID_NEXT_ROUND, ID_LAST_ROUND, TOOLBAR_ROUND_BOX, ID_VIEW_OVERVIEW, ID_VIEW_TOURNAMENT, ID_VIEW_PLAYERS,
        ID_VIEW_PAIRINGS_RESULTS, 0, ID_REPORT_RANKING, ID_REPORT_RANKING_GAMES, ID_REPORT_TITLE,
        ID_REPORT_TOURNAMENT, ID_REPORT_RATINGS, ID_REPORT_PLAYER_CARDS, ID_REPORT_PAIRING, ID_REPORT_CROSS_TABLE,
        ID_REPORT_TRF,
    };
    return buttons;
}
