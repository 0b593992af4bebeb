#pragma once
// The Absent Players page: players marked absent for rounds from the current one on.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CPlayer;

enum class AbsentMode { CurrentRound = 0, RemainingRounds = 1, Rounds = 2 };

// Players with no absence from round r on, and the others.
std::vector<CPlayer*> PresentPlayers(int r);
std::vector<CPlayer*> AbsentPlayers(int r);

struct sAbsenceNotice {
    std::string text;
    bool question = false;  // shown with OK and Cancel; either answer goes on
};

// The rounds typed into "Rounds:", one flag per planned round; nothing for an empty or
// malformed text. Rounds before r are dropped with a notice.
std::optional<std::vector<bool>> AbsentRoundsFromText(std::string_view text, int r,
                                                      std::vector<sAbsenceNotice>& notices);

// Marks the player absent as the mode says; notices collects what the user is told.
void MarkAbsent(CPlayer& player, int r, AbsentMode mode, const std::vector<bool>& rounds,
                std::vector<sAbsenceNotice>& notices);
// Takes back the absence of round r and later; past rounds keep theirs.
void RemoveAbsence(CPlayer& player, int r);
