#pragma once
// The marker lines that open the two later sections of the tournament file.

namespace tournament_file {

constexpr const char* kTournamentDataMarker =
    "$Additional tournament data for Vantrel for Windows -- do not remove this line";
constexpr const char* kPlayerDataMarker = "$Additional player data for Vantrel for Windows -- do not remove this line";
// What the reader looks for at the start of a line.
constexpr const char* kPlayerDataMarkerStart = "$Additional player data";

}  // namespace tournament_file
