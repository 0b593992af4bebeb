#include "tournament/rating_list_xml_pull.h"

#include <cstring>
#include <optional>

#include "tournament/rating_list_file.h"
#include "tournament/rating_list_xml_chars.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCommentStart = "<!--";
constexpr std::string_view kCommentEnd = "-->";

using xml_chars::IsSpace;

}  // namespace

CXmlBuffer::CXmlBuffer(const CRatingListFile& file, std::size_t size)
    : m_File(file), m_Buffer(std::make_unique_for_overwrite<char[]>(size)), m_Size(size)
{
}

XmlStep CXmlBuffer::Refill()
{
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
    // A full buffer has already returned, so the read asked for at least one byte and a count of 0
    // is taken as the end of the file.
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
        // TakeText uses up white space before it fails, so a line break after the last tag still
        // gives End.
        const bool onlySpace = m_Position == m_Held;
        if (!m_SawTag)
            return XmlStep::NoMarkup;
        return onlySpace ? XmlStep::End : XmlStep::Truncated;
    }
    return Refill();
}

// The text up to the next '<', trimmed; false while no '<' is held. The white space before
// the text is used up either way. Between the tags of a list there is mostly nothing but a
// line break, so the '<' is searched for only past the first character of a text.
bool CXmlBuffer::TakeText(std::string_view& text)
{
    const char* const begin = m_Buffer.get();
    const char* const held = begin + m_Held;
    const char* start = begin + m_Position;
    while (start < held && IsSpace(*start))
        ++start;
    m_Position = static_cast<std::size_t>(start - begin);
    if (start == held)
        return false;
    const char* const open =
        *start == '<' ? start : static_cast<const char*>(std::memchr(start + 1, '<', static_cast<std::size_t>(held - start - 1)));
    if (open == nullptr)
        return false;
    const char* end = open;
    while (end > start && IsSpace(end[-1]))
        --end;
    m_Position = static_cast<std::size_t>(open - begin);
    m_NextIsTag = true;
    text = std::string_view(start, static_cast<std::size_t>(end - start));
    return true;
}

// The tag from '<' through '>', a comment through "-->"; false while its end is not held.
bool CXmlBuffer::TakeTag(std::string_view& tag)
{
    const std::string_view held(m_Buffer.get() + m_Position, m_Held - m_Position);
    const bool comment = held.starts_with(kCommentStart);
    std::size_t length = 0;
    if (comment) {
        const std::size_t close = held.find(kCommentEnd, kCommentStart.size());
        if (close == std::string_view::npos)
            return false;
        length = close + kCommentEnd.size();
    } else {
        const void* const close = std::memchr(held.data(), '>', held.size());
        if (close == nullptr)
            return false;
        length = static_cast<std::size_t>(static_cast<const char*>(close) - held.data()) + 1;
    }
    tag = held.substr(0, length);
    m_Position += length;
    m_NextIsTag = false;
    m_SawTag = true;
    return true;
}

XmlStep CXmlBuffer::Next(std::string_view& element)
{
    for (;;) {
        if (m_NextIsTag ? TakeTag(element) : TakeText(element)) {
            if (!element.empty())
                return XmlStep::Element;
            continue;
        }
        const XmlStep step = Incomplete();
        if (step != XmlStep::Element)
            return step;
    }
}
