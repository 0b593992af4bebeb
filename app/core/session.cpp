/*
 * Fills the session's folders, templates, rating lists and federation table at start-up and writes
 * part of them back. The constructor sets keys, labels and defaults; LoadSettings then takes the
 * values from the settings store and the ini file, falling back on defaults where nothing is
 * stored. SaveSettings writes the rating lists and the Excel template list, while the folders and
 * the ini values are only read here. GetTournamentFedName searches the table that LoadIniSettings
 * fills, and finds no name before that.
 */
#include "app/core/session.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <system_error>
#include <utility>

#include "app/core/settings_store.h"
#include "platform/format.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "tournament/program_settings.h"

namespace {

struct sEntryDefault {
    const char* key;
    const char* label;
    const char* value;
};

constexpr sEntryDefault TEMPLATE_DEFAULTS[DEF_TEMPLATE_COUNT] = {
    {"DefTemplate_Tournament", "Tournament Report", "Tournament.xltx"},
    {"DefTemplate_Pairing", "Pairing List", "PairingList.xltx"},
    {"DefTemplate_Ranking", "Players & Ranking", "RankingList.xltx"},
    {"DefTemplate_TitleNormDetails", "Title Norm Report (Details)", "NormDetails.xltx"},
    {"DefTemplate_TitleNormList", "Title Norm Report (List)", "NormList.xltx"},
    {"DefTemplate_CrossTable", "Cross Table", "CrossTable.xltx"},
};

// Rows follow DefPathIndex, because the constructor copies them by position and the enum picks
// them later; a row moved alone would give a folder the wrong key.
constexpr sEntryDefault PATH_DEFAULTS[DEF_PATH_COUNT] = {
    {"DefPath_UserData", "User Data", ""},
    {"DefPath_TournamentFiles", "Tournament Files", ""},
    {"DefPath_RatingLists", "Rating Lists", ""},
    {"DefPath_Publish", "Web Publish", ""},
    {"DefPath_ExcelUserTemplates", "User Templates", ""},
    {"DefPath_ExcelTemplates", "Standard Templates", ""},
};

// Federation lines are "slot code name;"; a code word longer than this reads as empty.
constexpr std::size_t FEDERATION_WORD_LIMIT = 15;
constexpr std::size_t FEDERATION_SECTION_BYTES = 10240;

// A bare "/" becomes empty, and joining with "%s/%s" then still gives "/PairingList.xltx".
std::string WithoutTrailingSeparators(std::string folder)
{
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder;
}

bool IsBlank(char c)
{
    // std::isspace needs an unsigned char value; a negative char, as in accented names, would be
    // undefined.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Copies at most capacity - 1 bytes and always terminates.
template <std::size_t capacity>
void CopyTerminated(char (&target)[capacity], std::string_view text)
{
    const std::size_t length = std::min(text.size(), capacity - 1);
    std::copy_n(text.begin(), length, target);
    std::fill(target + length, target + capacity, '\0');
}

}  // namespace

// m_IniFile is built from m_ProgramDir, which works because the class declares m_ProgramDir first:
// members are initialised in order of declaration, not in the order written here.
CVexilSession::CVexilSession(std::filesystem::path programFolder, std::filesystem::path documentsFolder)
    : m_ProgramDir(std::move(programFolder)),
      m_DocumentsDir(std::move(documentsFolder)),
      m_IniFile(m_ProgramDir / "vexil.ini")
{
    for (int i = 0; i < DEF_TEMPLATE_COUNT; ++i)
        m_DefTemplates[i] = {TEMPLATE_DEFAULTS[i].key, TEMPLATE_DEFAULTS[i].label, "", TEMPLATE_DEFAULTS[i].value};
    for (int i = 0; i < DEF_PATH_COUNT; ++i)
        m_DefPaths[i] = {PATH_DEFAULTS[i].key, PATH_DEFAULTS[i].label, "", PATH_DEFAULTS[i].value};
    m_DefPaths[DEFPATH_USER_DATA].defaultValue = DefaultUserDataFolder();
    m_DefPaths[DEFPATH_EXCEL_TEMPLATES].defaultValue = (m_ProgramDir / "templates").string();
}

std::string CVexilSession::DefaultUserDataFolder() const
{
    return (m_DocumentsDir / "Vantrel").string();
}

void CVexilSession::LoadSettings(const ISettingsStore& store)
{
    LoadPathSettings(store);
    LoadIniSettings();
    LoadRatingLists(store);
    LoadExcelTemplates(store);
}

// The order matters: the user-data folder is the fallback of the four folders after it, and the
// template folder must be known before the template files. With no stored template file and the
// template folder "T/", the pairing list becomes "T/PairingList.xltx".
void CVexilSession::LoadPathSettings(const ISettingsStore& store)
{
    std::string userData = store.GetString(SETTINGS_SECTION, m_DefPaths[DEFPATH_USER_DATA].key, "");
    if (userData.empty()) {
        userData = m_DefPaths[DEFPATH_USER_DATA].defaultValue;
        // A fresh account may have no documents folder yet.
        std::error_code ignored;
        // A failure is ignored and the path is kept, so the folder may still not exist afterwards.
        // A stored path is not created here.
        std::filesystem::create_directories(userData, ignored);
    }
    m_DefPaths[DEFPATH_USER_DATA].value = userData;
    for (int i = DEFPATH_TOURNAMENT_FILES; i <= DEFPATH_EXCEL_USER_TEMPLATES; ++i)
        m_DefPaths[i].value = store.GetString(SETTINGS_SECTION, m_DefPaths[i].key, userData);

    sOptionEntry& templates = m_DefPaths[DEFPATH_EXCEL_TEMPLATES];
    templates.value = store.GetString(SETTINGS_SECTION, templates.key, templates.defaultValue);
    const std::string templateFolder = WithoutTrailingSeparators(templates.value);
    for (sOptionEntry& entry : m_DefTemplates)
        entry.value = store.GetString(SETTINGS_SECTION, entry.key,
                                      platform::FormatText("%s/%s", templateFolder.c_str(), entry.defaultValue.c_str()));
}

void CVexilSession::LoadIniSettings()
{
    const platform::CProfile profile = platform::CProfile::Load(m_IniFile);
    m_MinimalRating = profile.GetInt("Rating", "Minimal", 1200);
    g_ProgramSettings.m_MinimalRating = m_MinimalRating;
    m_KeepPairingFiles = profile.GetInt("Debug", "KeepPairingFiles", 0) > 0;
    ReadFederations(profile.GetSectionLines("Federations", FEDERATION_SECTION_BYTES));
}

// Parses one slot per line: " 12 NED Netherlands;" sets slot 12 to code "NED" and name
// "Netherlands". Both tables are cleared first, so slots missing from the lines end up empty, and
// of two lines for the same slot the later one wins.
void CVexilSession::ReadFederations(const std::vector<std::string>& lines)
{
    std::memset(m_FedCodes, 0, sizeof m_FedCodes);
    std::memset(m_FedNames, 0, sizeof m_FedNames);
    for (const std::string& line : lines) {
        std::size_t i = 0;
        const auto skipBlanks = [&] {
            while (i < line.size() && IsBlank(line[i]))
                ++i;
        };
        skipBlanks();
        // A line without a slot number names no slot.
        const std::size_t numberStart = i;
        long slot = 0;
        // The bound stops the sum before it can overflow: "99999" halts at 999, the next loop
        // skips the remaining digits, and the line is dropped as its slot is not below 250.
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) && slot < FEDERATION_SLOTS)
            slot = slot * 10 + (line[i++] - '0');
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])))
            ++i;
        if (i == numberStart || slot >= FEDERATION_SLOTS)
            continue;
        skipBlanks();
        const std::size_t wordStart = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        const std::string_view word = std::string_view(line).substr(wordStart, i - wordStart);
        // An overlong word empties the code, yet the name after it is still read.
        CopyTerminated(m_FedCodes[slot], word.size() > FEDERATION_WORD_LIMIT ? std::string_view() : word.substr(0, 3));
        skipBlanks();
        const std::string_view rest = std::string_view(line).substr(i);
        // Without a semicolon find returns npos and the whole rest is taken; CopyTerminated cuts
        // it to 29 bytes.
        CopyTerminated(m_FedNames[slot], rest.substr(0, rest.find(';')));
    }
}

