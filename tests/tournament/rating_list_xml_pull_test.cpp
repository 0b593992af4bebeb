/*
 * Checks the two layers of the XML reading: XmlParseElement, which takes one element apart into
 * type, name and attributes, and CXmlBuffer, which cuts a file into such elements. The buffer
 * tests run through Elements, which collects the pieces until Next reports something other than an
 * element. That last step tells a clean end from a file that is cut off, has no markup or holds an
 * element too long for the buffer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "tournament/rating_lists/rating_list_file.h"
#include "tournament/rating_lists/xml/rating_list_xml_pull.h"

namespace {

// For a malformed element the fields after wellFormed are not looked at, so their values in the
// table mean nothing.
struct sParseCase {
    const char* element;
    bool wellFormed;
    int type;
    const char* name;
    std::size_t attributes;
};

TEST(XmlParseElementTest, KnowsEveryElementTypeAndRefusesMalformedTags)
{
    const sParseCase cases[] = {
        {"Carlsen, Magnus", true, XML_TEXT, "Carlsen, Magnus", 0},
        {"<player>", true, XML_OPEN_TAG, "player", 0},
        {"< player >", true, XML_OPEN_TAG, "player", 0},
        {"<a:b-c.d_e1 x='1' y=\"2\">", true, XML_OPEN_TAG, "a:b-c.d_e1", 2},
        {"<title/>", true, XML_EMPTY_TAG, "title", 0},
        {"<title x=\"1\" />", true, XML_EMPTY_TAG, "title", 1},
        {"</player>", true, XML_CLOSE_TAG, "player", 0},
        {"</player >", true, XML_CLOSE_TAG, "player", 0},
        {"<!DOCTYPE list>", true, XML_DECLARATION, "DOCTYPE list", 0},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", true, XML_PROCESSING_INSTRUCTION, "xml", 2},
        {"<!-- a > b -->", true, XML_COMMENT, " a > b ", 0},
        {"<!---->", true, XML_COMMENT, "", 0},
        {"<input checked>", true, XML_OPEN_TAG, "input", 1},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", false, 0, "", 0},
        {"<a x=\"1\" y=\"2\" z=\"3\">", false, 0, "", 0},
        {"<a x=1>", false, 0, "", 0},
        {"<a x=\"1>", false, 0, "", 0},
        {"<1a>", false, 0, "", 0},
        {"<>", false, 0, "", 0},
        {"</>", false, 0, "", 0},
        {"</a b>", false, 0, "", 0},
        {"<?xml?", false, 0, "", 0},
        {"<!-- open", false, 0, "", 0},
        {"<a", false, 0, "", 0},
        {"<", false, 0, "", 0},
    };
    for (const sParseCase& c : cases) {
        // The tag has room for two attributes, so an element with three is refused while the same
        // form with two is accepted. A new tag for each case keeps results of the previous one
        // out.
        sXmlTag tag(2);
        ASSERT_EQ(c.wellFormed, XmlParseElement(c.element, tag)) << c.element;
        if (!c.wellFormed)
            continue;
        EXPECT_EQ(c.type, tag.type) << c.element;
        EXPECT_EQ(c.name, tag.name) << c.element;
        EXPECT_EQ(c.attributes, tag.count) << c.element;
    }
}

TEST(XmlParseElementTest, AttributesKeepTheirValueAndQuote)
{
    sXmlTag tag(2);
    // The quote that did not open the value is an ordinary character inside it. Blanks around the
    // equals sign are allowed.
    ASSERT_TRUE(XmlParseElement("<a one = 'it\"s' two=\"x'y\">", tag));
    EXPECT_EQ("one", tag.attributes[0].name);
    EXPECT_EQ("it\"s", tag.attributes[0].value);
    EXPECT_EQ('\'', tag.attributes[0].quote);
    EXPECT_EQ("x'y", tag.attributes[1].value);
    EXPECT_EQ('"', tag.attributes[1].quote);
}

// Every element of a file, read through a buffer of the given size.
std::vector<std::string> Elements(const std::string& content, std::size_t bufferSize, XmlStep& last)
{
    const CScratchFolder folder;
    const CRatingListFile file(folder.Write("list.xml", content).string());
    CXmlBuffer buffer(file, bufferSize);
    std::vector<std::string> elements;
    std::string_view element;
    // A string_view does not own its text, and the buffer is refilled along the way, so each
    // element is copied before Next is called again. The step that ended the loop is handed to the
    // caller.
    while ((last = buffer.Next(element)) == XmlStep::Element)
        elements.emplace_back(element);
    return elements;
}

TEST(XmlBufferTest, ElementsAlternateAcrossRefillsOfASmallBuffer)
{
    // The byte order mark and the blanks between tags yield no elements. Text loses the blanks at
    // its ends but keeps the tab inside, and a comment stays in one piece although it contains a
    // tag.
    const std::string content = "\xEF\xBB\xBF<list>\n  <player> <name>  Giri,\tAnish \n</name></player>"
                                "<!-- a <b> c -->\n</list>\n\n";
    const std::vector<std::string> expected{"<list>", "<player>", "<name>", "Giri,\tAnish", "</name>",
                                            "</player>", "<!-- a <b> c -->", "</list>"};
    // The longest element, the comment, has 16 characters, so a buffer of 17 just holds it and has
    // to be refilled often. The largest buffer takes in the whole file at once.
    for (const std::size_t size : {std::size_t{17}, std::size_t{64}, std::size_t{1 << 16}}) {
        XmlStep last = XmlStep::Element;
        EXPECT_EQ(expected, Elements(content, size, last)) << size;
        EXPECT_EQ(XmlStep::End, last) << size;
    }
}

TEST(XmlBufferTest, AWalkThatCannotEndCleanlySaysWhy)
{
    // Read through a buffer of 32 bytes: the last element has 49 characters and can never fit,
    // which is TooLong and not Truncated. The comment is Truncated because a blank separates its
    // dashes from the closing bracket.
    const struct {
        const char* content;
        XmlStep step;
    } cases[] = {
        {"", XmlStep::NoMarkup},
        {"  \n ", XmlStep::NoMarkup},
        {"ID Number Name Fed\n", XmlStep::NoMarkup},
        {"<list><player", XmlStep::Truncated},
        {"<list>text without end", XmlStep::Truncated},
        {"<list><!-- comment -- >", XmlStep::Truncated},
        {"<list><an-element-that-is-longer-than-the-whole-buffer>", XmlStep::TooLong},
    };
    for (const auto& c : cases) {
        XmlStep last = XmlStep::Element;
        Elements(c.content, 32, last);
        EXPECT_EQ(c.step, last) << c.content;
    }
}

}  // namespace
