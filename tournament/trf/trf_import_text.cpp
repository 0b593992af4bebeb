/*
 * Converts the file to the one-byte text the column reader needs and builds refusal messages,
 * worded for the console or the desktop program.
 */
#include "tournament/trf/trf_import_text.h"

#include "platform/format.h"
#include "platform/messages.h"
#include "platform/text.h"
#include "tournament/codes.h"

namespace {

constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

}  // namespace

std::string TrfTextAsCp1252(std::string_view text)
{
    const bool byteOrderMark = text.starts_with(UTF8_BYTE_ORDER_MARK);
    if (byteOrderMark)
        text.remove_prefix(UTF8_BYTE_ORDER_MARK.size());
    // Plain ASCII and text that is not UTF-8 pass through unchanged. A UTF-8 é takes two bytes and
    // would push the later columns one place to the right; after conversion it takes one. With a
    // byte-order mark the check for well-formed UTF-8 is skipped.
    if (platform::HasByteAbove7F(text) && (byteOrderMark || platform::IsWellFormedUtf8(text)))
        return platform::Utf8ToCp1252(text);
    return std::string(text);
}

std::string TooManyPlayersText()
{
    const std::string text = "Can't import TRF with more than " + std::to_string(MAX_PLAYERS) + " players";
    return platform::IsConsoleMode() ? text + "." : text;
}

std::string BadScoreText(int place, const char* name)
{
    if (platform::IsConsoleMode())
        return std::string("Error: bad score in result for ") + name;
    return platform::FormatText("Error: bad score in result for player %d (%s)", place, name);
}

std::string ColorForByeText()
{
    return platform::IsConsoleMode() ? "Error: color found for a non played game."
                                     : "Error: color found for a non-played game.";
}

std::string TrfRefusalText(const std::string& text, const sTrfPlace& place)
{
    std::string where = platform::FormatText("line %d", place.line);
    if (place.startRank > 0)
        where += platform::FormatText(", player %d (%s)", place.startRank, place.name.c_str());
    if (place.round > 0)
        where += platform::FormatText(", round %d", place.round);
    // The place starts with the word "line" in each case, so the desktop form only has to raise
    // its first letter.
    if (platform::IsConsoleMode())
        return text + " [" + where + "]";
    where[0] = 'L';
    return text + "\n" + where + ".";
}
