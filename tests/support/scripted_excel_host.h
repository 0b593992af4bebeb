/*
 * Stands in for the desktop during an Excel export: file dialogs take their answers from
 * chooserAnswers in order, while stored defaults and progress calls are recorded in public fields
 * for the test to inspect. Opening and closing the progress window must alternate, or the test
 * fails.
 */
#pragma once
// The desktop side of an export for tests: answers the file dialog from a script, records the
// stored defaults and the progress window, fails on a file dialog nobody expected.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "reports/excel/excel_session.h"

class CScriptedExcelHost : public IExcelHost {
public:
    std::optional<std::string> ChooseReplacementTemplate(const std::string& failedPath) override
    {
        offeredPaths.push_back(failedPath);
        // An empty queue fails the test, whereas a queued nullopt plays a user who cancels; the
        // export sees nullopt in both cases.
        if (chooserAnswers.empty()) {
            ADD_FAILURE() << "unexpected file dialog for " << failedPath;
            return std::nullopt;
        }
        std::optional<std::string> answer = chooserAnswers.front();
        chooserAnswers.pop_front();
        return answer;
    }
    void StoreDefaultTemplate(ExcelExportKind kind, const std::string& path) override
    {
        storedDefaults.emplace_back(kind, path);
    }
    void OpenProgress() override
    {
        EXPECT_FALSE(progressOpen) << "a second progress window";
        progressOpen = true;
        ++progressOpened;
    }
    void CloseProgress() override
    {
        EXPECT_TRUE(progressOpen) << "no progress window to close";
        progressOpen = false;
    }
    void SetProgressRange(int count) override
    {
        progressRange = count;
        // Steps count from the latest range: range 5, three steps, then range 2 and one step
        // leaves progressSteps at 1.
        progressSteps = 0;
    }
    void StepProgress() override { ++progressSteps; }

    std::deque<std::optional<std::string>> chooserAnswers;
    std::vector<std::string> offeredPaths;
    std::vector<std::pair<ExcelExportKind, std::string>> storedDefaults;
    bool progressOpen = false;
    int progressOpened = 0;
    int progressRange = 0;
    int progressSteps = 0;
};