// Entries without a path are skipped, so the list closes up: with paths 1 and 3 stored, list 3
// lands at index 1 and, without a label, is called "List 3".
void CVexilSession::LoadRatingLists(const ISettingsStore& store)
{
    m_RatingLists.clear();
    const int count = store.GetInt(RATING_LISTS_SECTION, "RLCount", 0);
    for (int i = 1; i <= count; ++i) {
        const std::string path = store.GetString(RATING_LISTS_SECTION, platform::FormatText("RLPath%d", i), "");
        if (path.empty())
            continue;
        // Labels are the program's text; the store holds UTF-8.
        std::string label = platform::Utf8ToCp1252(
            store.GetString(RATING_LISTS_SECTION, platform::FormatText("RLLabel%d", i), ""));
        if (label.empty())
            label = platform::FormatText("List %d", i);
        const int code = store.GetInt(RATING_LISTS_SECTION, platform::FormatText("RLType%d", i), -1);
        m_RatingLists.push_back({RatingListTypeFromCode(code), label, path});
    }
}

void CVexilSession::LoadExcelTemplates(const ISettingsStore& store)
{
    m_ExcelTemplates = {NO_TEMPLATE_ENTRY, DEFAULT_TEMPLATE_ENTRY};
    for (int i = 1; i <= EXCEL_USER_TEMPLATES; ++i) {
        std::string path = store.GetString(EXCEL_TEMPLATES_SECTION, platform::FormatText("Template%d", i), "");
        if (!path.empty())
            m_ExcelTemplates.push_back(std::move(path));
    }
    // A stored choice past the list (a template removed since) falls back to no template.
    const int last = store.GetInt(EXCEL_TEMPLATES_SECTION, "Last Template", 0);
    m_LastTemplate = last >= 0 && last < static_cast<int>(m_ExcelTemplates.size()) ? last : 0;
}

