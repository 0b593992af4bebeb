/*
 * Passes each message to one process-wide sink and hands the sink's answer back to the caller. The
 * sink starts as PrintMessageLine, which asks nobody and answers through DefaultAnswer.
 */
#include "platform/messages.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

MessageSink& CurrentSink()
{
    // Built on first use, so a message shown during static initialisation elsewhere still finds a
    // sink.
    static MessageSink sink = PrintMessageLine;
    return sink;
}

bool g_ConsoleMode = false;

}  // namespace

MessageAnswer PrintMessageLine(const sMessage& message)
{
    std::fputs(message.text.c_str(), stdout);
    // "Done\n" gets no second line end, and an empty text prints one blank line.
    if (message.text.empty() || message.text.back() != '\n')
        std::fputc('\n', stdout);
    std::fflush(stdout);
    return DefaultAnswer(message);
}

MessageAnswer DefaultAnswer(const sMessage& message)
{
    if (message.defaultButton)
        return *message.defaultButton;
    switch (message.buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    default:
        return MessageAnswer::Ok;
    }
}

MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons, const std::string& caption,
                          std::optional<MessageAnswer> defaultButton)
{
    return CurrentSink()(sMessage{text, caption, icon, buttons, defaultButton});
}

MessageSink SetMessageSink(MessageSink sink)
{
    // Calling an empty std::function throws, so an empty sink is never stored.
    MessageSink previous = std::exchange(CurrentSink(), sink ? std::move(sink) : MessageSink(PrintMessageLine));
    return previous;
}

bool IsConsoleMode()
{
    return g_ConsoleMode;
}

void SetConsoleMode(bool console)
{
    g_ConsoleMode = console;
}

}  // namespace platform
