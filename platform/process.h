#pragma once
// Child programs of the outside pairing engines: started from an argument vector
// (never through a shell, so no argument is reinterpreted) and waited for.
#include <string>
#include <vector>

namespace platform {

enum class ChildOutput {
    Inherit,  // the child writes to our standard output and error
    Discard,  // the child's standard output and error go to /dev/null
};

struct sProcessResult {
    bool started = false;
    // The child's exit code; 128 + the signal number when a signal ended it.
    int exitStatus = -1;
};

// Runs arguments[0] (a path, not looked up in PATH) with the whole vector as its
// arguments and the current environment, and waits for it without time-out.
// The child inherits no descriptor but standard input, output and error.
sProcessResult RunProcess(const std::vector<std::string>& arguments, ChildOutput output = ChildOutput::Inherit);

}  // namespace platform
