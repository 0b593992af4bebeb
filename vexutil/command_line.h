#pragma once
// The command line of the verification tool and the settings it yields.
#include <optional>
#include <string>

#include "tournament/codes.h"

struct sVexutilSettings {
    int engine = PAIRINGALGO_JAVAFO;
    int scoring = -1;  // take from the file
    int pab = -1;      // take from the file
    bool baku = false;
    bool keepFiles = false;
    std::string trfPath;
    std::string outPath;
};

// The settings of a validation run, or the exit code of a program that ends without one.
struct sCommandLineResult {
    std::optional<sVexutilSettings> settings;
    int exitCode = 0;
};

// Parses and checks the options and prints every message of that step, with the usage
// text where it belongs (help, usage errors, parse errors).
sCommandLineResult ParseCommandLine(int argc, char** argv);
