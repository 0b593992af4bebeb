#pragma once
// The sink through which the engines report progress during a pairing run.
#include <functional>
#include <string>

using PairingProgressCallback = std::function<void(int level, const std::string& text)>;

constexpr int PROGRESS_LEVEL_BRACKET = 1;  // names the bracket being paired
constexpr int PROGRESS_LEVEL_STEPS = 2;    // counts of the matching

struct sPairingProgress {
    bool enabled = false;
    PairingProgressCallback callback;

    // An enabled sink without a callback is a programming error (std::bad_function_call).
    void Report(int level, const std::string& text) const
    {
        if (enabled)
            callback(level, text);
    }
};
