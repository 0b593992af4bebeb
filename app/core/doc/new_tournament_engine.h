#pragma once
// The engine a new, imported or opened tournament starts with in the desktop program.

// No outside engine ships with the program: where the runner finds no bbpPairings, a new
// tournament starts with the own engine and strict FIDE compliance off, so that it can be
// paired as it comes; with bbpPairings installed, bbpPairings in strict mode. A file that
// stores its engine settings keeps them.
void ChooseNewTournamentEngine();
