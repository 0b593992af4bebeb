#include "pairing/explain_log.h"

#include <cstdarg>
#include <ctime>
#include <string>
#include <vector>

#include "platform/format.h"

namespace {

// A large buffer: the trace of a big tournament runs to tens of megabytes.
constexpr std::size_t STREAM_BUFFER_SIZE = 1 << 16;

// The stream is declared after its buffer, so that it is flushed and closed first.
struct sTraceFile {
    std::vector<char> buffer = std::vector<char>(STREAM_BUFFER_SIZE);
    std::ofstream stream;
};

sTraceFile& TraceFile()
{
    static sTraceFile file;
    return file;
}

// The text with every line end as CR LF, as a text-mode file writes it: a lone CR or
// LF and a CR LF pair each become one CR LF. The text goes out in runs, never copied.
void WriteWithCrLf(std::ostream& stream, std::string_view text)
{
    const char* run = text.data();
    const char* const end = text.data() + text.size();
    for (const char* c = run; c != end; ++c) {
        if (*c != '\r' && *c != '\n')
            continue;
        stream.write(run, c - run);
        stream.write("\r\n", 2);
        if (*c == '\r' && c + 1 != end && c[1] == '\n')
            ++c;
        run = c + 1;
    }
    stream.write(run, end - run);
}

CExplainLog::Clock& CurrentClock()
{
    static CExplainLog::Clock clock;
    return clock;
}

}  // namespace

std::ofstream& CExplainLog::Stream()
{
    return TraceFile().stream;
}

bool CExplainLog::Open()
{
    std::ofstream& stream = Stream();
    if (stream.is_open()) {
        WriteWithCrLf(stream, "Logfile still opened\n");
        return true;
    }
    stream.clear();
    stream.rdbuf()->pubsetbuf(TraceFile().buffer.data(), STREAM_BUFFER_SIZE);
    stream.open("explain.txt", std::ios::binary | std::ios::trunc);
    if (!stream.is_open())
        return false;
    WriteWithCrLf(stream, "Logfile opened\n");
    return true;
}

void CExplainLog::Write(std::string_view text)
{
    std::ofstream& stream = Stream();
    if (!stream.is_open() && !Open())
        return;
    WriteWithCrLf(stream, text);
}

void CExplainLog::Printf(const char* format, ...)
{
    static thread_local std::string text;
    text.clear();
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
