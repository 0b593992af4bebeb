#pragma once
// Pages and files opened in the desktop's browser. Tests replace the opener with a recorder.
#include <QUrl>

#include <functional>

using UrlOpener = std::function<void(const QUrl&)>;

// Installs an opener and returns the one it replaces; an empty one restores the desktop's.
UrlOpener SetUrlOpener(UrlOpener opener);
void OpenUrl(const QUrl& url);
