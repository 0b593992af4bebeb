#pragma once
// Exports run against the built templates, their workbooks shown into a scratch folder and
// recorded rather than opened.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "reports/excel/excel_session.h"
#include "support/scripted_excel_host.h"
#include "support/scratch_folder.h"
#include "support/shown_workbooks.h"

#ifndef VEXIL_TEMPLATES_DIR
#error "the excel suite defines VEXIL_TEMPLATES_DIR"
#endif

// The template list as the program starts with it, and the kind's shipped default.
struct sTemplateSettings {
    std::vector<std::string> templates{"--- no template ---", "- default template -"};
    int lastTemplate = 1;
    std::string defaultTemplate;

    sExcelTemplateState State() { return {templates, lastTemplate, defaultTemplate}; }
};

inline sExcelEnvironment TestEnvironment(const CScratchFolder& scratch)
{
    return {scratch.Path() / "Vantrel", VEXIL_TEMPLATES_DIR};
}
