#pragma once
// What the TRF import options dialog shows: the configurations the file's points fit,
// and the choice it starts with.
#include <string>
#include <vector>

#include "app/core/ui.h"

// "Preferred configuration(s): " and the fitting configurations, separated by ", ".
std::string PreferredConfigurationText(const sTrfImportOffer& offer);
// The first fitting configuration (1 / 1/2 / 0 and win when none fits); 3-1-0 is not
// offered with Baku acceleration.
sTrfImportChoice InitialTrfImportChoice(const sTrfImportOffer& offer);
// The note shown before the dialog when the file's points fit none of the configurations:
// the points are then counted anew from the results. Empty when one fits.
std::string UnmatchedPointsNote(const sTrfImportOffer& offer);
// The notes of an import as one message, each its own paragraph.
std::string TrfImportNotesText(const std::vector<std::string>& notes);
