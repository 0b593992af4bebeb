/*
 * Answers the program's questions with Qt dialogs: messages, file and folder choices, import
 * options, progress and the busy cursor. Small converters translate the platform enums, paths and
 * filters into Qt's forms on the way in and the answers on the way back. A cancelled choice
 * returns nullopt. The progress calls share m_Progress, which OpenProgress sets and CloseProgress
 * clears.
 */
#include "app/qt/qt_ui.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

#include "app/dialogs/dlg_get_path.h"
#include "app/dialogs/dlg_import_trf.h"
#include "app/views/qt_text.h"

namespace {

QMessageBox::Icon ToQtIcon(platform::MessageIcon icon)
{
    switch (icon) {
    case platform::MessageIcon::Error:
        return QMessageBox::Critical;
    case platform::MessageIcon::Warning:
        return QMessageBox::Warning;
    case platform::MessageIcon::Information:
        return QMessageBox::Information;
    case platform::MessageIcon::Question:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ToQtButtons(platform::MessageButtons buttons)
{
    switch (buttons) {
    case platform::MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case platform::MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case platform::MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::StandardButton ToQtButton(platform::MessageAnswer answer)
{
    switch (answer) {
    case platform::MessageAnswer::Ok:
        return QMessageBox::Ok;
    case platform::MessageAnswer::Yes:
        return QMessageBox::Yes;
    case platform::MessageAnswer::No:
        return QMessageBox::No;
    default:
        return QMessageBox::Cancel;
    }
}

// The reverse of ToQtButton for the result of exec; a button not listed here counts as Cancel, the
// answer that agrees to nothing.
platform::MessageAnswer FromQtButton(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return platform::MessageAnswer::Ok;
    case QMessageBox::Yes:
        return platform::MessageAnswer::Yes;
    case QMessageBox::No:
        return platform::MessageAnswer::No;
    default:
        return platform::MessageAnswer::Cancel;
    }
}

// Paths cross into Qt as the UTF-8 bytes they are, never through the program's text.
QString ToQPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Where a file dialog starts: folder "/a" with name "b.txt" gives "/a/b.txt". Without a name it is
// the folder alone; without a folder, or with an absolute name, it is the name alone.
QString StartPath(const sFileChoice& choice)
{
    if (choice.proposedName.empty())
        return ToQPath(choice.folder);
    if (choice.folder.empty() || choice.proposedName.is_absolute())
        return ToQPath(choice.proposedName);
    return ToQPath(choice.folder / choice.proposedName);
}

std::optional<std::filesystem::path> ToPath(const QString& chosen)
{
    // Qt's file dialogs report a cancelled choice as an empty string.
    if (chosen.isEmpty())
        return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

}  // namespace

QString ToQtFileFilter(const std::string& filter)
{
    // Qt lists what the label's last parentheses name, so they are rebuilt from the pattern
    // part, which decides in the Windows dialog; there "*.*" is every file, with a dot or not.
    static const QRegularExpression labelPatterns(R"(\s*\([^()]*\)\s*$)");
    // Skipping empty parts drops the closing "||", which leaves label and pattern in turn.
    const QStringList parts = ToQString(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    // Takes two parts at a time; a last label without a pattern is left out.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        // Patterns are split at semicolons and joined again with spaces, as Qt expects: "Text
        // (*.a;*.b)|*.a;*.b||" becomes "Text (*.a *.b)".
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << (pattern.trimmed() == "*.*" ? QString("*") : pattern.trimmed());
        filters << QString(parts[i]).remove(labelPatterns) + " (" + patterns.join(' ') + ")";
    }
    return filters.join(";;");
}

platform::MessageAnswer CQtUi::ShowMessage(const platform::sMessage& message)
{
    QMessageBox box(ToQtIcon(message.icon), message.caption.empty() ? "Vexil" : ToQString(message.caption),
                    ToQString(message.text), ToQtButtons(message.buttons), m_Parent);
    // Without a requested default the choice is left to QMessageBox.
    if (message.defaultButton)
        box.setDefaultButton(ToQtButton(*message.defaultButton));
    return FromQtButton(box.exec());
}

std::optional<std::filesystem::path> CQtUi::ChooseFileToOpen(const sFileChoice& choice)
{
    return ToPath(QFileDialog::getOpenFileName(m_Parent, ToQString(choice.title), StartPath(choice),
                                               ToQtFileFilter(choice.filter)));
}

std::optional<std::filesystem::path> CQtUi::ChooseFileToSave(const sFileChoice& choice)
{
    // A dialog object is used here instead of the static call because the default suffix can only
    // be set on an object.
    QFileDialog dialog(m_Parent, ToQString(choice.title), StartPath(choice), ToQtFileFilter(choice.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added to a typed name that has no extension: "report" with suffix "txt" comes back as
    // "report.txt".
    dialog.setDefaultSuffix(QString::fromStdString(choice.defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ToPath(dialog.selectedFiles().front());
}

std::optional<std::filesystem::path> CQtUi::ChooseFolder(const std::filesystem::path& start)
{
    CDlgGetPath dialog(start, m_Parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.ChosenPath();
}

std::optional<sTrfImportChoice> CQtUi::ChooseTrfImportOptions(const sTrfImportOffer& offer)
{
    CDlgImportTrf dialog(offer, m_Parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

void CQtUi::OpenProgress(ProgressKind kind)
{
    // At most one progress window is tracked, so an earlier one is closed before the pointer is
    // replaced.
    CloseProgress();
    m_Progress = new CProgressDlg(kind, m_Parent);
    // The dialog deletes itself once closed, and the QPointer then turns null, so the update calls
    // never reach a deleted window.
    m_Progress->setAttribute(Qt::WA_DeleteOnClose);
    m_Progress->show();
    // Paints at once instead of waiting for the event loop, which may not run while the caller is
    // working.
    m_Progress->repaint();
}

void CQtUi::SetProgressText(int level, const std::string& text)
{
    // Without an open progress window the text is dropped, so callers need not check for one.
    if (m_Progress)
        m_Progress->SetText(level, ToQString(text));
}

void CQtUi::UpdateProgressBar(int op, int value)
{
    if (m_Progress)
        m_Progress->UpdateBar(op, value);
}

void CQtUi::CloseProgress()
{
    if (m_Progress)
        m_Progress->close();
    // Deletion after close is deferred, so the pointer is cleared here; otherwise later updates
    // could still reach the closing window.
    m_Progress = nullptr;
}

void CQtUi::SetBusy(bool busy)
{
    // Qt keeps override cursors on a stack, so every true needs its own false: after two calls
    // with true, one false still leaves the wait cursor.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
