/*
 * Tests the creation and deletion of temporary files with TMPDIR pointing at a scratch folder. The
 * fixture sets the variable before each test and restores it afterwards, so a test may point it
 * elsewhere without cleaning up. The variable belongs to the whole process, so these tests can't
 * share it with threads that read it.
 */
#include "platform/tempfile.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Points the temporary folder at a scratch folder for the test's lifetime.
class TempFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied into a string because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* previous = getenv("TMPDIR"))
            m_PreviousTmpDir = previous;
        setenv("TMPDIR", m_Scratch.Path().c_str(), 1);
    }
    void TearDown() override
    {
        if (m_PreviousTmpDir)
            setenv("TMPDIR", m_PreviousTmpDir->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    // As a member, the folder exists before SetUp and is removed only after TearDown has restored
    // TMPDIR.
    CScratchFolder m_Scratch;
    std::optional<std::string> m_PreviousTmpDir;
};

TEST_F(TempFile, CreatesAnEmptyPrivateFileWithThePrefixInTheTemporaryFolder)
{
    for (const char* prefix : {"vxt", "vxp"}) {
        SCOPED_TRACE(prefix);
        const std::optional<fs::path> path = platform::CreateTempFile(prefix);
        ASSERT_TRUE(path);
        EXPECT_EQ(path->parent_path(), m_Scratch.Path());
        const std::string name = path->filename().string();
        EXPECT_TRUE(name.starts_with(prefix));
        EXPECT_GT(name.size(), std::string(prefix).size());
        EXPECT_TRUE(fs::is_regular_file(*path));
        EXPECT_EQ(fs::file_size(*path), 0u);
        // The comparison is exact: read and write for the owner, and no bit for group or others.
        EXPECT_EQ(fs::status(*path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(TempFile, NeverHandsOutAnExistingFile)
{
    std::vector<fs::path> paths;
    for (int i = 0; i < 200; ++i) {
        const std::optional<fs::path> path = platform::CreateTempFile("vxt");
        ASSERT_TRUE(path);
        m_Scratch.Write(path->filename(), path->filename().string());  // a later call must not reuse or empty it
        paths.push_back(*path);
    }
    // The set drops duplicates, so equal sizes mean that all 200 paths differ.
    EXPECT_EQ(std::set<fs::path>(paths.begin(), paths.end()).size(), paths.size());
    for (const fs::path& path : paths)
        EXPECT_EQ(ReadFileBytes(path), path.filename().string());
}

TEST_F(TempFile, FailsWithoutATemporaryFolderOrWithAPathInThePrefix)
{
    EXPECT_FALSE(platform::CreateTempFile("../vxt"));
    EXPECT_FALSE(platform::CreateTempFile("sub/vxt"));
    // A refused prefix must leave nothing behind. This check has to come before a-file is written
    // to the same folder below.
    EXPECT_TRUE(fs::is_empty(m_Scratch.Path()));

    setenv("TMPDIR", (m_Scratch.Path() / "missing").c_str(), 1);
    EXPECT_FALSE(platform::CreateTempFile("vxt"));
    // Here TMPDIR names an existing path that is a file, not a folder.
    setenv("TMPDIR", m_Scratch.Write("a-file", "").c_str(), 1);
    EXPECT_FALSE(platform::CreateTempFile("vxt"));
}

TEST_F(TempFile, DeletesOnlyWhatExists)
{
    const std::optional<fs::path> path = platform::CreateTempFile("vxp");
    ASSERT_TRUE(path);
    platform::DeleteFileIfExists(*path);
    EXPECT_FALSE(fs::exists(*path));
    EXPECT_NO_THROW(platform::DeleteFileIfExists(*path));
    // An empty path is accepted and does nothing visible.
    EXPECT_NO_THROW(platform::DeleteFileIfExists({}));
}

}  // namespace
