/*
 * Keeps the template list and the last choice in step after the dialog, a load or a failed open. A
 * loaded, typed or selected user template ends in MakeUserTemplate, which puts it where a last
 * choice of 2 points. The state holds references, so changes reach the caller's list directly.
 * Dialog rows and list indexes differ by FirstTemplateEntry(kind), which is subtracted for the
 * dialog and added back for the choice.
 */
#include "reports/excel/template_choice.h"

#include <algorithm>

namespace {

// Puts the path at index 2, removing an equal entry from the first offered one on.
void MakeUserTemplate(std::vector<std::string>& templates, ExcelExportKind kind, const std::string& path)
{
    // The path must not refer to an element of the list, because erase shifts the elements. With
    // path B, {none, default, A, B} becomes {none, default, B, A}.
    const auto first = templates.begin() + std::min<std::ptrdiff_t>(FirstTemplateEntry(kind), templates.size());
    const auto equal = std::find(first, templates.end(), path);
    if (equal != templates.end())
        templates.erase(equal);
    // A short list is padded with empty entries so that index 2 exists as an insert position.
    while (templates.size() < TEMPLATE_USER)
        templates.emplace_back();
    templates.insert(templates.begin() + TEMPLATE_USER, path);
}

}  // namespace

int ClampedLastTemplate(const std::vector<std::string>& templates, int lastTemplate, ExcelExportKind kind)
{
    if (lastTemplate >= TEMPLATE_USER)
        return templates.size() > TEMPLATE_USER ? TEMPLATE_USER : TEMPLATE_DEFAULT;
    if (lastTemplate <= TEMPLATE_NONE)
        return FirstTemplateEntry(kind) == TEMPLATE_NONE ? TEMPLATE_NONE : TEMPLATE_DEFAULT;
    return TEMPLATE_DEFAULT;
}

std::vector<std::string> OfferedTemplates(const std::vector<std::string>& templates, ExcelExportKind kind)
{
    const std::size_t first = std::min<std::size_t>(FirstTemplateEntry(kind), templates.size());
    return {templates.begin() + static_cast<std::ptrdiff_t>(first), templates.end()};
}

int PreselectedTemplateRow(const std::vector<std::string>& templates, int lastTemplate, ExcelExportKind kind)
{
    return ClampedLastTemplate(templates, lastTemplate, kind) - FirstTemplateEntry(kind);
}

void ApplyLoadedTemplate(sExcelTemplateState& state, ExcelExportKind kind, const std::string& path)
{
    MakeUserTemplate(state.templates, kind, path);
    state.lastTemplate = TEMPLATE_USER;
}

void ApplyTemplateChoice(sExcelTemplateState& state, ExcelExportKind kind, int selectedRow, const std::string& text)
{
    const std::vector<std::string> offered = OfferedTemplates(state.templates, kind);
    // The row counts only while the text still equals its entry; text edited after selecting is
    // treated as typed.
    const bool selected = selectedRow >= 0 && selectedRow < static_cast<int>(offered.size()) &&
                          offered[static_cast<std::size_t>(selectedRow)] == text;
    // Row 2 of a kind whose first entry is 1 means list index 3, which MakeUserTemplate then moves
    // to 2.
    int index = selected ? selectedRow + FirstTemplateEntry(kind) : -1;
    if (!selected && (text.empty() || (state.templates.size() > TEMPLATE_DEFAULT && text == state.templates[TEMPLATE_DEFAULT])))
        index = TEMPLATE_DEFAULT;
    if (index == TEMPLATE_NONE || index == TEMPLATE_DEFAULT) {
        state.lastTemplate = index;
        return;
    }
    MakeUserTemplate(state.templates, kind, text);
    state.lastTemplate = TEMPLATE_USER;
}

void RemoveFailedTemplate(sExcelTemplateState& state, ExcelExportKind kind, const std::string& path)
{
    const auto equal = std::find(state.templates.begin(), state.templates.end(), path);
    if (equal != state.templates.end() && equal - state.templates.begin() >= TEMPLATE_USER)
        state.templates.erase(equal);
    // Must follow the erase, since it depends on the list's size: removing the only user template
    // turns 2 into 1, while with another one left 2 stays.
    state.lastTemplate = ClampedLastTemplate(state.templates, state.lastTemplate, kind);
}
