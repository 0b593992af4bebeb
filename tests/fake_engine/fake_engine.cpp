// Stands in for bbpPairings and for java running JaVaFo. It accepts exactly their command lines
//   ENGINE --dutch INPUT -p OUTPUT
//   JAVA -ea -jar JAR INPUT -p OUTPUT
// and answers with a pair list that the test chose. Everything is keyed on the path it was
// started by (argv[0]), so that every installed copy has its own files beside it:
//   <argv0>.args   written: the arguments, one per line
//   <argv0>.input  written: a copy of the TRF(x) input
//   <argv0>.reply  read: copied to OUTPUT; without it the engine fails and leaves no OUTPUT
// When VEXIL_FAKE_ENGINE_JOURNAL names a file, argv[0] is appended to it as one line.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct sCommand {
    std::string input;
    std::string output;
};

bool ParseCommand(const std::vector<std::string>& args, sCommand& command)
{
    if (args.size() == 5 && args[1] == "--dutch" && args[3] == "-p") {
        command = {args[2], args[4]};
        return true;
    }
    if (args.size() == 7 && args[1] == "-ea" && args[2] == "-jar" && args[5] == "-p" &&
        std::filesystem::is_regular_file(args[3])) {
        command = {args[4], args[6]};
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv, argv + argc);
    const std::string self = args.at(0);

    std::ofstream record(self + ".args", std::ios::binary | std::ios::trunc);
    for (const std::string& arg : args)
        record << arg << '\n';
    if (const char* journal = std::getenv("VEXIL_FAKE_ENGINE_JOURNAL"))
        std::ofstream(journal, std::ios::binary | std::ios::app) << self << '\n';

    sCommand command;
    if (!ParseCommand(args, command))
        return 2;
    std::error_code error;
    std::filesystem::copy_file(command.input, self + ".input", std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        return 3;
    if (!std::filesystem::exists(self + ".reply")) {
        std::filesystem::remove(command.output, error);
        return 1;
    }
    std::filesystem::copy_file(self + ".reply", command.output, std::filesystem::copy_options::overwrite_existing,
                               error);
    return error ? 4 : 0;
}
