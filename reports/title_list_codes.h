#pragma once
// Title codes in the rating lists' lower-case spelling, by title code 0..10.
#include "tournament/codes.h"

extern const char* const g_TitleListCodes[TITLE_NONE + 1];
