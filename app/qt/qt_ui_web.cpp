// The Website Generation dialog and the browser for the document's web commands.
#include <QUrl>

#include "app/dialogs/dlg_web.h"
#include "app/qt/qt_ui.h"
#include "app/qt/url_opener.h"

std::optional<sWebDialogValues> CQtUi::EditWebSettings(const sWebDialogValues& values)
{
    CDlgWeb dialog(values, m_Parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Values();
}

void CQtUi::OpenInBrowser(const std::string& url)
{
    OpenUrl(QUrl(QString::fromStdString(url)));
}
