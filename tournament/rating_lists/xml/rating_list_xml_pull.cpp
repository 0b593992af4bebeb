/*
 * Keeps the buffer filled for Next, whose inline parts cut texts and tags out of the bytes from
 * m_Position up to m_Held. When a cut fails for lack of bytes, Incomplete either reads more or
 * names the final state. XmlStep::Element from Refill hands out nothing; it tells Next to try
 * again.
 */
#include "tournament/rating_lists/xml/rating_list_xml_pull.h"

#include <cstring>
#include <optional>

#include "tournament/rating_lists/rating_list_file.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCommentStart = "<!--";
constexpr std::string_view kCommentEnd = "-->";

}  // namespace

CXmlBuffer::CXmlBuffer(const CRatingListFile& file, std::size_t size)
    : m_File(file), m_Buffer(std::make_unique_for_overwrite<char[]>(size)), m_Size(size)
{
}

XmlStep CXmlBuffer::Refill()
{
    // The used bytes must go first: only then does a full buffer mean that a single element
    // exceeds it. The ranges may overlap, hence memmove.
    if (m_Position > 0) {
        std::memmove(m_Buffer.get(), m_Buffer.get() + m_Position, m_Held - m_Position);
        m_Held -= m_Position;
        m_Position = 0;
    }
    if (m_Held == m_Size)
        return XmlStep::TooLong;
    const std::optional<std::size_t> count = m_File.Read(std::span(m_Buffer.get() + m_Held, m_Size - m_Held));
    if (!count)
        return XmlStep::ReadError;
    m_EndOfFile = *count == 0;
    m_Held += *count;
    if (!m_Started && m_Held > 0) {
        m_Started = true;
        if (std::string_view(m_Buffer.get(), m_Held).starts_with(kByteOrderMark)) {
            m_ByteOrderMark = true;
            m_Position = kByteOrderMark.size();
        }
    }
    return XmlStep::Element;
}

// An element that runs past the bytes held: more of the file, or the reason why there is none.
XmlStep CXmlBuffer::Incomplete()
{
    if (m_EndOfFile) {
        // TakeText has already used up white space, so an unfinished text or tag is all that can
        // remain.
        const bool onlySpace = m_Position == m_Held;
        if (!m_SawTag)
            return XmlStep::NoMarkup;
        return onlySpace ? XmlStep::End : XmlStep::Truncated;
    }
    return Refill();
}

bool CXmlBuffer::TakeComment(std::string_view& tag)
{
    const std::string_view held(m_Buffer.get() + m_Position, m_Held - m_Position);
    // Searching past the opening keeps "<!-->" from closing itself.
    const std::size_t close = held.find(kCommentEnd, kCommentStart.size());
    if (close == std::string_view::npos)
        return false;
    return Hand(close + kCommentEnd.size(), tag);
}
