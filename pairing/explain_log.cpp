#include "pairing/explain_log.h"

#include <cstdarg>
#include <ctime>
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/text.h"

namespace {

CExplainLog::Clock& CurrentClock()
{
    static CExplainLog::Clock clock;
    return clock;
}

}  // namespace

std::ofstream& CExplainLog::Stream()
{
    static std::ofstream stream;
    return stream;
}

bool CExplainLog::Open()
{
    std::ofstream& stream = Stream();
    if (stream.is_open()) {
        stream << platform::ToCrLf("Logfile still opened\n");
        return true;
    }
    stream.clear();
    stream.open("explain.txt", std::ios::binary | std::ios::trunc);
    if (!stream.is_open())
        return false;
    stream << platform::ToCrLf("Logfile opened\n");
    return true;
}

void CExplainLog::Write(std::string_view text)
{
    if (!Stream().is_open() && !Open())
        return;
    Stream() << platform::ToCrLf(text);
}

void CExplainLog::Printf(const char* format, ...)
{
    std::string text;
    va_list arguments;
    va_start(arguments, format);
    platform::AppendFormatV(text, format, arguments);
    va_end(arguments);
    if (!text.empty())
        Write(text);
}

void CExplainLog::Close()
{
    if (Stream().is_open())
        Stream().close();
}

long CExplainLog::ClockMilliseconds()
{
    if (CurrentClock())
        return CurrentClock()();
    return static_cast<long>(std::clock() / (CLOCKS_PER_SEC / 1000));
}

void CExplainLog::SetClock(Clock clock)
{
    CurrentClock() = std::move(clock);
}

void ExplainStartOfPairing()
{
    if (ExplainEnabled())
        CExplainLog::Write("Starting MakePairing\n");
}
