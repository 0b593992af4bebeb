/*
 * Checks which sink ShowMessage hands a message to and which answer comes back. The sink set by
 * SetMessageSink outlives the call that sets it, so the first test installs its own and then puts
 * the console sink back, which the other two read through captured stdout.
 */
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Messages, SinkReceivesEveryMessageAndAnswers)
{
    std::vector<platform::sMessage> seen;
    platform::SetMessageSink([&seen](const platform::sMessage& message) {
        seen.push_back(message);
        return platform::MessageAnswer::No;
    });
    const auto answer = platform::ShowMessage("Delete?", platform::MessageIcon::Question,
                                              platform::MessageButtons::YesNo, "Vexil");
    // An empty function brings the console sink back. The lambda refers to the local seen, so it
    // has to go before an ASSERT can leave the test early.
    platform::SetMessageSink({});

    EXPECT_EQ(answer, platform::MessageAnswer::No);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Delete?");
    EXPECT_EQ(seen[0].caption, "Vexil");
    EXPECT_EQ(seen[0].icon, platform::MessageIcon::Question);
}

TEST(Messages, ConsoleSinkPrintsOneLine)
{
    ::testing::internal::CaptureStdout();
    platform::ShowMessage("Can't import TRF with no players.", platform::MessageIcon::Error);
    // A text that already ends in a line end gets no second one.
    platform::ShowMessage("already ends\n");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Can't import TRF with no players.\nalready ends\n");
}

TEST(Messages, ConsoleSinkAnswersWithTheDefaultButton)
{
    using platform::MessageAnswer;
    using platform::MessageButtons;
    struct sCase {
        MessageButtons buttons;
        std::optional<MessageAnswer> defaultButton;
        MessageAnswer expected;
    };
    // Without a default the affirmative button answers, Ok or Yes; a given default wins, so YesNo
    // with No answers No.
    const sCase cases[] = {
        {MessageButtons::Ok, std::nullopt, MessageAnswer::Ok},
        {MessageButtons::OkCancel, std::nullopt, MessageAnswer::Ok},
        {MessageButtons::OkCancel, MessageAnswer::Cancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo, std::nullopt, MessageAnswer::Yes},
        {MessageButtons::YesNo, MessageAnswer::No, MessageAnswer::No},
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel, MessageAnswer::Cancel},
    };
    for (const sCase& test : cases) {
        ::testing::internal::CaptureStdout();
        const MessageAnswer answer =
            platform::ShowMessage("Clear?", platform::MessageIcon::Question, test.buttons, "", test.defaultButton);
        ::testing::internal::GetCapturedStdout();
        // The button set is a scoped enum, which a stream takes only as a number.
        EXPECT_EQ(answer, test.expected) << static_cast<int>(test.buttons);
    }
}

}  // namespace
