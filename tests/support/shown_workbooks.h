#pragma once
// The workbooks an export shows, recorded while the object lives rather than opened.
#include <filesystem>
#include <vector>

#include "platform/excel/workbook_show.h"

class CShownWorkbooks {
public:
    CShownWorkbooks()
    {
        xl::SetWorkbookOpener([this](const std::filesystem::path& file) {
            files.push_back(file);
            return true;
        });
    }
    ~CShownWorkbooks() { xl::SetWorkbookOpener({}); }
    CShownWorkbooks(const CShownWorkbooks&) = delete;
    CShownWorkbooks& operator=(const CShownWorkbooks&) = delete;

    std::vector<std::filesystem::path> files;
};
