#pragma once
// Outputs left for a reviewer: when VEXIL_ARTIFACTS names a folder, a test may leave
// what it produced (files, screenshots, PDFs) in a folder named after the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

// "Suite.Test" of the test that runs: the usual name of its artifacts folder.
inline std::string CurrentTestName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

// The test's own folder below VEXIL_ARTIFACTS, created; nothing without the variable.
inline std::optional<std::filesystem::path> ArtifactsFolder(std::string_view testName)
{
    const char* root = std::getenv("VEXIL_ARTIFACTS");
    if (root == nullptr || *root == '\0')
        return std::nullopt;
    std::filesystem::path folder = std::filesystem::path(root) / testName;
    std::filesystem::create_directories(folder);
    return folder;
}

// Copies a file the test made into its artifacts folder, when there is one.
inline void KeepArtifact(std::string_view testName, const std::filesystem::path& file)
{
    if (const auto folder = ArtifactsFolder(testName))
        std::filesystem::copy_file(file, *folder / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

// Writes bytes the test made into its artifacts folder, when there is one.
inline void KeepArtifactBytes(std::string_view testName, std::string_view fileName, std::string_view bytes)
{
    if (const auto folder = ArtifactsFolder(testName))
        std::ofstream(*folder / fileName, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
