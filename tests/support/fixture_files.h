#pragma once
// Golden files under tests/fixtures, read and compared as bytes.
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#ifndef VEXIL_FIXTURES_DIR
#error "test suites define VEXIL_FIXTURES_DIR"
#endif

inline std::string FixturePath(std::string_view relativePath)
{
    return std::string(VEXIL_FIXTURES_DIR) + "/" + std::string(relativePath);
}

// The whole file; empty when it cannot be read, which the comparison then shows.
inline std::string ReadFixture(std::string_view relativePath)
{
    std::ifstream in(FixturePath(relativePath), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
