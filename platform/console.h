#pragma once
// Non-blocking look at the keyboard of the console the program runs in. Only a
// terminal on standard input is polled; a pipe, a file or no input at all never
// yields a key, so batch runs and tests are not disturbed.

namespace platform {

constexpr int KEY_ESCAPE = 27;

// The key waiting on a terminal's standard input, read without blocking; -1 when none.
int PollConsoleKey();

}  // namespace platform
