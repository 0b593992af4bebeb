#pragma once
// A small pull reader of XML: it hands out one element at a time (a text between tags or a
// tag) out of a fixed buffer that it refills from the file, and parses a tag into its name
// and attributes. Enough for the FIDE rating list; it validates nothing beyond the tags.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "tournament/rating_lists/xml/rating_list_xml_chars.h"

class CRatingListFile;

enum class XmlStep {
    Element,    // an element was handed out
    End,        // the file ended after a complete element
    ReadError,  // the file could not be read
    Truncated,  // the file ended inside an element
    TooLong,    // an element does not fit the buffer
    NoMarkup,   // the file holds no tag at all
};

class CXmlBuffer {
public:
    // Throws std::bad_alloc when the buffer cannot be had.
    CXmlBuffer(const CRatingListFile& file, std::size_t size);

    // The next element: texts are trimmed of white space, empty ones skipped; a tag runs from
    // '<' through '>' (a comment through "-->"). Valid until the next call.
    XmlStep Next(std::string_view& element);
    // The file started with a UTF-8 byte-order mark (which is not handed out).
    bool HadByteOrderMark() const { return m_ByteOrderMark; }

private:
    // Moves the unparsed bytes to the front and reads more behind them.
    XmlStep Refill();
    XmlStep Incomplete();
    bool TakeText(std::string_view& text);
    bool TakeTag(std::string_view& tag);
    bool TakeComment(std::string_view& tag);
    bool Hand(std::size_t length, std::string_view& tag);

    const CRatingListFile& m_File;
    // Left uninitialised: only the bytes read are ever looked at.
    std::unique_ptr<char[]> m_Buffer;
    std::size_t m_Size;
    std::size_t m_Held = 0;
    std::size_t m_Position = 0;
    bool m_NextIsTag = false;
    bool m_EndOfFile = false;
    bool m_Started = false;
    bool m_ByteOrderMark = false;
    bool m_SawTag = false;
};

enum XmlElementType : int {
    XML_OPEN_TAG = 1,
    XML_EMPTY_TAG = 2,
    XML_CLOSE_TAG = 3,
    XML_TEXT = 4,
    XML_DECLARATION = 5,
    XML_PROCESSING_INSTRUCTION = 6,
    XML_COMMENT = 7,
};

struct sXmlAttribute {
    std::string_view name;
    std::string_view value;
    char quote = '"';
};

struct sXmlTag {
    explicit sXmlTag(std::size_t capacity) : attributes(capacity) {}

    int type = 0;
    std::string_view name;
    std::size_t count = 0;  // attributes found, at most the capacity
    std::vector<sXmlAttribute> attributes;
};

// Every element of a list passes through the reader, so the steps it takes for the common
// elements are inline here and only the rarer ones are out of line.

inline XmlStep CXmlBuffer::Next(std::string_view& element)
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

// The text up to the next '<', trimmed; false while no '<' is held. The white space before
// the text is used up either way. Between the tags of a list there is mostly nothing but a
// line break, so the '<' is searched for only past the first character of a text.
inline bool CXmlBuffer::TakeText(std::string_view& text)
{
    const char* const begin = m_Buffer.get();
    const char* const held = begin + m_Held;
    const char* start = begin + m_Position;
    while (start < held && xml_chars::IsSpace(*start))
        ++start;
    m_Position = static_cast<std::size_t>(start - begin);
    if (start == held)
        return false;
    const char* const open =
        *start == '<' ? start
                      : static_cast<const char*>(std::memchr(start + 1, '<', static_cast<std::size_t>(held - start - 1)));
    if (open == nullptr)
        return false;
    const char* end = open;
    while (end > start && xml_chars::IsSpace(end[-1]))
        --end;
    m_Position = static_cast<std::size_t>(open - begin);
    m_NextIsTag = true;
    text = std::string_view(start, static_cast<std::size_t>(end - start));
    return true;
}

// The tag from '<' through '>', a comment through "-->"; false while its end is not held.
inline bool CXmlBuffer::TakeTag(std::string_view& tag)
{
    const char* const start = m_Buffer.get() + m_Position;
    const std::size_t held = m_Held - m_Position;
    if (held >= 4 && start[1] == '!' && start[2] == '-' && start[3] == '-')
        return TakeComment(tag);
    const void* const close = std::memchr(start, '>', held);
    if (close == nullptr)
        return false;
    return Hand(static_cast<std::size_t>(static_cast<const char*>(close) - start) + 1, tag);
}

inline bool CXmlBuffer::Hand(std::size_t length, std::string_view& tag)
{
    tag = std::string_view(m_Buffer.get() + m_Position, length);
    m_Position += length;
    m_NextIsTag = false;
    m_SawTag = true;
    return true;
}

// The tags a list is made of, "<name>" and "</name>", in one pass; false for any other
// element, which then takes the full parse.
inline bool XmlParsePlainTag(std::string_view element, sXmlTag& tag)
{
    const std::size_t size = element.size();
    if (size < 3 || element[size - 1] != '>')
        return false;
    const bool closing = element[1] == '/';
    const char* const first = element.data() + (closing ? 2 : 1);
    const char* const last = element.data() + size - 1;
    if (first == last || !xml_chars::IsNameStart(*first))
        return false;
    // The closing '>' is no name character, so it ends the walk.
    const char* c = first + 1;
    while (xml_chars::IsNameCharacter(*c))
        ++c;
    if (c != last)
        return false;
    tag.type = closing ? XML_CLOSE_TAG : XML_OPEN_TAG;
    tag.name = std::string_view(first, static_cast<std::size_t>(last - first));
    return true;
}

// The markup that is not a plain tag: declarations, instructions, comments, attributes.
bool XmlParseMarkup(std::string_view element, sXmlTag& tag);

// Fills the tag from an element; false for an element that is not well formed, which
// includes a tag with more attributes than the tag has room for.
inline bool XmlParseElement(std::string_view element, sXmlTag& tag)
{
    tag.count = 0;
    if (!element.starts_with('<')) {
        tag.type = XML_TEXT;
        tag.name = element;
        return true;
    }
    return XmlParsePlainTag(element, tag) || XmlParseMarkup(element, tag);
}
