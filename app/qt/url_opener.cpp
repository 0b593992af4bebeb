/*
 * Sends URLs through one replaceable function that is shared by the whole program and starts as
 * the desktop's opener.
 */
#include "app/qt/url_opener.h"

#include <QDesktopServices>

#include <utility>

namespace {

UrlOpener& CurrentOpener()
{
    static UrlOpener opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return opener;
}

}  // namespace

UrlOpener SetUrlOpener(UrlOpener opener)
{
    // Calling an empty std::function throws, so one is never stored.
    if (!opener)
        opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    // The previous opener is handed back so that the caller can reinstall it later.
    return std::exchange(CurrentOpener(), std::move(opener));
}

void OpenUrl(const QUrl& url)
{
    CurrentOpener()(url);
}
