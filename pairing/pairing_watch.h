#pragma once
// Tells whether a pairing run paired a round: taken before the run, asked after it.

class CPairingWatch {
public:
    explicit CPairingWatch(int round);

    // False when the run entered nothing into a round that had players to pair, or left
    // the round without any pair or bye; a round paired in full beforehand stays paired.
    bool RoundWasPaired() const;

private:
    int m_Round;
    bool m_HadPlayersLeft;
    int m_PairedBefore;
};
