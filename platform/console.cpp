#include "platform/console.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

int PollConsoleKey()
{
    if (isatty(STDIN_FILENO) != 1)
        return -1;
    termios saved{};
    if (tcgetattr(STDIN_FILENO, &saved) != 0)
        return -1;
    // Without canonical mode a single key is readable at once, without waiting for Enter.
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0)
        return -1;
    int key = -1;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) == 1 && (input.revents & POLLIN) != 0) {
        unsigned char byte = 0;
        if (read(STDIN_FILENO, &byte, 1) == 1)
            key = byte;
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return key;
}

}  // namespace platform
