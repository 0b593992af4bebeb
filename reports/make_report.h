#pragma once
// Builds the text of one report kind into the report buffer. The desktop program's
// report views and its export command forward here.
class CTournament;

// Empties the report buffer, then runs the generator of the kind over the tournament.
// A kind without a generator leaves the text empty. The start round (0-based) and the
// old-TRF06 flag are read only by the FIDE rating report.
void MakeReport(const CTournament& tournament, int kind, int startRound = 0, bool oldTrf06 = false);
