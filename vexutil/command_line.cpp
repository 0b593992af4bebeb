/*
 * Turns the program arguments into checked settings, or into an exit code when the run should end
 * early. ParseCommandLine builds the option table, parses against it and hands the outcome to
 * CheckOptions, which fills the settings one option at a time. Help, a usage error, a missing TRF
 * file and a parse error end the run with empty settings. An unknown scoring or bye value only
 * prints a message and falls back to -1, the code for taking the value from the file.
 */
#include "vexutil/command_line.h"

#include <algorithm>
#include <cctype>
#include <cxxopts.hpp>
#include <iostream>

#include "platform/paths.h"
#include "tournament/codes.h"

namespace {

cxxopts::Options MakeOptions(const char* programName)
{
    cxxopts::Options options(programName, "Vantrel pairing verification tool");
    options.add_options()
        ("h,help", "Show usage")
        ("p,pair-engine", "Pairing engine (javafo(default), wm)", cxxopts::value<std::string>())
        ("b,baku", "Baku Acceleration (only with javafo pair engine)")
        ("k,keep-files", "Keep temporary pairing files (only with javafo pair engine)")
        ("t,trf", "Input TRF file", cxxopts::value<std::string>())
        ("o,out", "Output log file", cxxopts::value<std::string>())
        ("s,scoring", "Scoring system (1 for 1/0.5/0(default), 3 for 3/1/0)", cxxopts::value<int>())
        ("P,pab", "Pairing Allocated Bye score (win(default) or draw)", cxxopts::value<std::string>());
    return options;
}

void PrintUsage(const cxxopts::Options& options)
{
    // The empty name selects the unnamed group, which is where add_options() without a group name
    // puts the options.
    std::cout << options.help({""}) << std::flush;
}

sCommandLineResult UsageError(const cxxopts::Options& options, const std::string& message)
{
    std::cout << message << '\n';
    PrintUsage(options);
    return {std::nullopt, 1};
}

sCommandLineResult Stop(int exitCode)
{
    return {std::nullopt, exitCode};
}

std::string LowerCase(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

int ScoringCode(int value)
{
    switch (value) {
    case 1:
        std::cout << "Setting scoring system to 1 / 0.5 / 0" << std::endl;
        return SCORING_1_HALF_0;
    case 3:
        std::cout << "Setting scoring system to 3 / 1 / 0" << std::endl;
        return SCORING_3_1_0;
    default:
        std::cout << "Scoring system parameter must be 3 or 1. Ignoring..." << std::endl;
        // Same value as the default in the settings, so "-s 2" prints the message and the run
        // continues as if the option were absent.
        return -1;
    }
}

int PabCode(const std::string& value)
{
    const std::string lower = LowerCase(value);
    // Case does not matter here, so "WIN" and "Win" match too, and an empty value counts as a win.
    if (lower == "win" || lower.empty()) {
        std::cout << "Setting PAB Score to win" << std::endl;
        return PAB_SCORE_WIN;
    }
    if (lower == "draw") {
        std::cout << "Setting PAB Score to draw" << std::endl;
        return PAB_SCORE_DRAW;
    }
    std::cout << "Warning: don't recognize value for PAB Score. Only WIN or DRAW is allowed. Ignoring..."
              << std::endl;
    return -1;
}

sCommandLineResult CheckOptions(const cxxopts::Options& options, const cxxopts::ParseResult& parsed)
{
    // Checked first so that help works without the required trf and out options, and exits with 0.
    if (parsed.count("help")) {
        PrintUsage(options);
        return Stop(0);
    }
    sVexutilSettings settings;
    if (parsed.count("pair-engine")) {
        const std::string engine = parsed["pair-engine"].as<std::string>();
        // Compared exactly as typed, unlike the bye score: "JavaFo" is a usage error.
        if (engine == "javafo")
            settings.engine = PAIRINGALGO_JAVAFO;
        else if (engine == "wm")
            settings.engine = PAIRINGALGO_WEIGHTED_MATCHING;
        else
            return UsageError(options, "Bad pairing engine: " + engine);
    }
    if (!parsed.count("trf"))
        return UsageError(options, "No TRF file given");
    settings.trfPath = parsed["trf"].as<std::string>();
    if (!platform::FileExists(settings.trfPath)) {
        std::cout << "TRF file " << settings.trfPath << " does not exist" << std::endl;
        return Stop(1);
    }
    if (!parsed.count("out"))
        return UsageError(options, "No output file given");
    settings.outPath = parsed["out"].as<std::string>();

    settings.baku = parsed.count("baku") != 0;
    // Needs the final engine, so it must follow the pair-engine block; "-b" alone passes because
    // the default engine is javafo.
    if (settings.baku && settings.engine != PAIRINGALGO_JAVAFO)
        return UsageError(options, "Only javafo pairing engine supports Baku Acceleration");
    if (parsed.count("scoring"))
        settings.scoring = ScoringCode(parsed["scoring"].as<int>());
    if (parsed.count("pab"))
        settings.pab = PabCode(parsed["pab"].as<std::string>());
    settings.keepFiles = parsed.count("keep-files") != 0;
    if (settings.keepFiles && settings.engine != PAIRINGALGO_JAVAFO)
        std::cout << "Warning: option keep-files only works with javafo pairing engine. Ignoring option"
                  << std::endl;
    return {settings, 0};
}

}  // namespace

sCommandLineResult ParseCommandLine(int argc, char** argv)
{
    // Built outside the try block so the handler can still print the usage text. argv[0] is read
    // only when argc is positive.
    cxxopts::Options options = MakeOptions(argc > 0 ? argv[0] : "vexutil");
    try {
        const cxxopts::ParseResult parsed = options.parse(argc, argv);
        return CheckOptions(options, parsed);
    } catch (const cxxopts::exceptions::exception& error) {
        std::cout << "Error parsing options: " << error.what() << "\n\n";
        PrintUsage(options);
        return Stop(1);
    }
}
