/*
 * Installs itself as the message sink, keeps the text and icon of each message and answers Ok. The
 * destructor sets an empty sink instead of restoring an earlier one, so its lifetime should not
 * overlap with that of CScriptedUi, which uses the same sink.
 */
#pragma once
// Catches the messages of the shared code while it lives, with their icons.
#include <ostream>
#include <string>
#include <vector>

#include "platform/messages.h"

struct sShownMessage {
    std::string text;
    platform::MessageIcon icon;
    bool operator==(const sShownMessage&) const = default;
};

// googletest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
inline void PrintTo(const sShownMessage& message, std::ostream* out)
{
    *out << '"' << message.text << "\" icon " << static_cast<int>(message.icon);
}

// Records every message while it lives.
class CMessageRecorder {
public:
    CMessageRecorder()
    {
        platform::SetMessageSink([this](const platform::sMessage& message) {
            m_Messages.push_back({message.text, message.icon});
            return platform::MessageAnswer::Ok;
        });
    }
    ~CMessageRecorder() { platform::SetMessageSink({}); }
    // The sink holds this object's address, so a copy would not receive messages.
    CMessageRecorder(const CMessageRecorder&) = delete;
    CMessageRecorder& operator=(const CMessageRecorder&) = delete;

    const std::vector<sShownMessage>& Messages() const { return m_Messages; }

private:
    std::vector<sShownMessage> m_Messages;
};
