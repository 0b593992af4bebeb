/*
 * Keeps a label for each caption and fills in the arguments of those that take one. The
 * constructor copies the built-in texts, so captions are usable before Load, and Load then
 * replaces the ones a language section provides. One parser, Conversions, serves both sides:
 * SameConversions uses it to vet a loaded text, and FormatCaption uses it to find the places to
 * fill. Captions never reach printf whole; only a single parsed "d" conversion does.
 */
#include "reports/web/web_captions.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "platform/profile.h"

namespace {

struct sCaptionDefault {
    // Decides the slot in m_Labels, so the order of the table has no effect.
    WebCaption caption;
    // Keys may repeat: FederationShort and FederationLong both read "Federation", so a value in
    // the file replaces "Fed." and "Federation" alike.
    const char* key;
    // May contain HTML such as "<br>", so a caption is not plain text.
    const char* text;
};

// Every caption needs an entry. A missing one would leave null pointers at the end of the array,
// which the constructor cannot turn into string views.
constexpr sCaptionDefault kDefaults[WEB_CAPTION_COUNT] = {
    {WebCaption::FederationShort, "Federation", "Fed."},
    {WebCaption::Name, "Name", "Name"},
    {WebCaption::Rating, "Rating", "Rating"},
    {WebCaption::RankingAfterRound, "RankingAfterRound", "Ranking after round %d"},
    {WebCaption::PairingsRound, "PairingsRound", "Pairings round %d"},
    {WebCaption::LocaleDate, "LocaleDate", "English"},
    {WebCaption::RoundDate, "RoundDate", "%A, %d %B %Y"},
    {WebCaption::White, "White", "White"},
    {WebCaption::Black, "Black", "Black"},
    {WebCaption::Result, "Result", "Result"},
    {WebCaption::DidNotPlay, "DidNotPlay", "Did not play"},
    {WebCaption::Score, "Score", "Score"},
    {WebCaption::PScore, "PScore", "Score<br>player"},
    {WebCaption::OScore, "OScore", "Score<br>opponent"},
    {WebCaption::Table, "Table", "Table"},
    {WebCaption::Rank, "Rank", "Rank"},
    {WebCaption::PairingNumber, "PairingNumber", "Pairing number"},
    {WebCaption::ID, "ID", "ID"},
    {WebCaption::BYear, "BYear", "BYear"},
    {WebCaption::Flags, "Flags", "Flags"},
    {WebCaption::Rnd, "Rnd", "Rnd"},
    {WebCaption::Pno, "Pno", "Pno"},
    {WebCaption::W_We, "W_We", "W-We"},
    {WebCaption::W_WeGame, "W_WeGame", "W-We<br>per game"},
    {WebCaption::W_WeTotal, "W_WeTotal", "W-We<br>total"},
    {WebCaption::BH, "BH", "BH"},
    {WebCaption::SB, "SB", "SB"},
    {WebCaption::PS, "PS", "PS"},
    {WebCaption::RatHiLo, "Rat-HiLo", "Rat-HiLo"},
    {WebCaption::ColBal, "Col.Bal.", "Col.Bal."},
    {WebCaption::TprMixed, "TPR Mixed", "TPR Mixed"},
    {WebCaption::BhHiLo, "BH-HiLo", "BH-HiLo"},
    {WebCaption::Mutual, "Mutual", "Mutual"},
    {WebCaption::TPR, "TPR", "TPR"},
    {WebCaption::Color, "Color", "Color"},
    {WebCaption::Float, "Float", "Float"},
    {WebCaption::FederationLong, "Federation", "Federation"},
    {WebCaption::Rankings, "Rankings", "Rankings"},
    {WebCaption::Pairings, "Pairings", "Pairings"},
    {WebCaption::lGender, "lGender", "Gender"},
    {WebCaption::sGender, "sGender", "M/F/X"},
    {WebCaption::sMale, "sMale", "M"},
    {WebCaption::sFemale, "sFemale", "F"},
    {WebCaption::sNonBinary, "sNonBinary", "X"},
    {WebCaption::Females, "Females", "Females"},
    {WebCaption::CrossTable, "CrossTable", "Cross table"},
    {WebCaption::CrossTableAfterRound, "CrossTableAfterRound", "Cross table after round %d"},
    {WebCaption::ListByFlag, "ListByFlag", "List by flag"},
    {WebCaption::ListByFederation, "ListByFederation", "List by federation"},
    {WebCaption::PlayersByFlag, "PlayersByFlag", "Players by flag %c"},
    {WebCaption::PlayersByFed, "PlayersByFed", "Players by fed %s"},
    {WebCaption::Final, "Final", "Final"},
    {WebCaption::Players, "Players", "Players"},
    {WebCaption::GamesPGN, "GamesPGN", "Games (PGN)"},
    {WebCaption::LossByDefault, "LossByDefault", "Loss by default"},
    {WebCaption::DrawByDefault, "DrawByDefault", "Draw by default"},
    {WebCaption::WinByDefault, "WinByDefault", "Win by default"},
    {WebCaption::ByeScore, "ByeScore", "Bye"},
    {WebCaption::Absent, "Absent", "Absent"},
    {WebCaption::Total, "Total", "Total"},
    {WebCaption::PABScore, "PABScore", "Pair.Alloc.Bye"},
};

// One printf conversion: its text from "%" to the letter, and the letter.
struct sConversion {
    // Offsets into the caption, with end one past the letter: "Pairings round %d" gives start 15
    // and end 17.
    std::size_t start = 0;
    std::size_t end = 0;
    char letter = 0;
};

// The conversions of a text in order ("%%" aside); nullopt when one is not a plain
// "d", "s" or "c" with flags, width and precision given as digits.
std::optional<std::vector<sConversion>> Conversions(std::string_view text)
{
    std::vector<sConversion> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        // Steps over both signs; otherwise the second "%" would be read as the start of a
        // conversion.
        if (i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < text.size() && std::string_view("-+ 0#").find(text[j]) != std::string_view::npos)
            ++j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j;
        if (j < text.size() && text[j] == '.') {
            ++j;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9')
                ++j;
        }
        // Refuses a "%" that ends the text, length modifiers as in "%ld", and "*", which would
        // take an extra argument. The letter may stand at most 8 places after the "%"; in "%3.3d"
        // it stands 4 after.
        if (j >= text.size() || std::string_view("dsc").find(text[j]) == std::string_view::npos || j - i > 8)
            return std::nullopt;
        found.push_back({i, j + 1, text[j]});
        i = j;
    }
    return found;
}

