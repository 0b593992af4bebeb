/*
 * Turns the arguments into a start action or a file to open. The last argument is tested for a
 * registration switch first, and a match returns at once without a file, whatever came before it.
 */
#include "app/core/command_line.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

bool IsSwitch(std::string_view argument, std::string_view name)
{
    // The length test goes first: it rejects an empty argument before front() reads it and gives
    // std::equal two equal lengths. "/regserver" has 10 characters, one more than "RegServer".
    if (argument.size() != name.size() + 1 || (argument.front() != '-' && argument.front() != '/'))
        return false;
    argument.remove_prefix(1);
    return std::equal(argument.begin(), argument.end(), name.begin(), [](char a, char b) {
        // tolower is undefined for negative values, which a plain char can hold, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

sCommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    sCommandLine line;
    if (arguments.empty())
        return line;
    const std::string& last = arguments.back();
    if (IsSwitch(last, "UnregServer")) {
        line.action = StartAction::UnregisterServer;
        return line;
    }
    if (IsSwitch(last, "RegServer")) {
        line.action = StartAction::RegisterServer;
        return line;
    }
    // The first argument that is no option names the file to open.
    for (const std::string& argument : arguments)
        if (!argument.empty() && argument.front() != '-') {
            // Only a leading "-" rules an argument out, so an absolute path such as "/data/a" is
            // accepted: "-x", "/data/a", "b" gives "/data/a".
            line.file = argument;
            break;
        }
    return line;
}
