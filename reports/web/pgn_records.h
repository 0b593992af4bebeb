#pragma once
// The pairings of a round as PGN game headers without moves, for the site's round files
// and the Export to PGN command.
#include <filesystem>
#include <string>
#include <vector>

#include "reports/web/federation_names.h"

class CTournament;

// Every game of round index r (one per table with a white player who has an opponent),
// with "\n" line ends.
std::string PgnRecords(const CTournament& tournament, int r, const std::vector<sFederationName>& federations);
// The records of round index r written to the file with CR LF line ends, replacing it;
// false when it could not be created or written completely.
bool WritePgnFile(const std::filesystem::path& path, const CTournament& tournament, int r,
                  const std::vector<sFederationName>& federations);
