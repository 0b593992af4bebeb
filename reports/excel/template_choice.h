#pragma once
// The template list of the exports and the choice the template dialog makes in it. The list
// holds "--- no template ---" at 0, "- default template -" at 1, then the user's templates,
// the latest first; the last choice is 0 (no template), 1 (the kind's default) or 2 (the
// user template at index 2).
#include <string>
#include <vector>

#include "reports/excel/excel_export_kind.h"

struct sExcelTemplateState {
    std::vector<std::string>& templates;
    int& lastTemplate;
    // The kind's default template: a full path, or a name in the shipped templates folder.
    std::string& defaultTemplate;
};

constexpr int TEMPLATE_NONE = 0;
constexpr int TEMPLATE_DEFAULT = 1;
constexpr int TEMPLATE_USER = 2;

// The last choice as the kind can use it: never "no template" where the kind does not offer
// it, never a user template the list no longer holds.
int ClampedLastTemplate(const std::vector<std::string>& templates, int lastTemplate, ExcelExportKind kind);

// The entries the dialog offers, in list order, and the row it selects at first.
std::vector<std::string> OfferedTemplates(const std::vector<std::string>& templates, ExcelExportKind kind);
int PreselectedTemplateRow(const std::vector<std::string>& templates, int lastTemplate, ExcelExportKind kind);

// A template loaded with "Load...": it becomes user template 2 and the last choice at once.
void ApplyLoadedTemplate(sExcelTemplateState& state, ExcelExportKind kind, const std::string& path);

// OK in the dialog: the selected row (-1 for none) and the combo box's text. Text that is not
// the selected entry was typed: empty text means the default, other text a user template.
void ApplyTemplateChoice(sExcelTemplateState& state, ExcelExportKind kind, int selectedRow, const std::string& text);

// Removes a user template that failed to open; the last choice stays usable.
void RemoveFailedTemplate(sExcelTemplateState& state, ExcelExportKind kind, const std::string& path);
