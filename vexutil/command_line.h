#pragma once
// The command line of the verification tool and the settings it yields.
#include <optional>
#include <string>

struct sVexutilSettings {
    int engine = 5;   // PAIRINGALGO_JAVAFO
    int scoring = -1;  // take from the file
    int pab = -1;      // take from the file
    bool baku = false;
    bool keepFiles = false;
    std::string trfPath;
    std::string outPath;
};

// Parses and checks the options, printing every message and the usage text where the
// tool prints them. Returns the settings of a validation run, or the exit code when the
// program ends without one (help, usage errors, a missing TRF file).
struct sCommandLineResult {
    std::optional<sVexutilSettings> settings;
    int exitCode = 0;
};
sCommandLineResult ParseCommandLine(int argc, char** argv);
