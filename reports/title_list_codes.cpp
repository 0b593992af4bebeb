/*
 * Maps a title code to its list spelling, with an empty text for codes that have none.
 */
#include "reports/title_list_codes.h"

const char* const g_TitleListCodes[TITLE_NONE + 1] = {"g", "m", "wg", "wm", "f", "wf", "", "", "c", "wc", ""};
