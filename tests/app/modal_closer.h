#pragma once
// Closes every modal window that opens while it lives, so that a command's dialogs and
// message boxes end as the arbiter's Cancel or Escape would end them. Each kind of
// window is shown to a callback once before it closes, for a screenshot.
#include <QTimer>
#include <QWidget>

#include <functional>
#include <set>
#include <string>
#include <vector>

class CModalCloser {
public:
    // seen gets each new kind of modal window (its class and title) before it closes.
    using SeenCallback = std::function<void(QWidget& window, const std::string& kind)>;
    explicit CModalCloser(SeenCallback seen);

    // Every modal window closed so far, as "<class> \"<title>\"", in order.
    const std::vector<std::string>& Closed() const { return m_Closed; }
    void ForgetClosed() { m_Closed.clear(); }

private:
    void CloseActiveModal();

    SeenCallback m_Seen;
    std::set<std::string> m_Kinds;
    std::vector<std::string> m_Closed;
    QTimer m_Timer;
};
