#include "platform/console.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A key waiting in a pipe is no key press: only a terminal is polled.
TEST(Console, InputThatIsNoTerminalYieldsNoKey)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int savedInput = dup(STDIN_FILENO);
    ASSERT_GE(savedInput, 0);
    ASSERT_GE(dup2(pipeEnds[0], STDIN_FILENO), 0);
    const char escape = platform::KEY_ESCAPE;
    ASSERT_EQ(write(pipeEnds[1], &escape, 1), 1);

    const int key = platform::PollConsoleKey();

    dup2(savedInput, STDIN_FILENO);
    close(savedInput);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    EXPECT_EQ(key, -1);
}

}  // namespace
