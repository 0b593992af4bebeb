/*
 * Defines the list columns of the title and player-card views, giving each column its heading,
 * compare function, cell formatter and width. The order of the entries is the order on screen, and
 * CTitleView derives the positions of its own extra columns from it. The tables are writable
 * globals: a header click in the title view records the sort in the table itself, so the choice
 * outlives the view.
 */
#include "reports/view_column_tables.h"

// "Norm?" has to stay last, because NormColumn in the title view takes the last entry for it. The
// 8 is its index, counted from 0.
sListColumnTable g_TitleViewColumns{{
                                        {"PNr", ColCompareListPosition, ColFormatListPosition, 35},
                                        {"Name", ColCompareName, ColFormatName, 120},
                                        {"Rating", ColCompareRating, ColFormatRating, 50},
                                        {"Title", ColCompareTitle, ColFormatTitle, 50},
                                        {"Nat", ColCompareFed, ColFormatFed, 50},
                                        {"Rating Id", ColCompareRatingId, ColFormatRatingId, 60},
                                        {"Avg", ColCompareAvgOpponentRating, ColFormatAvgOpponentRating, 50},
                                        {"TPR", ColCompareNormPerformance, ColFormatNormPerformance, 50},
                                        {"Norm?", ColCompareAchievedNorm, ColFormatAchievedNorm, 50},
                                    },
                                    8,
                                    true};

// CTitleView puts "Rnd" in front of these, so entry k lands in list column k + 1.
sListColumnTable g_TitleOpponentColumns{{
    {"PNr", ColCompareListPosition, ColFormatListPosition, 35},
    {"Name", ColCompareName, ColFormatName, 120},
    {"Rating Id", ColCompareRatingId, ColFormatRatingId, 60},
    {"Nat", ColCompareFed, ColFormatFed, 50},
    {"Rating", ColCompareRating, ColFormatRating, 50},
    {"Title", ColCompareTitle, ColFormatTitle, 50},
}};

sListColumnTable g_CardPlayerColumns{{
    {"PNr", ColCompareListPosition, ColFormatListPosition, 35},
    {"Name", ColCompareName, ColFormatName, 120},
    {"Rating", ColCompareRating, ColFormatRating, 50},
    {"Fed.", ColCompareFed, ColFormatFed, 50},
}};

sListColumnTable g_CardOpponentColumns{{
    {"PNr", ColCompareListPosition, ColFormatListPosition, 35},
    {"Name", ColCompareName, ColFormatName, 120},
    {"Fed.", ColCompareFed, ColFormatFed, 50},
    {"Rating", ColCompareRating, ColFormatRating, 50},
    {"Title", ColCompareTitle, ColFormatTitle, 50},
}};
