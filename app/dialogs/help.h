#pragma once
// The help pages in the resource folder, opened in the browser by topic file name.
#include <filesystem>
#include <string>

class CVexilSession;
class QWidget;

// An empty topic opens the index page.
void OpenHelpTopic(const std::filesystem::path& helpFolder, const std::string& topic);
void OpenHelpTopic(const CVexilSession& session, const std::string& topic);
// F1 and the help button of a dialog open its topic.
void ConnectHelpKey(QWidget& dialog, std::filesystem::path helpFolder, std::string topic);
void ConnectHelpKey(QWidget& dialog, const CVexilSession& session, std::string topic);