// The caption with each conversion replaced by what the callback gives for it.
template <typename Replace>
std::string FormatCaption(std::string_view caption, Replace replace)
{
    // When the caption has a conversion that is not supported, this is nullopt and no conversion
    // is replaced: the text is copied as it stands, apart from "%%".
    const auto conversions = Conversions(caption);
    std::string out;
    std::size_t next = 0;
    std::size_t position = 0;
    while (position < caption.size()) {
        // The conversions are in ascending order, so comparing with the next one is enough.
        if (conversions && next < conversions->size() && (*conversions)[next].start == position) {
            const sConversion& conversion = (*conversions)[next++];
            out += replace(caption.substr(conversion.start, conversion.end - conversion.start), conversion.letter);
            position = conversion.end;
        } else if (caption[position] == '%' && position + 1 < caption.size() && caption[position + 1] == '%') {
            out += '%';
            position += 2;
        } else {
            out += caption[position++];
        }
    }
    return out;
}

// The captions that are formatted with printf conversions; the others are shown as they
// are, and the round-date pattern goes to strftime, which takes any pattern.
bool IsFormat(const sWebLabel& label)
{
    // A new caption that takes an argument needs its key here, or Load accepts whatever
    // conversions the file has. "Players" is listed although its built-in text has none, so a file
    // text such as "Players %d" is rejected.
    for (const char* key : {"RankingAfterRound", "PairingsRound", "CrossTableAfterRound", "PlayersByFlag",
                            "PlayersByFed", "Players"})
        if (label.key == key)
            return true;
    return false;
}

}  // namespace

CWebCaptions::CWebCaptions()
{
    for (const sCaptionDefault& entry : kDefaults)
        LoadLabel(entry.caption, entry.key, entry.text);
}

void CWebCaptions::LoadLabel(WebCaption caption, std::string_view key, std::string_view defaultText)
{
    sWebLabel& label = m_Labels[Slot(caption)];
    label.key = key;
    label.defaultText = defaultText;
    label.text = defaultText;
}

// Each label goes back to its built-in text first, so loading a second language leaves nothing
// behind from the previous one.
void CWebCaptions::Load(const std::filesystem::path& captionFile, std::string_view language)
{
    const platform::CProfile file = platform::CProfile::Load(captionFile);
    for (sWebLabel& label : m_Labels) {
        label.text = label.defaultText;
        std::optional<std::string> value = file.GetRawString(language, label.key);
        if (!value)
            continue;
        // Cut before the comparison, since cutting can remove a conversion: a "%d" beyond byte 127
        // is lost, and the caption then falls back to the built-in text.
        if (value->size() > WEB_CAPTION_MAX_LENGTH)
            value->resize(WEB_CAPTION_MAX_LENGTH);
        if (!IsFormat(label) || SameConversions(*value, label.defaultText))
            label.text = std::move(*value);
    }
}

// Compares letters only, so "%3d" matches "%d", while "%s" does not. An unsupported conversion in
// either text makes them differ.
bool SameConversions(std::string_view format, std::string_view reference)
{
    const auto mine = Conversions(format);
    const auto theirs = Conversions(reference);
    if (!mine || !theirs || mine->size() != theirs->size())
        return false;
    for (std::size_t i = 0; i < mine->size(); ++i)
        if ((*mine)[i].letter != (*theirs)[i].letter)
            return false;
    return true;
}

// Each "d" conversion is formatted on its own with its flags and width: "%3.3d" with 7 gives
// "007".
std::string FormatCaptionNumber(std::string_view caption, int number)
{
    return FormatCaption(caption, [number](std::string_view conversion, char letter) {
        // An int must not be passed for "s", which expects a pointer; such a conversion disappears
        // from the text.
        if (letter != 'd')
            return std::string();
        const std::string pattern(conversion);
        char buffer[64];
        const int length = std::snprintf(buffer, sizeof buffer, pattern.c_str(), number);
        // snprintf returns the length it wanted, not what it stored: "%0100d" gives 100 while the
        // buffer holds 63 characters and the terminator, so the length is capped.
        return length > 0 ? std::string(buffer, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1))
                          : std::string();
    });
}

// Width and precision are ignored and "%c" takes the whole text, not just its first character. A
// "d" conversion is dropped.
std::string FormatCaptionText(std::string_view caption, std::string_view text)
{
    return FormatCaption(caption, [text](std::string_view, char letter) {
        return letter == 'd' ? std::string() : std::string(text);
    });
}

// Any conversion left in the caption is removed: "Round %d" becomes "Round ".
std::string FormatCaptionPlain(std::string_view caption)
{
    return FormatCaption(caption, [](std::string_view, char) { return std::string(); });
}
