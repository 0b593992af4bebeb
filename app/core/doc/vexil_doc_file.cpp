/*
 * Moves tournaments between files and the session. Opening runs from the save question through
 * reading the bytes to LoadFromBytes, which picks the reader, and ends by setting path, modified
 * flag and views. Saving runs through OnFileSave or OnFileSaveAs into SaveToFile. The session's
 * open mode must be set before OpenDocumentFile, because it decides how names with other
 * extensions are read and whether the result counts as an import. An empty m_PathName sends the
 * next save to Save As.
 */
#include <algorithm>
#include <cctype>

#include "app/core/commands/command_ids.h"
#include "app/core/doc/new_tournament_engine.h"
#include "app/core/rounds/round_rules.h"
#include "app/core/trf_import_options.h"
#include "app/core/ui.h"
#include "app/core/doc/vexil_doc.h"
#include "app/core/views.h"
#include "tournament/rating_lists/rating_list.h"
#include "platform/format.h"
#include "platform/path_text.h"
#include "platform/safe_file.h"

namespace {

constexpr const char* TOURNAMENT_FILTER = "Vantrel (*.qvt)|*.qvt|All Files (*.*)|*.*||";
constexpr const char* TRF_FILTER = "Tournament Report (*.trf *.txt)|*.trf;*.txt|All files|*.*";
constexpr const char* TOURNAMENT_EXTENSION = ".qvt";
// What the close question calls a document without a name, and Save As proposes for it.
constexpr const char* UNTITLED = "Untitled";
// Far above any tournament of 300 players and 64 rounds; a larger file is no tournament.
constexpr std::size_t MAX_DOCUMENT_BYTES = 64 * 1024 * 1024;

std::string Lower(std::string text)
{
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool EndsWith(const std::string& text, std::string_view end)
{
    // The length is tested first; otherwise the unsigned subtraction would wrap around for a text
    // shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool HasTrfExtension(const std::filesystem::path& path)
{
    // Looks at the file name alone, so a folder called "old.trf" does not count.
    const std::string name = Lower(path.filename().string());
    return EndsWith(name, ".trf") || EndsWith(name, ".txt") || EndsWith(name, ".trfx");
}

}  // namespace

bool CVexilDoc::OnFileCommand(int id)
{
    switch (id) {
    case ID_FILE_NEW:
        OnFileNew();
        return true;
    case ID_FILE_OPEN:
        OnFileOpen();
        return true;
    case ID_IMPORT_TRF:
        OnImportTrf();
        return true;
    case ID_FILE_SAVE:
        OnFileSave();
        return true;
    case ID_FILE_SAVE_AS:
        OnFileSaveAs();
        return true;
    default:
        break;
    }
    if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + MRU_FILE_COUNT) {
        const std::size_t index = static_cast<std::size_t>(id - ID_FILE_MRU_FILE1);
        // An id in the range with no file behind it does nothing but still counts as handled.
        if (index < m_RecentFiles.size()) {
            // A copy, because AddToRecentFiles reorders the list while OpenDocumentFile is still
            // using the path.
            const std::filesystem::path path = m_RecentFiles[index];
            m_Session.m_OpenMode = OPEN_BY_EXTENSION;
            OpenDocumentFile(path);
        }
        return true;
    }
    return false;
}

bool CVexilDoc::SaveModified()
{
    if (!m_Modified)
        return true;
    const std::string name = m_Title.empty() ? UNTITLED : m_Title;
    switch (m_Ui.Message(platform::FormatText("Save changes to %s?", name.c_str()), platform::MessageIcon::Warning,
                         platform::MessageButtons::YesNoCancel)) {
    case platform::MessageAnswer::Yes:
        // Yes counts only when the save succeeds, so a failed or cancelled save also stops the
        // action that asked.
        return OnFileSave();
    case platform::MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void CVexilDoc::OnFileNew()
{
    if (!SaveModified())
        return;
    ResetTournament();
    m_pRatingList.reset();
    m_Modified = false;
    m_PathName.clear();
    m_Title.clear();
    m_Views.ResetViews();
    m_Views.FillRoundCombo(0);
}

void CVexilDoc::OnFileOpen()
{
    OpenChosenFile(OPEN_FILE, "Open Vantrel file", TOURNAMENT_FILTER);
}

void CVexilDoc::OnImportTrf()
{
    OpenChosenFile(OPEN_IMPORT_TRF, "Open Tournament Report TRF", TRF_FILTER);
}

bool CVexilDoc::OpenChosenFile(int openMode, const char* title, const char* filter)
{
    if (!SaveModified())
        return false;
    // The arbiter declined to save: the question is not asked again for this open.
    m_Modified = false;
    sFileChoice choice{title, filter, m_Session.m_DefPaths[DEFPATH_TOURNAMENT_FILES].value, "", ""};
    const std::optional<std::filesystem::path> path = m_Ui.ChooseFileToOpen(choice);
    if (!path)
        return false;
    // Set only once a file is chosen, so cancelling leaves the previous mode in place.
    m_Session.m_OpenMode = openMode;
    return OpenDocumentFile(*path);
}

bool CVexilDoc::OpenDocumentFile(const std::filesystem::path& path)
{
    if (!SaveModified())
        return false;
    std::string bytes;
    std::string error;
    bool read = false;
    {
        // The busy scope ends with this block, before an error message can open.
        const CBusyScope busy(m_Ui);
        read = platform::ReadWholeFile(path, MAX_DOCUMENT_BYTES, bytes, error);
    }
    if (!read) {
        m_Ui.Message(platform::FormatText("Failed to open document.\n\n%s: %s", platform::PathText(path).c_str(),
                                          error.c_str()),
                     platform::MessageIcon::Error);
        return false;
    }
    // Dropped only after the bytes were read: a file that cannot be read leaves the tournament and
    // its rating list as they were.
    m_pRatingList.reset();
    const bool loaded = LoadFromBytes(bytes, path);
    AddToRecentFiles(path);
    // An import is saved under a new name, and a refused file is never overwritten by
    // the empty tournament left in its place, which is nothing to save.
    const bool imported = m_Session.m_OpenMode == OPEN_IMPORT_TRF;
    // An accepted import ends with no path and modified, a refused file with no path and
    // unmodified, any other accepted file with its path and unmodified.
    m_PathName = loaded && !imported ? path : std::filesystem::path();
    // Must follow LoadFromBytes, which clears the flag.
    m_Modified = loaded && imported;
    m_Views.ResetViews();
    return true;
}

bool CVexilDoc::LoadFromBytes(std::string_view bytes, const std::filesystem::path& name)
{
    ResetTournament();
    const std::string lowerName = Lower(name.filename().string());
    // The extension outranks the open mode: "a.qvt" is read as a tournament file even during an
    // import, and "a.txt" as TRF even from Open. Only other names, such as "a.dat", follow the
    // mode.
    const bool trf = EndsWith(lowerName, TOURNAMENT_EXTENSION) ? false
                     : HasTrfExtension(name)                   ? true
                                                               : m_Session.m_OpenMode == OPEN_IMPORT_TRF;
    bool loaded = false;
    if (trf) {
        loaded = ImportTrfBytes(bytes);
    } else {
        loaded = Tournament().ReadTournamentFile(bytes) > 0;
        if (!loaded)
            ResetTournament();
    }
    m_Modified = false;
    // Runs after a refusal too, so title and round list match the emptied tournament.
    FinishLoad();
    return loaded;
}

bool CVexilDoc::ImportTrfBytes(std::string_view bytes)
{
    sTrfImportOffer offer;
    std::vector<std::string> notes;
    // The import fills the live tournament before any question is asked, so each refusal or
    // cancellation from here on has to reset it.
    if (!Tournament().ImportTrf(bytes, offer.fits, offer.baku, &notes)) {
        ResetTournament();
        return false;
    }
    if (g_PlayerCount == 0) {
        m_Ui.Message("Can't import TRF with no players.\nThe file holds no player record (a line beginning \"001\").",
                     platform::MessageIcon::Error);
        ResetTournament();
        return false;
    }
    if (const std::string points = UnmatchedPointsNote(offer); !points.empty())
        notes.push_back(points);
    if (!notes.empty())
        m_Ui.Message(TrfImportNotesText(notes), platform::MessageIcon::Information);
    const std::optional<sTrfImportChoice> choice = m_Ui.ChooseTrfImportOptions(offer);
    if (!choice) {
        ResetTournament();
        return false;
    }
    CTournament& tournament = Tournament();
    tournament.m_ScoringSystem = choice->scoring == 1 ? SCORING_3_1_0 : SCORING_1_HALF_0;
    tournament.m_PabScore = choice->byeScore == 1 ? PAB_SCORE_DRAW : PAB_SCORE_WIN;
    // Takes the bye score just chosen, so it must stay after that assignment.
    tournament.SetByePoints(tournament.m_PabScore);
    tournament.m_BakuAcceleration = choice->baku ? 1 : 0;
    // Sorting and board numbers are worked out only now, with the chosen scoring, bye score and
    // acceleration in place.
    for (int r = 0; r < g_RoundCount && r < MAX_ROUNDS; ++r) {
        tournament.FillSortArrays(r);
        tournament.AssignTableNumbers(r);
    }
    // An import whose paired rounds all have their results stands after them, as Next Round
    // leaves a finished round: at "final" when they are all the rounds.
    if (g_RoundsPaired > 0 && !FirstRoundMissingResults(tournament))
        g_CurrentRound = g_RoundsPaired;
    // With every one of MAX_ROUNDS rounds finished, g_CurrentRound equals MAX_ROUNDS, one past the
    // last round index; the minimum brings it back to the last round.
    tournament.FillSortArrays(std::min(g_CurrentRound, MAX_ROUNDS - 1));
    return true;
}

void CVexilDoc::FinishLoad()
{
    Tournament().ComputeRanks(0);
    m_Title = Tournament().GetName();
    m_Views.FillRoundCombo(g_RoundsPaired);
}

void CVexilDoc::ResetTournament()
{
    CTournament& tournament = Tournament();
    // The engine is looked up again on each reset, including the one that precedes every load.
    ChooseNewTournamentEngine();
    tournament.Reset();
    // Slots count from 1 and the players' own index from 0, so slot 1 receives index 0. Assigning
    // through the pointer renews the record in place.
    for (int slot = 1; slot <= MAX_PLAYERS; ++slot)
        *g_Players[slot] = CPlayer(slot - 1, &tournament);
    std::fill(std::begin(g_RankingOrder), std::end(g_RankingOrder), 0);
    g_RankingOrder[0] = 1;
    tournament.m_KeepPairingFiles = m_Session.m_KeepPairingFiles ? 1 : 0;
}

bool CVexilDoc::OnFileSave()
{
    // A TRF file keeps its text: the tournament goes to a new ".qvt" file.
    if (m_PathName.empty() || HasTrfExtension(m_PathName))
        return OnFileSaveAs();
    return SaveToFile(m_PathName);
}

std::filesystem::path CVexilDoc::ProposedSaveName() const
{
    if (!m_PathName.empty()) {
        std::filesystem::path proposed = m_PathName;
        // "open.trf" is proposed as "open.qvt"; another extension is kept.
        if (HasTrfExtension(proposed))
            proposed.replace_extension(TOURNAMENT_EXTENSION);
        return proposed;
    }
    // A name of the extension alone would be a hidden file.
    const std::string stem = m_Title.substr(0, m_Title.find_first_of(" #%;/\\"));
    // The title is cut at the first listed character: "City Open" gives "City.qvt", while an empty
    // title or one starting with a blank gives "Untitled.qvt".
    return platform::PathFromText((stem.empty() ? UNTITLED : stem) + TOURNAMENT_EXTENSION);
}

bool CVexilDoc::OnFileSaveAs()
{
    const sFileChoice choice{"Save As", TOURNAMENT_FILTER, m_Session.m_DefPaths[DEFPATH_TOURNAMENT_FILES].value,
                             ProposedSaveName(), "qvt"};
    const std::optional<std::filesystem::path> chosen = m_Ui.ChooseFileToSave(choice);
    if (!chosen)
        return false;
    std::filesystem::path target = *chosen;
    // std::filesystem sees ".qvt" as a name without an extension, so the step below would turn it
    // into ".qvt.qvt".
    if (Lower(target.filename().string()) == TOURNAMENT_EXTENSION) {
        m_Ui.Message(platform::FormatText("\"%s\" holds only the extension: give the tournament file a name.",
                                          platform::PathText(target.filename()).c_str()),
                     platform::MessageIcon::Error);
        return false;
    }
    if (!target.has_extension() || HasTrfExtension(target))
        target.replace_extension(TOURNAMENT_EXTENSION);
    // Path and recent list change only after a successful write, so a failed Save As leaves the
    // document tied to its earlier file.
    if (!SaveToFile(target))
        return false;
    m_PathName = target;
    AddToRecentFiles(target);
    return true;
}

bool CVexilDoc::SaveToFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    // The copy must come before the write replaces the old content. Its error code is not
    // examined, so a backup that cannot be made does not stop the save.
    if (std::filesystem::exists(path, ignored))
        std::filesystem::copy_file(path, path.string() + ".bak", std::filesystem::copy_options::overwrite_existing,
                                   ignored);
    std::string error;
    if (!platform::WriteFileReplacing(path, Tournament().WriteTournamentFile(), error)) {
        m_Ui.Message(platform::FormatText("Failed to save document.\n\n%s: %s", platform::PathText(path).c_str(),
                                          error.c_str()),
                     platform::MessageIcon::Error);
        return false;
    }
    m_Modified = false;
    return true;
}

void CVexilDoc::AddToRecentFiles(const std::filesystem::path& path)
{
    // Made absolute so that a relative and a full path to one file compare equal.
    const std::filesystem::path absolute = std::filesystem::absolute(path);
    // Removing the old entry before inserting moves a reopened file to the front instead of
    // listing it twice. A fifth file pushes out the oldest.
    std::erase(m_RecentFiles, absolute);
    m_RecentFiles.insert(m_RecentFiles.begin(), absolute);
    if (m_RecentFiles.size() > static_cast<std::size_t>(MRU_FILE_COUNT))
        m_RecentFiles.resize(MRU_FILE_COUNT);
}
