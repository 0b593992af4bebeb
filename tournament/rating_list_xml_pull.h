#pragma once
// A small pull reader of XML: it hands out one element at a time (a text between tags or a
// tag) out of a fixed buffer that it refills from the file, and parses a tag into its name
// and attributes. Enough for the FIDE rating list; it validates nothing beyond the tags.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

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

// Fills the tag from an element; false for an element that is not well formed, which
// includes a tag with more attributes than the tag has room for.
bool XmlParseElement(std::string_view element, sXmlTag& tag);
