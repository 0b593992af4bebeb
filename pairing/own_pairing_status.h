#pragma once
// Why the last run of the own engine failed, for callers that tell the user or end
// the process (the console tool ends it when memory ran out).

enum class OwnPairingFailure {
    None,
    NoPairing,       // no valid pairing was found, or the search gave up at its bound
    OutOfMemory,
    WeightOverflow,  // a weight outgrew the 64-bit range
};

OwnPairingFailure LastOwnPairingFailure();
