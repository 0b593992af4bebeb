/*
 * Finds the page objects in the raw bytes of a PDF by pattern and returns the width and height of
 * each, in file order; a file that can't be read gives an empty list.
 */
#pragma once
// What a printed PDF says about its pages, read from the file's page objects.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

struct sPdfPage {
    double width = 0;
    double height = 0;
    bool Landscape() const { return width > height; }
};

inline std::vector<sPdfPage> PdfPages(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<sPdfPage> pages;
    // The word boundary keeps the /Pages tree node from matching. Each page object must be
    // uncompressed and have its own MediaBox after its type.
    const std::regex page(R"(/Type\s*/Page\b[^s][\s\S]*?/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
    for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), page); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // The box lists left, bottom, right and top, so [0 0 595 842] gives 595 by 842, a portrait
        // page.
        pages.push_back({std::stod(m[3]) - std::stod(m[1]), std::stod(m[4]) - std::stod(m[2])});
    }
    return pages;
}
