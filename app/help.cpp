#include "app/help.h"

#include <QShortcut>
#include <QWidget>

#include "app/core/session.h"
#include "app/url_opener.h"

void OpenHelpTopic(const CVexilSession& session, const std::string& topic)
{
    const std::filesystem::path page = session.HelpFolder() / (topic.empty() ? "index.html" : topic);
    OpenUrl(QUrl::fromLocalFile(QString::fromStdString(page.string())));
}

void ConnectHelpKey(QWidget& dialog, const CVexilSession& session, std::string topic)
{
    auto* shortcut = new QShortcut(QKeySequence::HelpContents, &dialog);
    QObject::connect(shortcut, &QShortcut::activated, &dialog,
                     [&session, topic = std::move(topic)] { OpenHelpTopic(session, topic); });
}
