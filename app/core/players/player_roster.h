#pragma once
// Adding players to the pool and removing them again, for the players sheet's pages.
#include <optional>
#include <string>
#include <string_view>

class CPlayer;
class CTournament;

inline constexpr const char* DUPLICATE_ID_MESSAGE = "New player cannot be added. Player with given ID already present.";
inline constexpr const char* POOL_FULL_MESSAGE = "New player cannot be added. Maximum number of players is 300.";
inline constexpr const char* REMOVE_PLAYER_CAPTION = "Remove Player";

// The id, as a record would store it, equals a player's; an empty id never does.
bool IsIdInUse(std::string_view id);
// Why a player with this id cannot be added now; nothing when it can.
std::optional<std::string> AddRefusal(std::string_view id);
// Takes the next free record of the pool into use, as a late entrant when rounds are
// paired; null when the pool is full. The caller writes its fields.
CPlayer* TakeFreeRecord();
// Every paired round of a late entrant is a bye without points: not pairable, no colour,
// no float, no opponent.
void MarkLateEntrantRounds(CPlayer& player);

// Why the player cannot be removed; nothing when it can.
std::optional<std::string> RemovalRefusal(const CTournament& tournament, const CPlayer& player);
// "Do you want to remove #n (name)?"
std::string RemovalQuestion(const CPlayer& player);
// Removes the player: later players move up one slot, the freed record goes behind the
// last player, reset, keeping its identity and pairing number; its forbidden pairs go and
// the ranks are computed again.
void RemovePlayer(CTournament& tournament, CPlayer& player);
