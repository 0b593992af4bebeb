// Vexutil: re-pairs every round of a FIDE TRF file with a chosen engine and logs per
// round whether the engine gives the pairing of the file.
#include <iostream>

#include "platform/messages.h"
#include "tournament/tournament.h"
#include "vexutil/command_line.h"

int main(int argc, char** argv)
{
    // Before anything else, so that every message of the shared code becomes a line here.
    platform::SetConsoleMode(true);

    const sCommandLineResult commandLine = ParseCommandLine(argc, argv);
    if (!commandLine.settings)
        return commandLine.exitCode;
    const sVexutilSettings& settings = *commandLine.settings;

    CTournament tournament;
    tournament.SetPairingAlgorithm(settings.engine);
    // Codes left to the file are settled by the validation before anything reads them.
    if (settings.pab != -1)
        tournament.m_PabScore = settings.pab;
    if (settings.scoring != -1)
        tournament.m_ScoringSystem = settings.scoring;

    if (!tournament.ValidatePairings(settings.trfPath, settings.outPath, settings.engine, settings.baku,
                                     settings.scoring, settings.pab, settings.keepFiles)) {
        std::cout << "Validation failed" << std::endl;
        return 1;
    }
    return 0;
}
