/*
 * Carries player data between three forms: the stored CPlayer, the editable sPlayerFields and an
 * entry of a rating list. FieldsOfPlayer and FillFieldsFromEntry fill the fields, CheckFields
 * tests them and WriteFields stores them. WriteFields reports no errors, so CheckFields has to
 * pass first. The enabled switches in the fields decide whether flags and birth date are written
 * at all. The functions at the end derive a federation from an ID number or from the beginning of
 * a code.
 */
#include "app/core/players/player_fields.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "app/core/players/player_birth_date.h"
#include "app/core/players/player_entry_text.h"
#include "platform/format.h"
#include "reports/list_columns.h"
#include "tournament/rating_lists/rating_list.h"
#include "tournament/tournament.h"

namespace {

constexpr std::size_t FLAGS_LENGTH = 15;

std::string_view Trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return {};
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(start, end - start + 1);
}

std::string WithoutTrailingBlanks(std::string text)
{
    const std::size_t end = text.find_last_not_of(' ');
    // A text of nothing but blanks has no last character to keep and becomes empty. Leading blanks
    // stay.
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// The leading whole number of a text; nothing without digits or past 64 bits.
std::optional<std::int64_t> LeadingNumber(std::string_view text)
{
    text = Trimmed(text);
    std::int64_t value = 0;
    // from_chars stops at the first character that does not fit, so "2145 x" gives 2145. It takes
    // a minus sign but no plus sign.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    return value;
}

// A whole number and nothing else.
std::optional<std::int64_t> WholeNumber(std::string_view text)
{
    text = Trimmed(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the trimmed text: " 2145 " passes, "2145x" and a blank text
    // do not.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// The reverse of SexOfGender. Only capital letters are known; any other character gives
// GENDER_EMPTY, which is written back as a blank.
int GenderOfSex(char sex)
{
    switch (sex) {
    case 'F':
        return GENDER_FEMALE;
    case 'M':
        return GENDER_MALE;
    case 'X':
        return GENDER_NONBINARY;
    default:
        return GENDER_EMPTY;
    }
}

char SexOfGender(int gender)
{
    switch (gender) {
    case GENDER_MALE:
        return 'M';
    case GENDER_FEMALE:
        return 'F';
    case GENDER_NONBINARY:
        return 'X';
    default:
        return ' ';
    }
}

bool IsFideListType(RatingListType type)
{
    return type == RLT_FIDE_XML_STANDARD || type == RLT_FIDE_XML_RAPID || type == RLT_FIDE_XML_BLITZ ||
           type == RLT_NATIONAL_CSV || type == RLT_FIDE_TXT;
}

// A birthday of the list in the page's day-first form when it is a date, else as it is.
std::string BirthDateText(const std::string& text)
{
    // "17.05.90" becomes "17-05-1990", while a year alone such as "1990" is no full date and stays
    // as it is.
    const std::optional<sCalendarDate> date = ReadDayFirstDate(text);
    if (!date)
        return text;
    return platform::FormatText("%02d-%02d-%04d", date->day, date->month, date->year);
}

}  // namespace

sPlayerFields ClearedFields(const CPlayerInfo* list)
{
    sPlayerFields fields;
    fields.fide = list != nullptr && list->GetEntryCount() > 0 && list->GetType() == RLT_FIDE_TXT;
    return fields;
}

sPlayerFields FieldsOfPlayer(const CPlayer& player)
{
    sPlayerFields fields;
    fields.name = player.GetName();
    fields.federation = player.GetFederation();
    fields.rating = platform::FormatText("%d", player.GetRating());
    fields.fide = !player.IsRatingNonFide();
    fields.id = Trimmed(player.GetId());
    // The stored code itself: not every title text reads back through ParseTitle.
    fields.title = player.GetTitle() >= 0 && player.GetTitle() <= TITLE_NONE ? player.GetTitle() : TITLE_NONE;
    fields.birthDate = CellText(ColFormatBirthday, &player);
    fields.gender = GenderOfSex(player.GetSex());
    fields.flags = player.GetFlags();
    return fields;
}

bool HasName(const sPlayerFields& fields)
{
    return !Trimmed(fields.name).empty();
}

// Returns the first problem found, the rating before the date, or nothing when the fields can be
// stored. A blank rating is refused; a blank birth date is accepted, and one that is disabled is
// not looked at.
std::optional<std::string> CheckFields(const sPlayerFields& fields)
{
    const std::optional<std::int64_t> rating = WholeNumber(fields.rating);
    if (!rating || *rating < 0 || *rating > MAX_RATING)
        return RATING_RANGE_MESSAGE;
    if (fields.birthDateEnabled && !IsBirthDateText(fields.birthDate))
        return INVALID_DATE_MESSAGE;
    return std::nullopt;
}

void WriteFields(CPlayer& player, const sPlayerFields& fields)
{
    // A blank name leaves the stored one in place. Otherwise the name is stored as typed, with its
    // outer blanks.
    if (HasName(fields))
        player.SetName(fields.name);
    player.SetId(fields.id);
    // The cast relies on the range test in CheckFields. A text that is no whole number is stored
    // as 0.
    player.SetRating(static_cast<int>(WholeNumber(fields.rating).value_or(0)));
    player.SetTitle(fields.title >= 0 && fields.title <= TITLE_NONE ? fields.title : TITLE_NONE);
    player.SetSex(SexOfGender(fields.gender));
    player.SetFederation(fields.federation);
    // Disabled flags leave the player's own untouched, as does a disabled birth date below. Longer
    // flags are cut to 15 characters.
    if (fields.flagsEnabled)
        player.SetFlags(std::string_view(fields.flags).substr(0, FLAGS_LENGTH));
    if (fields.birthDateEnabled)
        player.m_BirthDate = ReadBirthDate(fields.birthDate);
    player.SetRatingNonFide(!fields.fide);
}

// Fills all fields from the entry first and then marks those that differ from the compared player.
// Without such a player all marks are cleared.
void FillFieldsFromEntry(const CPlayerInfo& list, int entry, const std::vector<std::string>& federationCodes,
                         const CPlayer* compared, sPlayerFields& fields, sRedMarks& marks)
{
    fields.name = WithoutTrailingBlanks(EntryText(list, entry, RLC_NAME));
    fields.title = CTournament::ParseTitle(EntryText(list, entry, RLC_TITLE));
    fields.id = EntryText(list, entry, RLC_ID);
    fields.flags = EntryText(list, entry, RLC_FLAGS);
    fields.flagsEnabled = true;
    const std::string federation = EntryText(list, entry, RLC_FEDERATION);
    // The empty text is handled here because FederationByBeginning would return the first code for
    // it: every code begins with nothing.
    fields.federation = federation.empty() ? std::string() : FederationByBeginning(federationCodes, federation);
    // An unreadable rating becomes "0". Writing the number out again gives the plain form that the
    // text comparison of the ratings below needs.
    fields.rating = platform::FormatText("%d", static_cast<int>(LeadingNumber(EntryText(list, entry, RLC_RATING))
                                                                    .value_or(0)));
    fields.birthDate = BirthDateText(EntryText(list, entry, RLC_BIRTHDAY));
    fields.birthDateEnabled = true;
    fields.fide = IsFideListType(list.GetType());
    const std::string sex = EntryText(list, entry, RLC_SEX);
    // Any text other than "F" and "X", an empty one included, counts as male here, unlike in
    // GenderOfSex.
    fields.gender = sex == "F" ? GENDER_FEMALE : sex == "X" ? GENDER_NONBINARY : GENDER_MALE;

    // Marks left from an entry shown before must not survive.
    marks = sRedMarks{};
    if (compared == nullptr)
        return;
    // Only the length of the list's name is compared: "Anna" from the list is not marked against a
    // stored "Anna Maria".
    marks.name = std::strncmp(compared->GetName(), fields.name.c_str(), fields.name.size()) != 0;
    marks.title = fields.title != compared->GetTitle();
    marks.id = fields.id != Trimmed(compared->GetId());
    marks.flags = fields.flags != compared->GetFlags();
    // With differing flags the switch goes off, so WriteFields keeps the player's flags unless it
    // is turned on again.
    if (marks.flags)
        fields.flagsEnabled = false;
    marks.federation = std::strncmp(fields.federation.c_str(), compared->GetFederation(), 3) != 0;
    marks.rating = fields.rating != platform::FormatText("%d", compared->GetRating());
    marks.gender = SexOfGender(fields.gender) != compared->GetSex();
}

sIdFederation FederationForId(std::string_view id)
{
    // The length counts all characters, blanks too. Below six, the choice is to be cleared; an ID
    // that is long enough but gives no usable code returns the default result.
    if (id.size() < 6)
        return {IdFederation::Clear, 0};
    const std::optional<std::int64_t> number = LeadingNumber(id);
    if (!number)
        return {};
    // Drops the last five digits: 12345678 gives code 123. An ID such as "012345" gives 0 and is
    // refused by the range test.
    const std::int64_t code = *number / 100000;
    if (code < 1 || code > 249)
        return {};
    return {IdFederation::Choose, static_cast<int>(code)};
}

// Letter case is ignored and the first match wins, so the order of the codes matters: with FRA,
// GEO, GER the text "ge" gives GEO. Without a match the text itself is returned.
std::string FederationByBeginning(const std::vector<std::string>& codes, std::string_view text)
{
    for (const std::string& code : codes) {
        // A code shorter than the text cannot match, and skipping it keeps code[k] within bounds.
        if (code.size() < text.size())
            continue;
        bool same = true;
        // tolower is undefined for negative values, which a plain char may hold for accented
        // letters; hence the casts.
        for (std::size_t k = 0; k < text.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(code[k])) == std::tolower(static_cast<unsigned char>(text[k]));
        if (same)
            return code;
    }
    return std::string(text);
}
