#pragma once
// What the TRF import options dialog shows: the configurations the file's points fit,
// and the choice it starts with.
#include <string>

#include "app/core/ui.h"

// "Preferred configuration(s): " and the fitting configurations, separated by ", ".
std::string PreferredConfigurationText(const sTrfImportOffer& offer);
// The first fitting configuration (1 / 1/2 / 0 and win when none fits); 3-1-0 is not
// offered with Baku acceleration.
sTrfImportChoice InitialTrfImportChoice(const sTrfImportOffer& offer);
