/*
 * Declares the Qt implementation of IUi, whose methods are spread over qt_ui.cpp, qt_ui_excel.cpp
 * and qt_ui_web.cpp. The parent window and help folder are set from outside and used by the
 * dialogs opened later, so they should be in place before the first question is asked.
 */
#pragma once
// The document's questions answered with Qt dialogs over the main window.
#include <QPointer>

#include "app/core/ui.h"
#include "app/dialogs/progress_dlg.h"

class QWidget;

class CQtUi : public IUi {
public:
    // The window is not owned. Dialogs opened before this call have no parent.
    void SetParentWindow(QWidget* parent) { m_Parent = parent; }
    // Where the dialogs opened here find their help pages.
    void SetHelpFolder(std::filesystem::path folder) { m_HelpFolder = std::move(folder); }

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
    std::optional<sWebDialogValues> EditWebSettings(const sWebDialogValues& values) override;
    void OpenInBrowser(const std::string& url) override;
    // Returns false on cancel and then leaves orderedByRanking as it was.
    bool ChooseExcelTemplate(ExcelExportKind kind, sExcelTemplateState& templates, bool& orderedByRanking,
                             const std::filesystem::path& userTemplateFolder) override;
    void StoreSetting(const std::string& section, const std::string& key, const std::string& value) override;

private:
    // Turns null when the window is destroyed, so a later dialog opens without a parent instead of
    // using a dangling pointer.
    QPointer<QWidget> m_Parent;
    // Null while no progress is shown; the dialog deletes itself on close.
    QPointer<CProgressDlg> m_Progress;
    std::filesystem::path m_HelpFolder;
};

// "Name (*.a)|*.a|All Files (*.*)|*.*||" in Qt's form "Name (*.a);;All Files (*)".
QString ToQtFileFilter(const std::string& filter);
