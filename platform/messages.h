#pragma once
// Message boxes of the shared code. One replaceable sink receives every message:
// the console tool prints a line, the desktop program shows a dialog, tests record.
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class MessageIcon { None, Error, Warning, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct sMessage {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // The button that Enter presses; nothing leaves it to the first button.
    std::optional<MessageAnswer> defaultButton;
};

using MessageSink = std::function<MessageAnswer(const sMessage&)>;

MessageAnswer ShowMessage(const std::string& text, MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok, const std::string& caption = {},
                          std::optional<MessageAnswer> defaultButton = std::nullopt);

// What Enter answers: the message's default button, else its first button.
MessageAnswer DefaultAnswer(const sMessage& message);

// Installs a sink and returns the one it replaces; an empty sink restores the console sink.
MessageSink SetMessageSink(MessageSink sink);

// The console sink: the text as one line on standard output, answered with the default button.
MessageAnswer PrintMessageLine(const sMessage& message);

// The console tool switches the shared code to its console behaviour (console wording of
// messages, explanation trace); the desktop program and the tests leave it off.
bool IsConsoleMode();
void SetConsoleMode(bool console);

}  // namespace platform
