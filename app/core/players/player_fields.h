#pragma once
// The values of the Edit Players page: read from a player, from a rating-list entry, and
// written back into a record.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CPlayer;
class CPlayerInfo;

// Entries of the gender box; none chosen is GENDER_UNCHOSEN.
enum GenderChoice : int {
    GENDER_UNCHOSEN = -1,
    GENDER_MALE = 0,
    GENDER_FEMALE = 1,
    GENDER_NONBINARY = 2,
    GENDER_EMPTY = 3,
};
inline constexpr const char* GENDER_TEXTS[4] = {"Male", "Female", "Non-binary", ""};

inline constexpr int MAX_RATING = 5000;
inline constexpr const char* RATING_RANGE_MESSAGE = "Please enter an integer between 0 and 5000.";
inline constexpr const char* EMPTY_NAME_MESSAGE = "Please enter the name of the player.";

struct sPlayerFields {
    std::string name;
    std::string id;
    std::string rating = "0";
    bool fide = false;
    int title = 10;
    std::string federation;
    std::string birthDate;
    int gender = GENDER_UNCHOSEN;
    std::string flags;
    bool birthDateEnabled = true;
    bool flagsEnabled = true;
};

// A value taken from the rating list that differs from the current player's.
struct sRedMarks {
    bool name = false;
    bool rating = false;
    bool id = false;
    bool title = false;
    bool gender = false;
    bool flags = false;
    bool federation = false;
};

// Empty fields; "FIDE" is checked when the attached list is a FIDE text list.
sPlayerFields ClearedFields(const CPlayerInfo* list);
sPlayerFields FieldsOfPlayer(const CPlayer& player);
// Why the fields cannot be written; nothing when they can.
std::optional<std::string> CheckFields(const sPlayerFields& fields);
// Whether the fields carry a name; blanks are none.
bool HasName(const sPlayerFields& fields);
// Writes checked fields into the record; disabled birth-date and flags boxes leave those.
void WriteFields(CPlayer& player, const sPlayerFields& fields);

// Fills the fields from a list entry. With a player to compare, every value that differs
// from the player's gets its red mark, and differing flags disable the flags box so that
// writing keeps the player's own.
void FillFieldsFromEntry(const CPlayerInfo& list, int entry, const std::vector<std::string>& federationCodes,
                         const CPlayer* compared, sPlayerFields& fields, sRedMarks& marks);

// The federation box's answer to a typed id: clear the choice, choose code number k of the
// federation table (1..249), or leave it.
enum class IdFederation { Clear, Choose, Keep };
struct sIdFederation {
    IdFederation action = IdFederation::Keep;
    int code = 0;
};
sIdFederation FederationForId(std::string_view id);

// The first code that starts with the text (without regard to case); the text itself
// when none does.
std::string FederationByBeginning(const std::vector<std::string>& codes, std::string_view text);
