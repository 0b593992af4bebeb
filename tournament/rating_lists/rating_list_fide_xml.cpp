/*
 * Reads a FIDE XML list by pulling one element at a time from a large buffer and feeding a small
 * state machine. A player open tag starts a record, a field tag inside it picks where the next
 * text goes, and the player close tag turns the record into an entry. One record object serves the
 * whole file. Text is converted from UTF-8 only after a byte order mark or an XML declaration has
 * said so. A stop other than a clean end throws, so a partly read list is never returned.
 */
#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "platform/path_text.h"
#include "platform/text.h"
#include "tournament/rating_lists/rating_list_exception.h"
#include "tournament/rating_lists/rating_list_file.h"
#include "tournament/rating_lists/rating_list_fold.h"
#include "tournament/rating_lists/rating_list_readers.h"
#include "tournament/rating_lists/xml/rating_list_xml_pull.h"

namespace {

// The TooLong message in StepFailure states this size as 10 MB, so the two have to change
// together.
constexpr std::size_t kBufferSize = 10 * 1024 * 1024;
constexpr std::size_t kTagCapacity = 2;
constexpr std::string_view kParseError = "Parse error in XML list";

struct sXmlField {
    std::string_view element;
    int column;
    std::size_t kept;  // characters kept of the element's text
};

// Any type other than rapid or blitz gets the standard element, so a caller that passes another
// type still reads "rating".
std::string_view RatingElement(RatingListType type)
{
    if (type == RLT_FIDE_XML_RAPID)
        return "rapid_rating";
    return type == RLT_FIDE_XML_BLITZ ? "blitz_rating" : "rating";
}

// The rating element is passed in because it depends on the list type: in a standard read
// "rapid_rating" matches nothing and its text is dropped. For the rating the returned element view
// borrows the caller's name, so only column and kept may be used once that tag is gone.
std::optional<sXmlField> FieldOfElement(std::string_view name, std::string_view ratingElement)
{
    static constexpr std::array<sXmlField, 7> kFields{{{"fideid", RLC_ID, 14},
                                                       {"name", RLC_NAME, 254},
                                                       {"country", RLC_FEDERATION, 9},
                                                       {"birthday", RLC_BIRTHDAY, 4},
                                                       {"title", RLC_TITLE, 4},
                                                       {"flag", RLC_FLAGS, 4},
                                                       {"sex", RLC_SEX, 4}}};
    if (name == ratingElement)
        return sXmlField{name, RLC_RATING, 6};
    for (const sXmlField& field : kFields)
        if (field.element == name)
            return field;
    return std::nullopt;
}

// The five entities XML predefines; any other '&' stays as it is.
void AppendDecoded(std::string_view text, std::string& decoded)
{
    static constexpr std::array<std::pair<std::string_view, char>, 5> kEntities{
        {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        // Without a '&' the position is npos, and substr then takes the whole rest before the loop
        // ends.
        decoded += text.substr(0, amp);
        if (amp == std::string_view::npos)
            break;
        text.remove_prefix(amp);
        bool known = false;
        // Decoded output is not scanned again, so each entity is decoded once: "A&amp;lt;B"
        // becomes "A&lt;B", not "A<B".
        for (const auto& [entity, character] : kEntities) {
            if (text.starts_with(entity)) {
                decoded += character;
                text.remove_prefix(entity.size());
                known = true;
                break;
            }
        }
        // Removing the lone '&' is what moves the loop forward; without it the same position would
        // be found forever.
        if (!known) {
            decoded += '&';
            text.remove_prefix(1);
        }
    }
}

bool DeclaresUtf8(const sXmlTag& tag)
{
    if (tag.type != XML_PROCESSING_INSTRUCTION || tag.name != "xml")
        return false;
    for (std::size_t i = 0; i < tag.count; ++i)
        if (tag.attributes[i].name == "encoding" &&
            (EqualsFolded(tag.attributes[i].value, "utf-8") || EqualsFolded(tag.attributes[i].value, "utf8")))
            return true;
    return false;
}

// Into a string whose room is reused from player to player. Entities decode to plain ASCII
// and ASCII is its own UTF-8, so most texts are copied as they are.
void StoreFieldText(std::string_view text, std::size_t kept, bool utf8, std::string& field)
{
    field.clear();
    const bool entities = text.find('&') != std::string_view::npos;
    const bool convert = utf8 && platform::HasByteAbove7F(text);
    if (!entities && !convert) {
        // Nothing changes length here, so the limit can be applied before copying.
        field.append(text.substr(0, kept));
        return;
    }
    if (entities)
        AppendDecoded(text, field);
    else
        field.append(text);
    if (convert)
        field = platform::Utf8ToCp1252(field);
    // The cut comes last because the limit counts finished characters. With 4 kept, "AB&amp;" cut
    // first would leave "AB&a", while decoding first gives "AB&". The min keeps resize from
    // lengthening a shorter text with zero bytes.
    field.resize(std::min(field.size(), kept));
}

// Why the walk over the elements stopped before a clean end.
std::string StepFailure(XmlStep step, const std::string& path)
{
    switch (step) {
    case XmlStep::ReadError:
        return "Cannot read file " + platform::PathText(path);
    case XmlStep::TooLong:
        return std::string(kParseError) + ": an element is longer than 10 MB";
    case XmlStep::NoMarkup:
        return std::string(kParseError) + ": the file holds no XML";
    default:
        return std::string(kParseError) + ": the file ends inside an element";
    }
}

// The fields of one player element while it is read.
class CPlayerRecord {
public:
    // Only the presence bits are cleared. The strings still hold the previous player's text, so a
    // field may be read only after IsPresent confirms its column.
    void Start()
    {
        m_Present = 0;
        m_Selected.reset();
    }
    void Select(const sXmlField& field) { m_Selected = field; }
    void Unselect() { m_Selected.reset(); }
    void SetText(std::string_view text, bool utf8)
    {
        // Text outside a known field, such as the line breaks between elements, has no selection
        // and is dropped. A second text for the same field replaces the first.
        if (!m_Selected)
            return;
        StoreFieldText(text, m_Selected->kept, utf8, m_Fields[m_Selected->column]);
        m_Present |= 1U << m_Selected->column;
    }
    // Kept when it has a name; a missing id or federation stays absent, other texts empty.
    void AppendTo(std::vector<sRatinglistEntry>& entries) const
    {
        if (!IsPresent(RLC_NAME) || m_Fields[RLC_NAME].empty())
            return;
        RatingListFields fields;
        for (int column = 0; column < RATING_LIST_COLUMNS; ++column) {
            if (IsPresent(column))
                fields[column] = m_Fields[column];
            else if (column != RLC_ID && column != RLC_FEDERATION)
                fields[column] = std::string_view();
        }
        entries.emplace_back(fields);
    }

private:
    bool IsPresent(int column) const { return (m_Present & (1U << column)) != 0; }

    std::array<std::string, RATING_LIST_COLUMNS> m_Fields;
    // One bit per column, so RATING_LIST_COLUMNS must not exceed the number of bits in an
    // unsigned.
    unsigned m_Present = 0;
    std::optional<sXmlField> m_Selected;
};

}  // namespace

sRatingListRead ReadFideXml(RatingListType type, const std::string& path)
{
    const CRatingListFile file(path);
    // The optional lets construction sit inside the try block while the object lives on for the
    // loop. Only an allocation failure is reworded; other exceptions pass through.
    std::optional<CXmlBuffer> buffer;
    try {
        buffer.emplace(file, kBufferSize);
    } catch (const std::bad_alloc&) {
        throw CVexilException("Cannot init hpxbuffer");
    }
    std::optional<sXmlTag> tag;
    try {
        tag.emplace(kTagCapacity);
    } catch (const std::bad_alloc&) {
        throw CVexilException("Cannot init hpxtagbuffer");
    }

    sRatingListRead read;
    read.type = type;
    const std::string_view ratingElement = RatingElement(type);
    bool declaredUtf8 = false;
    bool inRecord = false;
    CPlayerRecord record;
    for (;;) {
        std::string_view element;
        const XmlStep step = buffer->Next(element);
        if (step == XmlStep::End)
            break;
        if (step != XmlStep::Element)
            throw CVexilException(StepFailure(step, path));
        if (!XmlParseElement(element, *tag))
            throw CVexilException(std::string(kParseError));
        // Once set this stays set, and it runs before the record test because the declaration
        // stands ahead of the first player.
        declaredUtf8 = declaredUtf8 || DeclaresUtf8(*tag);
        if (!inRecord) {
            if (tag->type == XML_OPEN_TAG && tag->name == "player") {
                inRecord = true;
                record.Start();
            }
            continue;
        }
        if (tag->type == XML_OPEN_TAG) {
            if (const std::optional<sXmlField> field = FieldOfElement(tag->name, ratingElement))
                record.Select(*field);
        } else if (tag->type == XML_TEXT) {
            // For a text element the parser hands over the character data in the tag's name.
            record.SetText(tag->name, declaredUtf8 || buffer->HadByteOrderMark());
        } else if (tag->type == XML_CLOSE_TAG) {
            if (tag->name == "player") {
                inRecord = false;
                record.AppendTo(read.entries);
            } else {
                // Without this, white space after "</name>" would still go to the name and
                // overwrite it.
                record.Unselect();
            }
        }
    }
    // A file cut between two elements ends cleanly for the buffer, so only this flag shows that a
    // player was left open.
    if (inRecord)
        throw CVexilException(std::string(kParseError) + ": the file ends inside a player record");
    read.result = 1;
    return read;
}