void CVexilSession::SaveSettings(ISettingsStore& store) const
{
    // Entries past a shortened list stay in the store, but LoadRatingLists reads no further than
    // RLCount.
    store.WriteInt(RATING_LISTS_SECTION, "RLCount", static_cast<int>(m_RatingLists.size()));
    for (std::size_t i = 0; i < m_RatingLists.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        store.WriteString(RATING_LISTS_SECTION, platform::FormatText("RLPath%d", n), m_RatingLists[i].path);
        store.WriteString(RATING_LISTS_SECTION, platform::FormatText("RLLabel%d", n),
                          platform::Cp1252ToUtf8(m_RatingLists[i].label));
        store.WriteInt(RATING_LISTS_SECTION, platform::FormatText("RLType%d", n),
                       RatingListCodeFromType(m_RatingLists[i].type));
    }
    for (int i = 1; i <= EXCEL_USER_TEMPLATES; ++i) {
        const std::string key = platform::FormatText("Template%d", i);
        // Template1 is index 2, after the two fixed entries. Keys past the end are removed, or a
        // dropped template would return at the next load.
        const std::size_t position = static_cast<std::size_t>(i) + 1;
        if (position < m_ExcelTemplates.size())
            store.WriteString(EXCEL_TEMPLATES_SECTION, key, m_ExcelTemplates[position]);
        else
            store.Remove(EXCEL_TEMPLATES_SECTION, key);
    }
    store.WriteInt(EXCEL_TEMPLATES_SECTION, "Last Template", m_LastTemplate);
}

std::string CVexilSession::GetTournamentFedName() const
{
    const std::string_view federation(m_Tournament.m_Federation);
    const std::string_view code = federation.substr(0, 3);
    for (int slot = 0; slot < FEDERATION_SLOTS; ++slot) {
        const std::string_view slotCode(m_FedCodes[slot]);
        // Lengths are compared first: std::equal walks the length of code and would read past a
        // shorter slotCode, and "NE" must not match "NED". Case is ignored, and the first matching
        // slot wins.
        if (slotCode.size() == code.size() &&
            std::equal(code.begin(), code.end(), slotCode.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return m_FedNames[slot];
    }
    return "";
}
