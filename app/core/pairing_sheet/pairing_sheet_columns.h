#pragma once
// The column tables of the lists on the pairing sheets and in results entry; their sort
// states last for the whole run.
#include "reports/list_column_table.h"

extern sListColumnTable g_PairingPlayerColumns;
extern sListColumnTable g_ByePlayerColumns;
extern sListColumnTable g_ByeResultColumns;
extern sListColumnTable g_ForbidPlayerColumns;
extern sListColumnTable g_AbsentPlayerColumns;
extern sListColumnTable g_AbsentListColumns;
extern sListColumnTable g_ResultsDlgColumns;
extern sListColumnTable g_ResultsViewColumns;

// The absent rounds, "1,3,5-7".
void ColFormatAbsentRounds(const CPlayer* player, std::string& text);
