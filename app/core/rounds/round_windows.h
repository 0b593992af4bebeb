#pragma once
// The windows the round commands open: the pairing sheets, the tournament sheet and the
// results dialog. The desktop program shows the real windows; tests script them.
#include <functional>
#include <string>

#include "tournament/date.h"

class CPlayer;
struct sTournamentInfo;

enum class PairingSheetKind {
    MakePairing,   // Force Pairing, Bye Results, Forbidden Pairings, Absent Players; OK pairs
    EditPairings,  // Force Pairing, Bye Results, Table Numbers; only Close
};

struct sPairingSheetRun {
    PairingSheetKind kind = PairingSheetKind::MakePairing;
    std::string caption;
    std::string pairingType;
    // In: the round's date, unset for none (the sheet then shows proposedDate).
    // Out: the date picked, unset when it was switched off.
    CDate roundDate;
    // What the date picker shows for a round without a date; unset shows today.
    CDate proposedDate;
};

class IRoundWindows {
public:
    virtual ~IRoundWindows() = default;

    // Runs the sheet until accept passes (accept sees the picked date); true for OK,
    // false for Cancel or Close.
    virtual bool RunPairingSheet(sPairingSheetRun& run, const std::function<bool(const CDate&)>& accept) = 0;
    // Runs the "Tournament Info" sheet with info; on OK accept checks the values and
    // keeps the sheet open when it returns false. True when the sheet was accepted.
    virtual bool RunTournamentInfo(sTournamentInfo& info, const std::function<bool(const sTournamentInfo&)>& accept) = 0;
    // The modal results dialog, on the board of select when given.
    virtual void RunResultsDialog(CPlayer* select) = 0;
};
