#pragma once
// Entering a rating-list player into the tournament.
#include <optional>
#include <string>

class CPlayerInfo;

// Adds the entry as a new player behind the last one (a late entrant when rounds are
// paired); the refusal's message when its id is in use or the pool is full.
std::optional<std::string> AddPlayerFromEntry(const CPlayerInfo& list, int entry);
