/*
 * Builds a closed world in a scratch folder where the engine search finds just what a test has
 * installed. The constructor creates the folders, points the environment at them and enters the
 * work folder; the destructor leaves that folder again. An installed engine is a copy of one
 * program, and its reply, arguments and input lie beside it under its own path plus a suffix. A
 * test therefore sets the reply before the run and reads the other files after it.
 */
#include "fake_engines.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::filesystem::path WithSuffix(const std::filesystem::path& engine, const char* suffix)
{
    return engine.string() + suffix;
}

}  // namespace

CFakeEngines::CFakeEngines() : m_SavedFolder(std::filesystem::current_path())
{
    // The folders come first, since the current folder can only be changed to one that exists.
    for (const auto& folder : {Vantrel(), WorkFolder(), TempFolder(), PathFolder()})
        std::filesystem::create_directories(folder);
    Set("XDG_DOCUMENTS_DIR", Documents().string());
    Set("JAVA_HOME", std::nullopt);
    // PATH holds a single folder that starts out empty, so a Java installed on the machine is not
    // found through it.
    Set("PATH", PathFolder().string());
    Set("TMPDIR", TempFolder().string());
    Set("VEXIL_FAKE_ENGINE_JOURNAL", (m_Scratch.Path() / "journal").string());
    std::filesystem::current_path(WorkFolder());
}

CFakeEngines::~CFakeEngines()
{
    // The body runs before the members are destroyed, so the process has left the work folder by
    // the time m_Scratch goes.
    std::filesystem::current_path(m_SavedFolder);
}

void CFakeEngines::Set(const std::string& name, const std::optional<std::string>& value)
{
    // A name set for the second time, as JAVA_HOME is by SetJavaHome, keeps its first
    // CEnvironmentValue and only gets a new value.
    const auto [variable, added] = m_Variables.try_emplace(name, name, value);
    if (!added)
        variable->second.Set(value);
}

std::filesystem::path CFakeEngines::Install(const std::filesystem::path& folder, const std::string& name) const
{
    std::filesystem::create_directories(folder);
    const std::filesystem::path target = folder / name;
    std::filesystem::copy_file(VEXIL_FAKE_ENGINE, target, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(target, std::filesystem::perms::owner_all);
    return target;
}

std::filesystem::path CFakeEngines::InstallJaVaFo()
{
    // The fake engine only checks that the JAR is a regular file, so any content will do.
    m_Scratch.Write(Vantrel() / "javafo.jar", "not a real archive");
    SetJavaHome(JavaHome());
    return Install(JavaHome() / "bin", "java");
}

void CFakeEngines::SetJavaHome(const std::optional<std::filesystem::path>& home)
{
    Set("JAVA_HOME", home ? std::optional<std::string>(home->string()) : std::nullopt);
}

void CFakeEngines::SetReply(const std::filesystem::path& engine, const std::string& pairList) const
{
    std::ofstream(WithSuffix(engine, ".reply"), std::ios::binary) << pairList;
}

std::vector<std::string> CFakeEngines::Arguments(const std::filesystem::path& engine) const
{
    return Lines(ReadFileBytes(WithSuffix(engine, ".args")));
}

std::string CFakeEngines::Input(const std::filesystem::path& engine) const
{
    return ReadFileBytes(WithSuffix(engine, ".input"));
}

std::vector<std::string> CFakeEngines::Journal() const
{
    return Lines(ReadFileBytes(m_Scratch.Path() / "journal"));
}

std::vector<std::filesystem::path> CFakeEngines::TempFiles() const
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TempFolder()))
        files.push_back(entry.path());
    // A directory iterator gives its entries in no fixed order.
    std::sort(files.begin(), files.end());
    return files;
}
