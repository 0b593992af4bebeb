/*
 * Polls for the active modal window with a timer, which keeps firing inside the nested event loop
 * of a dialog's exec() and so can end a dialog that blocks its caller.
 */
#include "modal_closer.h"

#include <QApplication>
#include <QDialog>

namespace {

constexpr int POLL_MILLISECONDS = 20;

std::string KindOf(const QWidget& window)
{
    return std::string(window.metaObject()->className()) + " \"" + window.windowTitle().toStdString() + "\"";
}

}  // namespace

CModalCloser::CModalCloser(SeenCallback seen) : m_Seen(std::move(seen))
{
    m_Timer.setInterval(POLL_MILLISECONDS);
    QObject::connect(&m_Timer, &QTimer::timeout, [this] { CloseActiveModal(); });
    m_Timer.start();
}

void CModalCloser::CloseActiveModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible())
        return;
    // Taken before closing, since the window may be gone afterwards.
    const std::string kind = KindOf(*modal);
    if (m_Kinds.insert(kind).second)
        m_Seen(*modal, kind);
    m_Closed.push_back(kind);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}
