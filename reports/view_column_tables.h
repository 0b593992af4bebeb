#pragma once
// The columns of the title view's and the player-card view's lists.
#include "reports/list_column_table.h"

// The title view's players; sorted by "Norm?" at first. Its "Status" column is not in the table.
extern sListColumnTable g_TitleViewColumns;
// The opponent columns between "Rnd" and the adjusted rating of the title view.
extern sListColumnTable g_TitleOpponentColumns;
// The player-card view's players and the opponent columns between "Rnd" and "Result".
extern sListColumnTable g_CardPlayerColumns;
extern sListColumnTable g_CardOpponentColumns;
