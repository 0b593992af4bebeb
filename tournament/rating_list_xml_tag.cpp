/*
 * Turns one element, a text or a tag, into an sXmlTag whose name and attribute values are views
 * into the element, so they last only as long as its bytes do. XmlParseElement settles texts
 * first, then tries the quick path for plain tags, and walks what is left with a cursor, branching
 * on the first character after '<'. Attributes are collected in between, and a final look at the
 * rest of the element decides whether the tag was well formed.
 */
#include "tournament/rating_list_xml_pull.h"

#include "tournament/rating_list_xml_chars.h"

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
    // Not bounded: callers skip only characters they have already seen, which keeps the position
    // within the element. The substr calls here would throw std::out_of_range beyond its end.
    void Skip(std::size_t count = 1) { m_Position += count; }
    void SkipSpace()
    {
        while (IsSpace(Peek()))
            ++m_Position;
    }
    // Empty, with the cursor unmoved, when no name starts here.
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
    // A full tag also leaves with true. With room for two attributes, a third stays unread and the
    // caller's check of the tag's end then fails.
    while (tag.count < tag.attributes.size()) {
        cursor.SkipSpace();
        const std::string_view name = cursor.Name();
        if (name.empty())
            return true;
        sXmlAttribute& attribute = tag.attributes[tag.count++];
        // The slots are reused from tag to tag, so value and quote are reset before the early
        // returns below.
        attribute = sXmlAttribute{name, {}, '"'};
        cursor.SkipSpace();
        // The name stays counted, with an empty value.
        if (cursor.Peek() != '=')
            return true;
        cursor.Skip();
        cursor.SkipSpace();
        const char quote = cursor.Peek();
        if (quote != '"' && quote != '\'')
            return false;
        cursor.Skip();
        const std::string_view rest = cursor.Text().substr(cursor.Position());
        // Only the quote that opened the value closes it, so "it's" in double quotes keeps its
        // apostrophe.
        const std::size_t close = rest.find(quote);
        if (close == std::string_view::npos)
            return false;
        attribute.value = rest.substr(0, close);
        attribute.quote = quote;
        cursor.Skip(close + 1);
    }
    return true;
}

// The tags a list is made of, "<name>" and "</name>", in one pass; false for any other
// element, which then takes the full parse.
bool ParsePlainTag(std::string_view element, sXmlTag& tag)
{
    const std::size_t size = element.size();
    // The shortest plain tag is "<a>"; the caller has already seen the '<'.
    if (size < 3 || element[size - 1] != '>')
        return false;
    const bool closing = element[1] == '/';
    const char* const first = element.data() + (closing ? 2 : 1);
    const char* const last = element.data() + size - 1;
    // "</>" has size 3 and puts both pointers at offset 2: no name. The tag is written only on
    // success.
    if (first == last || !IsNameStart(*first))
        return false;
    for (const char* c = first + 1; c != last; ++c)
        if (!IsNameCharacter(*c))
            return false;
    tag.type = closing ? XML_CLOSE_TAG : XML_OPEN_TAG;
    tag.name = std::string_view(first, static_cast<std::size_t>(last - first));
    return true;
}

}  // namespace

bool XmlParseElement(std::string_view element, sXmlTag& tag)
{
    // Texts, plain tags, comments and closing tags never reach ParseAttributes, so a reused tag
    // would otherwise keep its previous count.
    tag.count = 0;
    tag.name = {};
    if (!element.starts_with('<')) {
        tag.type = XML_TEXT;
        tag.name = element;
        return true;
    }
    if (ParsePlainTag(element, tag))
        return true;
    CElementCursor cursor(element);
    cursor.Skip();
    cursor.SkipSpace();
    switch (cursor.Peek()) {
    case '!': {
        const std::string_view rest = element.substr(cursor.Position() + 1);
        if (rest.starts_with("--")) {
            // The search starts behind the opening dashes so that they cannot serve as the end
            // too. For "<!--a-->" the rest is "--a-->", the end is found at 3 and the name is "a".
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
        // The type is set before the end is checked, so the tag's content counts only when true is
        // returned.
        tag.type = XML_EMPTY_TAG;
        return cursor.EndsWith("/>");
    }
}
