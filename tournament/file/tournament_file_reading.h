#pragma once
// Steps of the tournament-file reader that live in files of their own.
#include <string_view>

class CTournament;

namespace tournament_file {

// Applies one line as a tag; other lines, unknown keys and values that do not fit change nothing.
void ApplyFileTag(CTournament& tournament, std::string_view line);

}  // namespace tournament_file
