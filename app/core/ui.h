#pragma once
// What the document asks of the person at the screen: messages and questions, file and
// folder choices, the TRF import options, the progress window. The desktop program
// answers with dialogs, tests with scripted answers. Texts are Windows-1252.
#include <filesystem>
#include <optional>
#include <string>

#include "app/core/web_dialog_values.h"
#include "platform/messages.h"
#include "reports/excel/template_choice.h"

// A file dialog: its title, a filter in the form "Name (*.a)|*.a|All Files (*.*)|*.*||",
// the folder it starts in, the name it proposes and the extension added to a bare name.
struct sFileChoice {
    std::string title;
    std::string filter;
    std::filesystem::path folder;
    std::filesystem::path proposedName;
    std::string defaultExtension;
};

// Which scoring and bye configurations fit an imported TRF file, in the order
// 1-1/2-0 bye win, 1-1/2-0 bye draw, 3-1-0 bye win, 3-1-0 bye draw; and its Baku wish.
struct sTrfImportOffer {
    bool fits[4] = {};
    bool baku = false;
};

// The arbiter's choice: scoring position (0 = 1-1/2-0, 1 = 3-1-0), bye-score position
// (0 = win, 1 = draw) and Baku acceleration.
struct sTrfImportChoice {
    int scoring = 0;
    int byeScore = 0;
    bool baku = false;
};

enum class ProgressKind { Pairing, ExcelExport };

class IUi {
public:
    virtual ~IUi() = default;

    virtual platform::MessageAnswer ShowMessage(const platform::sMessage& message) = 0;
    // nullopt when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> ChooseFileToOpen(const sFileChoice& choice) = 0;
    virtual std::optional<std::filesystem::path> ChooseFileToSave(const sFileChoice& choice) = 0;
    virtual std::optional<std::filesystem::path> ChooseFolder(const std::filesystem::path& start) = 0;
    virtual std::optional<sTrfImportChoice> ChooseTrfImportOptions(const sTrfImportOffer& offer) = 0;

    // The one modeless progress window: opening closes one that is open.
    virtual void OpenProgress(ProgressKind kind) = 0;
    // Level 1 writes the first line, every other level the second.
    virtual void SetProgressText(int level, const std::string& text) = 0;
    // op 0 range 1..value, 1 step size, 2 position, 3 one step; others nothing.
    virtual void UpdateProgressBar(int op, int value) = 0;
    virtual void CloseProgress() = 0;
    // The wait cursor, while a long read runs; calls nest.
    virtual void SetBusy(bool busy) = 0;

    // The Website Generation dialog filled with values; nullopt when it was cancelled.
    virtual std::optional<sWebDialogValues> EditWebSettings(const sWebDialogValues& values) = 0;
    // Opens an address (such as a file URL) in the desktop's browser.
    virtual void OpenInBrowser(const std::string& url) = 0;

    // The template dialog of an Excel export, "Export to Excel": false on Cancel. OK (and
    // "Load...", which starts in the user-template folder) leave the choice in templates;
    // the cross table's dialog also sets orderedByRanking.
    virtual bool ChooseExcelTemplate(ExcelExportKind kind, sExcelTemplateState& templates, bool& orderedByRanking,
                                     const std::filesystem::path& userTemplateFolder) = 0;
    // A replacement for a kind's default template, written to the settings at once.
    virtual void StoreSetting(const std::string& section, const std::string& key, const std::string& value) = 0;

    // Short forms for the document's messages.
    platform::MessageAnswer Message(const std::string& text, platform::MessageIcon icon = platform::MessageIcon::None,
                                    platform::MessageButtons buttons = platform::MessageButtons::Ok,
                                    const std::string& caption = {},
                                    std::optional<platform::MessageAnswer> defaultButton = std::nullopt)
    {
        return ShowMessage(platform::sMessage{text, caption, icon, buttons, defaultButton});
    }
};

// Shows the wait cursor while it lives.
class CBusyScope {
public:
    explicit CBusyScope(IUi& ui) : m_Ui(ui) { m_Ui.SetBusy(true); }
    ~CBusyScope() { m_Ui.SetBusy(false); }
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;

private:
    IUi& m_Ui;
};
