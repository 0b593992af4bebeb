#pragma once
// The date the pairing sheets propose for a round that has none yet.
#include "tournament/date.h"

class CTournament;

// Today while it lies within the tournament's dates; otherwise the start date for the
// first round and the previous round's date (or the start date) for later ones, so that
// an event ahead in the calendar or long past gets a date inside its own dates.
CDate ProposedRoundDate(const CTournament& tournament, int r, const CDate& today);
