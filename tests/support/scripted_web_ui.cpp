// The scripted answers of the Website Generation dialog and the browser.
#include <gtest/gtest.h>

#include "support/scripted_ui.h"

// Answers queue up in the order the test expects the dialogs to open.
void CScriptedUi::ExpectWebDialog(WebDialogAnswer answer)
{
    m_WebDialogAnswers.push_back(std::move(answer));
}

std::optional<sWebDialogValues> CScriptedUi::EditWebSettings(const sWebDialogValues& values)
{
    // Recorded before the queue check, so an unexpected dialog is kept too.
    m_WebDialogsShown.push_back(values);
    if (m_WebDialogAnswers.empty()) {
        ADD_FAILURE() << "unexpected Website Generation dialog";
        return std::nullopt;
    }
    // Moved out before pop_front destroys the element, so the callable can run afterwards.
    const WebDialogAnswer answer = std::move(m_WebDialogAnswers.front());
    m_WebDialogAnswers.pop_front();
    return answer(values);
}

void CScriptedUi::OpenInBrowser(const std::string& url)
{
    m_OpenedUrls.push_back(url);
}
