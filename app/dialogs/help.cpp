/*
 * Resolves a help topic to a local page and opens it, either directly or through a shortcut on a
 * dialog; the overloads that take a session only fetch its help folder and pass on.
 */
#include "app/dialogs/help.h"

#include <QShortcut>
#include <QUrl>
#include <QWidget>

#include "app/core/session.h"
#include "app/qt/url_opener.h"

void OpenHelpTopic(const std::filesystem::path& helpFolder, const std::string& topic)
{
    // A topic without a page of its own opens the index, never a missing file.
    const std::filesystem::path index = helpFolder / "index.html";
    const std::filesystem::path page = topic.empty() ? index : helpFolder / topic;
    std::error_code unused;
    // With the error code a failing lookup counts as absent instead of throwing, and the index
    // opens.
    const bool present = std::filesystem::is_regular_file(page, unused);
    OpenUrl(QUrl::fromLocalFile(QString::fromStdString((present ? page : index).string())));
}

void OpenHelpTopic(const CVexilSession& session, const std::string& topic)
{
    OpenHelpTopic(session.HelpFolder(), topic);
}

void ConnectHelpKey(QWidget& dialog, std::filesystem::path helpFolder, std::string topic)
{
    auto* shortcut = new QShortcut(QKeySequence::HelpContents, &dialog);
    // The shortcut outlives this call, so the lambda owns its copies of folder and topic.
    QObject::connect(shortcut, &QShortcut::activated, &dialog,
                     [helpFolder = std::move(helpFolder), topic = std::move(topic)] { OpenHelpTopic(helpFolder, topic); });
}

void ConnectHelpKey(QWidget& dialog, const CVexilSession& session, std::string topic)
{
    ConnectHelpKey(dialog, session.HelpFolder(), std::move(topic));
}
