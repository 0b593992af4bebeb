/*
 * Tests path lookup against real files in scratch folders, while the environment comes from a map
 * instead of the process. A table drives the documents folder cases: each row's environment and
 * file content are written out, and the tilde in them is replaced by that row's scratch home. The
 * remaining tests build small folder trees and check which file is found and what counts as a
 * file.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The returned lookup owns its map, so it may outlive the caller's. An absent name gives nullopt
// while an empty value is returned as it is, which lets a case tell unset from empty.
platform::EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> values)
{
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        const auto found = values.find(name);
        if (found == values.end())
            return std::nullopt;
        return found->second;
    };
}

struct sDocumentsCase {
    const char* what;
    std::map<std::string, std::string> environment;  // "~" in a value stands for the scratch home
    const char* userDirs;                           // content of ~/.config/user-dirs.dirs, or none
    const char* expected;                           // "~" stands for the scratch home
};

// Only a leading tilde is replaced: with home "/tmp/h", "~/new" becomes "/tmp/h/new", while
// "/srv/docs" and an empty text stay unchanged.
std::string WithHome(std::string text, const std::string& home)
{
    if (text.starts_with('~'))
        text.replace(0, 1, home);
    return text;
}

TEST(DocumentsFolder, FollowsTheEnvironmentThenTheUserDirsFileThenHome)
{
    // In the malformed row each entry fails for its own reason: no quotes, a relative path, a name
    // that merely starts with $HOME, and a missing closing quote. None may be taken, so the result
    // falls back to ~/Documents.
    const sDocumentsCase cases[] = {
        {"variable wins", {{"HOME", "~"}, {"XDG_DOCUMENTS_DIR", "/srv/docs"}},
         "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "/srv/docs"},
        {"entry under home", {{"HOME", "~"}},
         "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
         "~/Dokumente"},
        {"absolute entry, CR LF", {{"HOME", "~"}}, "XDG_DOCUMENTS_DIR=\"/data/papers\"\r\n", "/data/papers"},
        {"last entry wins", {{"HOME", "~"}},
         "XDG_DOCUMENTS_DIR=\"$HOME/old\"\nXDG_DOCUMENTS_DIR=\"$HOME/new\"\n", "~/new"},
        {"entry in XDG_CONFIG_HOME", {{"HOME", "/nowhere"}, {"XDG_CONFIG_HOME", "~/.config"}},
         "XDG_DOCUMENTS_DIR=\"/data/papers\"\n", "/data/papers"},
        {"no file", {{"HOME", "~"}}, nullptr, "~/Documents"},
        {"no entry", {{"HOME", "~"}}, "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "~/Documents"},
        {"malformed entries", {{"HOME", "~"}},
         "XDG_DOCUMENTS_DIR=Documents\nXDG_DOCUMENTS_DIR=\"relative\"\nXDG_DOCUMENTS_DIR=\"$HOMEX\"\n"
         "XDG_DOCUMENTS_DIR=\"$HOME/open\n",
         "~/Documents"},
        {"empty variables count as unset", {{"HOME", "~"}, {"XDG_DOCUMENTS_DIR", ""}, {"XDG_CONFIG_HOME", ""}},
         "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "~/Dokumente"},
        {"nothing known", {}, nullptr, ""},
    };
    for (const sDocumentsCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a new home, so the "no file" row can't find a file written by a row before
        // it.
        const CScratchFolder home;
        const std::string homeText = home.Path().string();
        if (c.userDirs != nullptr)
            home.Write(".config/user-dirs.dirs", c.userDirs);
        std::map<std::string, std::string> environment;
        for (const auto& [name, value] : c.environment)
            environment[name] = WithHome(value, homeText);

        EXPECT_EQ(platform::DocumentsFolder(FakeEnvironment(environment)), fs::path(WithHome(c.expected, homeText)));
    }
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable)
{
    // The name must match that of the test executable, so renaming the binary breaks this check.
    EXPECT_TRUE(platform::FileExists(platform::ProgramFolder() / "test_platform"));
}

TEST(FindResource, LooksBesideTheProgramThenInTheSharedFolder)
{
    const CScratchFolder install;
    const fs::path bin = install.Path() / "bin";
    install.Write("bin/vexil.ini", "beside");
    install.Write("share/vexil/vexil.ini", "shared");
    install.Write("share/vexil/help/start.html", "help");
    fs::create_directories(install.Path() / "share/vexil/templates");

    // Both folders hold vexil.ini, and the content shows which one was picked.
    EXPECT_EQ(ReadFileBytes(platform::FindResource("vexil.ini", bin).value()), "beside");
    EXPECT_EQ(ReadFileBytes(platform::FindResource("help/start.html", bin).value()), "help");
    EXPECT_FALSE(platform::FindResource("vexil.css", bin));
    // The templates folder exists in the shared folder, but a folder is no resource.
    EXPECT_FALSE(platform::FindResource("templates", bin));
    EXPECT_FALSE(platform::FindResource("vexil.ini", fs::path()));
}

TEST(FileExists, TrueOnlyForAnExistingNonFolder)
{
    const CScratchFolder scratch;
    const fs::path file = scratch.Write("bbpPairings", "");
    // Links are judged by their target: this one leads to a file, the next to nothing.
    fs::create_symlink(file, scratch.Path() / "link");
    fs::create_symlink(scratch.Path() / "gone", scratch.Path() / "dangling");

    EXPECT_TRUE(platform::FileExists(file));
    EXPECT_TRUE(platform::FileExists(scratch.Path() / "link"));
    EXPECT_FALSE(platform::FileExists(scratch.Path() / "dangling"));
    EXPECT_FALSE(platform::FileExists(scratch.Path() / "missing"));
    EXPECT_FALSE(platform::FileExists(scratch.Path()));
}

}  // namespace
