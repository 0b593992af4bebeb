#pragma once
// The program's state beside its windows: the one tournament, the folders and files it
// uses, the registered rating lists, the Excel template list and the federation table.
// The desktop program has one session for its whole run.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/option_entry.h"
#include "app/core/players/rating_list_info.h"
#include "tournament/tournament.h"

class ISettingsStore;

constexpr int FEDERATION_SLOTS = 250;
constexpr int DEF_PATH_COUNT = 6;
constexpr int DEF_TEMPLATE_COUNT = 6;
constexpr int EXCEL_USER_TEMPLATES = 4;

enum DefPathIndex : int {
    DEFPATH_USER_DATA = 0,
    DEFPATH_TOURNAMENT_FILES = 1,
    DEFPATH_RATING_LISTS = 2,
    DEFPATH_PUBLISH = 3,
    DEFPATH_EXCEL_USER_TEMPLATES = 4,
    DEFPATH_EXCEL_TEMPLATES = 5,
};

// How the next file is read: by its extension, or as the command that chose it asks.
enum OpenMode : int { OPEN_BY_EXTENSION = 0, OPEN_FILE = 1, OPEN_IMPORT_TRF = 2 };

class CVexilSession {
public:
    // programFolder holds the program and its resources (the ini file, help, templates);
    // documentsFolder is the user's documents folder.
    CVexilSession(std::filesystem::path programFolder, std::filesystem::path documentsFolder);

    // Start-up: the folders and templates, the ini file, the rating lists and the
    // template list; exit: the rating lists and the template list written back.
    void LoadSettings(const ISettingsStore& store);
    void LoadPathSettings(const ISettingsStore& store);
    void LoadIniSettings();
    void LoadRatingLists(const ISettingsStore& store);
    void LoadExcelTemplates(const ISettingsStore& store);
    void SaveSettings(ISettingsStore& store) const;

    // The name of the tournament's federation in the federation table; "" when unknown.
    std::string GetTournamentFedName() const;
    // The folder of the help pages and the ini file beside the program.
    std::filesystem::path HelpFolder() const { return m_ProgramDir / "help"; }
    const std::filesystem::path& IniFile() const { return m_IniFile; }
    const std::filesystem::path& ProgramDir() const { return m_ProgramDir; }
    const std::filesystem::path& DocumentsDir() const { return m_DocumentsDir; }
    // The default of the user-data folder: "Vantrel" in the user's documents.
    std::string DefaultUserDataFolder() const;

    CTournament m_Tournament;
    std::vector<sRatinglistInfo> m_RatingLists;
    // [0] no template, [1] the default template, [2..] the user's, most recent first.
    std::vector<std::string> m_ExcelTemplates;
    int m_LastTemplate = 0;
    int m_PrintLeftMargin = 3;
    int m_OpenMode = OPEN_BY_EXTENSION;
    std::array<sOptionEntry, DEF_TEMPLATE_COUNT> m_DefTemplates;
    std::array<sOptionEntry, DEF_PATH_COUNT> m_DefPaths;
    int m_MinimalRating = 1200;
    bool m_KeepPairingFiles = false;
    char m_FedCodes[FEDERATION_SLOTS][4] = {};
    char m_FedNames[FEDERATION_SLOTS][30] = {};

private:
    void ReadFederations(const std::vector<std::string>& lines);

    std::filesystem::path m_ProgramDir;
    std::filesystem::path m_DocumentsDir;
    std::filesystem::path m_IniFile;
};

// Settings sections and the template list's fixed entries.
inline constexpr const char* SETTINGS_SECTION = "Settings";
inline constexpr const char* RATING_LISTS_SECTION = "Rating Lists";
inline constexpr const char* EXCEL_TEMPLATES_SECTION = "Excel Templates";
inline constexpr const char* NO_TEMPLATE_ENTRY = "--- no template ---";
inline constexpr const char* DEFAULT_TEMPLATE_ENTRY = "- default template -";
