/*
 * Opens help pages from the session's help folder through OpenUrl, either directly or from a
 * dialog's help key.
 */
#include "app/help.h"

#include <QShortcut>
#include <QUrl>
#include <QWidget>

#include "app/core/session.h"
#include "app/url_opener.h"

void OpenHelpTopic(const CVexilSession& session, const std::string& topic)
{
    // A topic without a page of its own opens the index, never a missing file.
    const std::filesystem::path index = session.HelpFolder() / "index.html";
    const std::filesystem::path page = topic.empty() ? index : session.HelpFolder() / topic;
    std::error_code unused;
    // With an error code the test does not throw; an unreadable path counts as absent and leads to
    // the index.
    const bool present = std::filesystem::is_regular_file(page, unused);
    OpenUrl(QUrl::fromLocalFile(QString::fromStdString((present ? page : index).string())));
}

void ConnectHelpKey(QWidget& dialog, const CVexilSession& session, std::string topic)
{
    auto* shortcut = new QShortcut(QKeySequence::HelpContents, &dialog);
    // The topic is stored in the handler, but the session is held by reference and must outlive
    // the dialog.
    QObject::connect(shortcut, &QShortcut::activated, &dialog,
                     [&session, topic = std::move(topic)] { OpenHelpTopic(session, topic); });
}
