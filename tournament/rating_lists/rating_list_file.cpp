/*
 * Wraps a POSIX descriptor and builds a buffered line reader on top of it. The line reader holds
 * only a reference to the file, so the file must outlive it. Read reports an error as an empty
 * optional, which the line reader turns into an exception.
 */
#include "tournament/rating_lists/rating_list_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/path_text.h"
#include "tournament/rating_lists/rating_list_exception.h"

namespace {

constexpr std::size_t kLineBufferSize = 1 << 16;

}  // namespace

CRatingListFile::CRatingListFile(const std::string& path) : m_Path(path)
{
    m_Descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_Descriptor < 0)
        throw CVexilException("Cannot open file " + platform::PathText(path));
}

CRatingListFile::~CRatingListFile()
{
    ::close(m_Descriptor);
}

std::optional<std::size_t> CRatingListFile::Read(std::span<char> into) const
{
    for (;;) {
        const ssize_t count = ::read(m_Descriptor, into.data(), into.size());
        if (count >= 0)
            return static_cast<std::size_t>(count);
        // A signal can interrupt the call before any byte arrives; that is no failure, so the read
        // is repeated.
        if (errno != EINTR)
            return std::nullopt;
    }
}

CRatingListLineReader::CRatingListLineReader(const CRatingListFile& file) : m_File(file), m_Buffer(kLineBufferSize, '\0')
{
}

bool CRatingListLineReader::Fill()
{
    if (m_EndOfFile)
        return false;
    const std::optional<std::size_t> count = m_File.Read(m_Buffer);
    if (!count)
        throw CVexilException("Cannot read file " + platform::PathText(m_File.Path()));
    m_Position = 0;
    m_Held = *count;
    m_EndOfFile = *count == 0;
    return !m_EndOfFile;
}

bool CRatingListLineReader::Next(std::string& line)
{
    line.clear();
    bool any = false;
    for (;;) {
        // Fill overwrites the buffer, so it may run only when every held byte has been consumed.
        if (m_Position == m_Held && !Fill())
            break;
        // Tells an empty line from the end of the file: "a\n\nb" yields "a", "" and "b", and only
        // the fourth call returns false.
        any = true;
        const char* const start = m_Buffer.data() + m_Position;
        const std::size_t available = m_Held - m_Position;
        const auto* const newline = static_cast<const char*>(std::memchr(start, '\n', available));
        if (newline != nullptr) {
            line.append(start, newline);
            m_Position += static_cast<std::size_t>(newline - start) + 1;
            break;
        }
        line.append(start, available);
        m_Position = m_Held;
    }
    // Done on the finished line, so a CR and LF split between two reads are still both removed.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return any;
}
