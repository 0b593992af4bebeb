#pragma once
// The document: the session's one tournament as the windows see it, with every command
// that works on it. Its commands are split by area into files vexil_doc_<area>.cpp;
// each area declares its part in a block of its own below.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/session.h"
#include "app/core/web_dialog_values.h"
#include "reports/title_norm.h"
#include "reports/web/federation_names.h"
#include "tournament/rating_lists/rating_list_type.h"

class CPlayer;
struct sResultsRow;
class IRoundWindows;
class CPlayerInfo;
class IUi;
class IViews;
struct sPlayerFields;
struct sRatinglistInfo;

class CVexilDoc {
public:
    CVexilDoc(CVexilSession& session, IUi& ui, IViews& views);
    ~CVexilDoc();
    CVexilDoc(const CVexilDoc&) = delete;
    CVexilDoc& operator=(const CVexilDoc&) = delete;

    // Runs a command of the document or the application; false when the id is none of theirs.
    bool OnCommand(int id);

    bool IsModified() const { return m_Modified; }
    void SetModifiedFlag(bool modified = true) { m_Modified = modified; }
    const std::string& GetTitle() const { return m_Title; }
    void SetTitle(std::string title) { m_Title = std::move(title); }
    const std::filesystem::path& GetPathName() const { return m_PathName; }
    void SetPathName(std::filesystem::path path) { m_PathName = std::move(path); }
    void UpdateAllViews(int hint);

    CVexilSession& Session() const { return m_Session; }
    CTournament& Tournament() const { return m_Session.m_Tournament; }
    IUi& Ui() const { return m_Ui; }
    IViews& Views() const { return m_Views; }

    // ---- File: new, open, import, save (vexil_doc_file.cpp) ----
    // Asks to save a modified document; false when the arbiter cancelled or the save failed.
    bool SaveModified();
    void OnFileNew();
    void OnFileOpen();
    void OnImportTrf();
    bool OnFileSave();
    bool OnFileSaveAs();
    // Opens a file as the open mode and its extension say; false when nothing was opened.
    bool OpenDocumentFile(const std::filesystem::path& path);
    // Reads a file's bytes into the tournament, choosing the reader by the name's extension
    // and the open mode; false when the file was refused (the tournament is then empty).
    bool LoadFromBytes(std::string_view bytes, const std::filesystem::path& name);
    // The name Save As proposes.
    std::filesystem::path ProposedSaveName() const;
    // Writes the tournament file, keeping the old one as "<name>.bak"; false with a message.
    bool SaveToFile(const std::filesystem::path& path);
    // Resets the tournament, every player record, the ranking order and the kept-files flag.
    void ResetTournament();
    // The recent files, most recent first.
    const std::vector<std::filesystem::path>& RecentFiles() const { return m_RecentFiles; }
    void SetRecentFiles(std::vector<std::filesystem::path> files) { m_RecentFiles = std::move(files); }

    // ---- Players: the players sheet's changes (vexil_doc_players.cpp) ----
    // Writes checked fields into the player, or into a new player when there is none; the
    // player written, or null after a refusal (shown).
    CPlayer* WritePlayer(CPlayer* player, const sPlayerFields& fields);
    // Asks and removes the player; false when it stays (refused or not confirmed).
    bool RemovePlayerAsked(CPlayer& player);
    // Enters rating-list entries as new players; the refusals are shown. False when none
    // was added.
    bool AddPlayersFromList(const CPlayerInfo& list, std::span<const int> entries);
    // The list order for the pairing numbers (the rows for a manual order), then the
    // pairing numbers from the list order.
    void OrderPlayerList(int order, std::span<CPlayer* const> rows);
    void ReassignPairingNumbers();

    // ---- Rounds: pairing, results, tournament data, navigation (vexil_doc_rounds.cpp) ----
    // The windows the round commands open; without them those commands do nothing.
    void SetRoundWindows(IRoundWindows& windows) { m_pRoundWindows = &windows; }
    void OnMakeNewPairing();
    // Pairs the current round with the tournament's engine, the progress window open;
    // false when the round was left unpaired.
    bool RunPairing();
    void OnClearPairing();
    void OnEditPairings();
    // The results dialog, on the board of select when given.
    void OnEditResults(CPlayer* select);
    void OnTournamentInfo();
    void OnFirstRound();
    void OnPreviousRound();
    void OnNextRound();
    void OnLastRound();
    std::string GetPairingTypeText() const;
    bool IsRoundRobin() const;

    // ---- The rating list attached for the player pages (vexil_doc_rating_list.cpp) ----
    // The choice of the player pages that drops the attached list.
    static constexpr const char* NO_LIST_ENTRY = "--- use no list ---";
    // Opens a registered list; false with a message when it cannot be read, and then the
    // list attached before stays attached.
    bool LoadRatingList(const sRatinglistInfo& info);
    // Opens a chosen file as a list, its type from the extension; NO_LIST_ENTRY drops the list.
    bool LoadRatingListFile(const std::string& path);
    bool DropRatingList();
    int GetRatingListCount() const;
    // Null while no list is attached.
    CPlayerInfo* RatingList() const { return m_pRatingList.get(); }
    // What the attached list was opened from: the registered list, or a chosen file with
    // its type from the extension and no label. Null while no list is attached.
    const sRatinglistInfo* RatingListSource() const { return m_pRatingList ? &m_RatingListSource : nullptr; }

    // ---- Reports (vexil_doc_reports.cpp) ----
    // Asks for a text file and writes the report of the kind into it with CR LF line ends;
    // the start round and the old-TRF06 flag serve the FIDE rating report. False when
    // cancelled or the file could not be written (then with a message).
    bool SaveReportAs(int kind, int startRound, bool oldTrf06);

    // ---- Web: Publish to Web, Export to PGN (vexil_doc_web.cpp) ----
    void OnPublishToWeb();
    void OnExportPgn();
    // The dialog's values from the tournament's web settings.
    sWebDialogValues WebDialogValues() const;
    // The program's federation table without its empty slots.
    std::vector<sFederationName> FederationTable() const;

    // ---- Excel exports (vexil_doc_excel.cpp) ----
    // Each runs the template dialog, then the export into a workbook shown to the user.
    // Rows are given in the order the exporting view shows them.
    void OnExcelTournament();
    // The rows in the order the results view shows them.
    void OnExcelPairing(const std::vector<sResultsRow>& rows);
    void OnExcelRanking(const std::vector<const CPlayer*>& rows);
    void OnExcelCrossTable();
    void OnExcelNormList(const std::vector<const CPlayer*>& rows);
    void OnExcelNormDetails(const CPlayer& player, const sNormFigures& figures);

private:
    bool OnExcelCommand(int id);
    bool OnRoundCommand(int id);
    IRoundWindows* m_pRoundWindows = nullptr;

    bool OnFileCommand(int id);
    bool OnWebCommand(int id);
    bool OpenChosenFile(int openMode, const char* title, const char* filter);
    bool ImportTrfBytes(std::string_view bytes);
    void AddToRecentFiles(const std::filesystem::path& path);
    void FinishLoad();

    CVexilSession& m_Session;
    IUi& m_Ui;
    IViews& m_Views;
    bool m_Modified = false;
    std::string m_Title;
    std::filesystem::path m_PathName;
    std::vector<std::filesystem::path> m_RecentFiles;
    std::unique_ptr<CPlayerInfo> m_pRatingList;
    sRatinglistInfo m_RatingListSource;
};
