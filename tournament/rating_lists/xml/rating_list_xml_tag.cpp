/*
 * Parses the markup that the plain-tag pass declines, such as comments, declarations, processing
 * instructions and tags with attributes. XmlParseMarkup picks the form by the first character
 * after '<' that is not white space, then moves one CElementCursor through the element from left
 * to right. Names and values are views into the element, so they last only as long as its bytes
 * do. After a false return the tag may be partly filled, so its contents mean nothing.
 */
#include "tournament/rating_lists/xml/rating_list_xml_pull.h"

#include "tournament/rating_lists/xml/rating_list_xml_chars.h"

namespace {

using xml_chars::IsNameCharacter;
using xml_chars::IsNameStart;
using xml_chars::IsSpace;

// Walks an element from left to right; every look past its end sees NUL.
class CElementCursor {
public:
    explicit CElementCursor(std::string_view element) : m_Element(element) {}

    char Peek(std::size_t ahead = 0) const
    {
        return m_Position + ahead < m_Element.size() ? m_Element[m_Position + ahead] : '\0';
    }
    void Skip(std::size_t count = 1) { m_Position += count; }
    void SkipSpace()
    {
        while (IsSpace(Peek()))
            ++m_Position;
    }
    // Gives an empty view and stays put when the next character cannot start a name; the callers
    // test for that.
    std::string_view Name()
    {
        const std::size_t start = m_Position;
        if (IsNameStart(Peek()))
            while (IsNameCharacter(Peek()))
                ++m_Position;
        return m_Element.substr(start, m_Position - start);
    }
    // The rest of the element ends here exactly.
    bool EndsWith(std::string_view end) const { return m_Element.substr(m_Position) == end; }
    std::size_t Position() const { return m_Position; }
    std::string_view Text() const { return m_Element; }

private:
    std::string_view m_Element;
    std::size_t m_Position = 0;
};

// Attributes up to the tag's capacity; a name without '=' ends them. False for a value that
// lacks a quote at either end.
bool ParseAttributes(CElementCursor& cursor, sXmlTag& tag)
{
    tag.count = 0;
    while (tag.count < tag.attributes.size()) {
        cursor.SkipSpace();
        const std::string_view name = cursor.Name();
        if (name.empty())
            return true;
        sXmlAttribute& attribute = tag.attributes[tag.count++];
        // Overwrites the whole entry, so a tag used before leaves no old value behind a name
        // without '='.
        attribute = sXmlAttribute{name, {}, '"'};
        cursor.SkipSpace();
        if (cursor.Peek() != '=')
            return true;
        cursor.Skip();
        cursor.SkipSpace();
        const char quote = cursor.Peek();
        if (quote != '"' && quote != '\'')
            return false;
        cursor.Skip();
        const std::string_view rest = cursor.Text().substr(cursor.Position());
        // The value ends at the same quote that opened it, so "it's" in double quotes keeps its
        // apostrophe. The text between is taken as it stands, entities included.
        const std::size_t close = rest.find(quote);
        if (close == std::string_view::npos)
            return false;
        attribute.value = rest.substr(0, close);
        attribute.quote = quote;
        cursor.Skip(close + 1);
    }
    // The capacity is used up. A further attribute stays unread, so the caller's check for the
    // tag's end fails and the element is refused.
    return true;
}

}  // namespace

bool XmlParseMarkup(std::string_view element, sXmlTag& tag)
{
    tag.count = 0;
    tag.name = {};
    CElementCursor cursor(element);
    cursor.Skip();
    cursor.SkipSpace();
    switch (cursor.Peek()) {
    case '!': {
        const std::string_view rest = element.substr(cursor.Position() + 1);
        if (rest.starts_with("--")) {
            // The search starts behind the opening dashes so that they cannot also close the
            // comment. For "<!--a-->" the rest is "--a-->", the end is found at 3 and the name
            // becomes "a".
            const std::size_t end = rest.find("-->", 2);
            if (end == std::string_view::npos)
                return false;
            tag.type = XML_COMMENT;
            tag.name = rest.substr(2, end - 2);
            return true;
        }
        tag.type = XML_DECLARATION;
        tag.name = rest.substr(0, rest.size() - (rest.ends_with('>') ? 1 : 0));
        return true;
    }
    case '/':
        cursor.Skip();
        tag.type = XML_CLOSE_TAG;
        tag.name = cursor.Name();
        cursor.SkipSpace();
        // White space may stand before '>' but not after '/': "</a >" passes, while "</ a>" yields
        // no name and fails.
        return !tag.name.empty() && cursor.EndsWith(">");
    case '?':
        cursor.Skip();
        tag.type = XML_PROCESSING_INSTRUCTION;
        tag.name = cursor.Name();
        if (tag.name.empty() || !ParseAttributes(cursor, tag))
            return false;
        cursor.SkipSpace();
        return cursor.EndsWith("?>");
    default:
        tag.name = cursor.Name();
        if (tag.name.empty() || !ParseAttributes(cursor, tag))
            return false;
        cursor.SkipSpace();
        if (cursor.EndsWith(">")) {
            tag.type = XML_OPEN_TAG;
            return true;
        }
        tag.type = XML_EMPTY_TAG;
        return cursor.EndsWith("/>");
    }
}
