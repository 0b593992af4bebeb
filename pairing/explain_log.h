#pragma once
// The explanation trace "explain.txt" of the own engine. Only the console tool
// writes it; elsewhere every trace point costs one test of ExplainEnabled().
#include <cstdio>
#include <fstream>
#include <functional>
#include <string_view>

#include "platform/messages.h"

inline bool ExplainEnabled()
{
    return platform::IsConsoleMode();
}

class CExplainLog {
public:
    // Opens "explain.txt" in the working folder, replacing an old file; false when it cannot.
    static bool Open();
    static void Write(std::string_view text);
    static void Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Flushes and closes the file; the next write opens it anew.
    static void Close();

    // Milliseconds of processor time since the process began; tests fix it.
    using Clock = std::function<long()>;
    static long ClockMilliseconds();
    static void SetClock(Clock clock);

private:
    static std::ofstream& Stream();
};

// The line that begins every pairing run in the trace.
void ExplainStartOfPairing();
