// Publish to Web and Export to PGN.
#include <algorithm>
#include <ctime>

#include "app/core/commands/command_ids.h"
#include "app/core/ui.h"
#include "app/core/doc/vexil_doc.h"
#include "app/core/web_dialog_values.h"
#include "platform/format.h"
#include "platform/path_text.h"
#include "platform/profile.h"
#include "reports/report_text.h"
#include "reports/web/pgn_records.h"
#include "reports/web/site_tree.h"
#include "reports/web/web_names.h"
#include "reports/web/web_publisher.h"
#include "tournament/fixed_text.h"

namespace {

constexpr const char* kSiteFolderName = "QVTSite";
constexpr const char* kStyleSheetName = "vexil.css";
constexpr const char* kCaptionFileName = "vexil_web.ini";
constexpr int kDefaultCrossTableSize = 24;

// A stored folder counts only as an absolute path of this system; one written elsewhere
// (such as "C:\Sites") falls back to the default.
std::string UsableStoredPath(const char* stored)
{
    const std::string path(stored);
    // An empty result tells the caller to use its default.
    return !path.empty() && std::filesystem::path(path).is_absolute() ? path : std::string();
}

// Removes one closing slash, so that "/sites/" and "/sites" compare as the same folder. The root
// "/" is left alone, since it would otherwise become empty.
std::string WithoutTrailingSeparator(std::string path)
{
    if (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

template <std::size_t N>
bool Fits(const char (&)[N], const std::string& text)
{
    // The text must be shorter than the array to leave room for the closing zero: an array of 10
    // takes at most 9 characters. A zero inside the text is refused too, because the stored value
    // would end there when read back.
    return text.size() < N && text.find('\0') == std::string::npos;
}

// Stores a text setting; true when it changed.
template <std::size_t N>
bool StoreText(char (&field)[N], const std::string& text)
{
    // The field compares as text up to its first zero, so leftover bytes behind it do not count as
    // a change.
    if (text == field)
        return false;
    CopyFixedText(field, text);
    return true;
}

bool StoreNumber(int32_t& field, int value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

}  // namespace

// Makes the start page and the cross table option agree. The order matters: start page 2 first
// falls back to 1 outside a round robin, and only a 2 that remains switches the cross table on.
// Swapped, a tournament that is not a round robin would get the cross table for a page it cannot
// have.
void ApplyWebStartPageRules(sWebDialogValues& values)
{
    if (!values.roundRobin && values.options.startPage == 2)
        values.options.startPage = 1;
    if (values.options.startPage == 2)
        values.options.crossTable = 1;
}

bool CVexilDoc::OnWebCommand(int id)
{
    switch (id) {
    case ID_PUBLISH_WEB:
        OnPublishToWeb();
        return true;
    case ID_EXPORT_PGN:
        OnExportPgn();
        return true;
    default:
        return false;
    }
}

// Slots with an empty code are skipped, so a position in the result is not a slot number.
std::vector<sFederationName> CVexilDoc::FederationTable() const
{
    std::vector<sFederationName> table;
    for (int slot = 0; slot < FEDERATION_SLOTS; ++slot)
        if (m_Session.m_FedCodes[slot][0] != '\0')
            table.push_back({m_Session.m_FedCodes[slot], m_Session.m_FedNames[slot]});
    return table;
}

// Builds the starting values of the dialog. Settings that are empty or unusable in the tournament
// are replaced by the defaults of this session, without writing anything back to the tournament.
sWebDialogValues CVexilDoc::WebDialogValues() const
{
    const CTournament& tournament = Tournament();
    sWebDialogValues values;
    const std::string stored = UsableStoredPath(tournament.m_WebPath);
    values.folder = stored.empty() ? m_Session.m_DefPaths[DEFPATH_PUBLISH].value : stored;
    const std::string css = UsableStoredPath(tournament.m_WebCss);
    values.styleSheet = css.empty() ? (m_Session.ProgramDir() / kStyleSheetName).string() : css;
    values.language = tournament.m_WebLanguage[0] != '\0' ? tournament.m_WebLanguage : WEB_DEFAULT_LANGUAGE;
    values.options = WebOptionsOf(tournament);
    // A size of 0 counts as not chosen yet. It then becomes the number of players, up to the
    // default limit: 10 players give 10, and 60 give 24.
    if (values.options.crossTableSize == 0)
        values.options.crossTableSize = std::min(g_PlayerCount, kDefaultCrossTableSize);
    // The default language comes first, followed by one entry for each section name in the caption
    // file.
    values.languages.push_back(WEB_DEFAULT_LANGUAGE);
    for (std::string& section : platform::CProfile::Load(m_Session.ProgramDir() / kCaptionFileName).SectionNames())
        values.languages.push_back(std::move(section));
    values.programDir = m_Session.ProgramDir();
    values.roundRobin = tournament.IsRoundRobin();
    return values;
}

// Works in three stages: check the chosen values, store them in the tournament, then write the
// site and open it. Both refusals come before the first store, so a refused choice leaves the
// tournament unchanged. The settings stay stored even if the site cannot be written afterwards.
void CVexilDoc::OnPublishToWeb()
{
    const std::optional<sWebDialogValues> chosen = m_Ui.EditWebSettings(WebDialogValues());
    if (!chosen)
        return;
    CTournament& tournament = Tournament();
    const std::string defaultFolder = WithoutTrailingSeparator(m_Session.m_DefPaths[DEFPATH_PUBLISH].value);
    const std::string folder = WithoutTrailingSeparator(chosen->folder);
    const std::string defaultStyleSheet = (m_Session.ProgramDir() / kStyleSheetName).string();
    const std::string styleSheet = chosen->styleSheet;
    // The default language is stored as empty text, which WebDialogValues turns back into the
    // default.
    const std::string language = chosen->language == WEB_DEFAULT_LANGUAGE ? std::string() : chosen->language;
    const std::string siteParent = folder.empty() ? defaultFolder : folder;

    // A folder that cannot be stored whole is refused rather than cut to another folder.
    if (!Fits(tournament.m_WebPath, folder) || !Fits(tournament.m_WebCss, styleSheet) ||
        !Fits(tournament.m_WebLanguage, language)) {
        m_Ui.Message("The folder, style sheet or language is too long to be kept with the tournament.",
                     platform::MessageIcon::Error);
        return;
    }
    // The default folder can end up here as well, when the chosen one is empty, so the path is
    // checked after that choice and not before.
    if (siteParent.empty() || !std::filesystem::path(siteParent).is_absolute()) {
        m_Ui.Message(platform::FormatText("The site folder \"%s\" is not a full path.",
                                          platform::PathText(siteParent).c_str()),
                     platform::MessageIcon::Error);
        return;
    }

    // A folder equal to the default is stored as empty text, so the tournament follows the default
    // in force when it is next opened. The style sheet is handled in the same way.
    bool modified = StoreText(tournament.m_WebPath, folder == defaultFolder ? std::string() : folder);
    const bool ownStyleSheet = styleSheet != defaultStyleSheet;
    modified |= StoreText(tournament.m_WebCss, ownStyleSheet ? styleSheet : std::string());
    // With |= the right side runs even when modified is already true. A short-circuiting || would
    // skip the remaining stores after the first change.
    modified |= StoreText(tournament.m_WebLanguage, language);
    const sWebOptions& options = chosen->options;
    modified |= StoreNumber(tournament.m_WebPlayerFlags, options.playerFlags);
    modified |= StoreNumber(tournament.m_WebAbsent, options.absent);
    modified |= StoreNumber(tournament.m_WebLinkId, options.linkId);
    modified |= StoreNumber(tournament.m_WebFloats, options.floats);
    modified |= StoreNumber(tournament.m_WebStartPage, options.startPage);
    modified |= StoreNumber(tournament.m_WebFederation, options.federation);
    modified |= StoreNumber(tournament.m_WebFlags, options.flags);
    modified |= StoreNumber(tournament.m_WebFemales, options.females);
    modified |= StoreNumber(tournament.m_WebCrossTable, options.crossTable);
    // The size only matters to the file when the cross table is published.
    modified |= StoreNumber(tournament.m_WebCrossTableSize, options.crossTableSize) && options.crossTable;
    modified |= StoreNumber(tournament.m_WebPgn, options.pgn);
    modified |= StoreNumber(tournament.m_WebPicture, options.pictures);
    if (modified)
        SetModifiedFlag();

    sWebSite site;
    site.siteDir = std::filesystem::path(siteParent) / kSiteFolderName;
    site.styleSheet = ownStyleSheet ? styleSheet : defaultStyleSheet;
    site.captionFile = m_Session.ProgramDir() / kCaptionFileName;
    // The publisher gets the language as chosen, not the emptied form that is kept in the
    // tournament.
    site.language = chosen->language;
    site.options = options;
    site.federations = FederationTable();
    site.now = std::time(nullptr);
    {
        // The inner block ends the busy state before the browser opens. The folder tree is made
        // first, because the publisher writes its pages into it.
        const CBusyScope busy(m_Ui);
        MakeSiteTree(CSiteFolder(site.siteDir), g_RoundsPaired);
        CWebPublisher(tournament, site).Publish();
    }
    m_Ui.OpenInBrowser(FileUrl(site.siteDir / "index.html"));
}

void CVexilDoc::OnExportPgn()
{
    // At "final" the views show the last round, and so does the export.
    const int round = ReportedRound();
    // The records are built here just to see whether there are any, so the user is not asked for a
    // file name when the round has no game. The round is a zero-based index, hence the added 1 in
    // the message.
    if (PgnRecords(Tournament(), round, FederationTable()).empty()) {
        m_Ui.Message(platform::FormatText("Round %d has no game to export.", round + 1));
        return;
    }
    sFileChoice choice;
    choice.title = "Export to PGN";
    choice.filter = "Text file (*.pgn)|*.*||";
    choice.folder = m_Session.m_DefPaths[DEFPATH_TOURNAMENT_FILES].value;
    choice.defaultExtension = "pgn";
    const std::optional<std::filesystem::path> path = m_Ui.ChooseFileToSave(choice);
    if (!path)
        return;
    // The document is not marked modified, since an export only reads the tournament.
    if (!WritePgnFile(*path, Tournament(), round, FederationTable()))
        m_Ui.Message(platform::FormatText("Could not create %s", platform::PathText(*path).c_str()),
                     platform::MessageIcon::Error);
}
