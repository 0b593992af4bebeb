#pragma once
// The document's questions answered from a script: every message, file choice and
// import dialog must be expected, in order, or the test fails. The shared code's
// message boxes go through the same script while it lives.
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/core/settings_store.h"
#include "app/core/ui.h"
#include "app/core/views.h"

class CScriptedUi : public IUi {
public:
    CScriptedUi();
    ~CScriptedUi() override;
    CScriptedUi(const CScriptedUi&) = delete;
    CScriptedUi& operator=(const CScriptedUi&) = delete;

    // A message whose text contains textPart, answered with answer.
    void ExpectMessage(std::string textPart, platform::MessageAnswer answer = platform::MessageAnswer::Ok);
    // A message whose text contains textPart, answered as the Enter key answers it.
    void ExpectMessageEnter(std::string textPart);
    // A file dialog answered with a path, or cancelled with nullopt.
    void ExpectOpenFile(std::optional<std::filesystem::path> answer);
    void ExpectSaveFile(std::optional<std::filesystem::path> answer);
    void ExpectFolder(std::optional<std::filesystem::path> answer);
    void ExpectTrfImportOptions(std::optional<sTrfImportChoice> answer);

    // What was asked, for checks on titles, folders and proposed names.
    const std::vector<sFileChoice>& FileChoices() const { return m_FileChoices; }
    const std::vector<platform::sMessage>& Messages() const { return m_Messages; }
    const std::vector<sTrfImportOffer>& TrfOffers() const { return m_TrfOffers; }
    const std::vector<std::string>& ProgressTexts() const { return m_ProgressTexts; }

    platform::MessageAnswer ShowMessage(const platform::sMessage& message) override;
    std::optional<std::filesystem::path> ChooseFileToOpen(const sFileChoice& choice) override;
    std::optional<std::filesystem::path> ChooseFileToSave(const sFileChoice& choice) override;
    std::optional<std::filesystem::path> ChooseFolder(const std::filesystem::path& start) override;
    std::optional<sTrfImportChoice> ChooseTrfImportOptions(const sTrfImportOffer& offer) override;
    void OpenProgress(ProgressKind kind) override;
    void SetProgressText(int level, const std::string& text) override;
    void UpdateProgressBar(int op, int value) override;
    void CloseProgress() override;
    void SetBusy(bool busy) override;
    // Whether a wait cursor is shown now; how often one was switched on from none.
    bool IsBusy() const { return m_BusyDepth > 0; }
    int BusySpans() const { return m_BusySpans; }

    // The Website Generation dialog: each call takes the next answer, which edits the
    // values it is shown or cancels with nullopt; what was shown and opened is kept.
    using WebDialogAnswer = std::function<std::optional<sWebDialogValues>(sWebDialogValues)>;
    void ExpectWebDialog(WebDialogAnswer answer);
    std::optional<sWebDialogValues> EditWebSettings(const sWebDialogValues& values) override;
    void OpenInBrowser(const std::string& url) override;
    const std::vector<sWebDialogValues>& WebDialogsShown() const { return m_WebDialogsShown; }
    const std::vector<std::string>& OpenedUrls() const { return m_OpenedUrls; }

    // The Excel template dialog: each call takes the next answer, which may change the
    // template choice as the dialog would and returns false to cancel.
    using ExcelDialogAnswer = std::function<bool(ExcelExportKind, sExcelTemplateState&, bool& orderedByRanking)>;
    void ExpectExcelDialog(ExcelDialogAnswer answer);
    bool ChooseExcelTemplate(ExcelExportKind kind, sExcelTemplateState& templates, bool& orderedByRanking,
                             const std::filesystem::path& userTemplateFolder) override;
    void StoreSetting(const std::string& section, const std::string& key, const std::string& value) override;
    const std::vector<ExcelExportKind>& ExcelDialogsShown() const { return m_ExcelDialogsShown; }
    // Section, key and value of every stored setting, in order.
    const std::vector<std::vector<std::string>>& StoredSettings() const { return m_StoredSettings; }

private:
    enum class Kind { Message, OpenFile, SaveFile, Folder, TrfOptions };
    struct sStep {
        Kind kind;
        std::string textPart;
        platform::MessageAnswer answer = platform::MessageAnswer::Ok;
        std::optional<std::filesystem::path> path;
        std::optional<sTrfImportChoice> trfChoice;
        bool pressEnter = false;
    };
    // The next step when it is of this kind; a failure otherwise.
    std::optional<sStep> Next(Kind kind, const std::string& what);

    std::deque<sStep> m_Script;
    std::vector<sFileChoice> m_FileChoices;
    std::vector<platform::sMessage> m_Messages;
    std::vector<sTrfImportOffer> m_TrfOffers;
    std::vector<std::string> m_ProgressTexts;
    int m_BusyDepth = 0;
    int m_BusySpans = 0;
    std::deque<WebDialogAnswer> m_WebDialogAnswers;
    std::vector<sWebDialogValues> m_WebDialogsShown;
    std::vector<std::string> m_OpenedUrls;
    std::deque<ExcelDialogAnswer> m_ExcelDialogAnswers;
    std::vector<ExcelExportKind> m_ExcelDialogsShown;
    std::vector<std::vector<std::string>> m_StoredSettings;
};

// Views that only count what the document asks of them.
class CRecordingViews : public IViews {
public:
    void UpdateAllViews(int hint) override { hints.push_back(hint); }
    bool ShowView(int commandId) override;
    bool IsViewShown(int slot) const override;
    void FillRoundCombo(int count) override { roundComboCounts.push_back(count); }
    void ResetViews() override { ++resets; }

    std::vector<int> hints;
    std::vector<int> roundComboCounts;
    std::vector<int> shownSlots;
    int resets = 0;
};

// Settings in memory, by "section/key".
class CMemorySettings : public ISettingsStore {
public:
    std::optional<std::string> ReadString(const std::string& section, const std::string& key) const override;
    std::optional<int> ReadInt(const std::string& section, const std::string& key) const override;
    std::optional<std::vector<uint8_t>> ReadBinary(const std::string& section, const std::string& key) const override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;
    void WriteBinary(const std::string& section, const std::string& key, const std::vector<uint8_t>& value) override;
    void Remove(const std::string& section, const std::string& key) override;

    // Every value as text ("section/key" -> value); binary values as bytes.
    std::map<std::string, std::string> values;
};
