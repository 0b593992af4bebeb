/*
 * Keeps the state behind the application drivers and hands out workbooks and sheets from it.
 * Copies of an application and its workbook collection share one state object, whose list holds
 * each added document. Workbook and sheet drivers hold the document itself, so they keep working
 * after the application is gone. Edits stay in memory until SetVisible(true) writes out the
 * documents not yet shown.
 */
#include <utility>
#include <vector>

#include "platform/excel/workbook_document.h"
#include "platform/excel/xl_drivers.h"
#include "platform/messages.h"
#include "platform/path_text.h"

namespace xl {

struct sApplicationState {
    sShowTarget showTarget;
    std::string version = "16.0";
    std::string caption;
    bool visible = false;
    std::vector<std::shared_ptr<CWorkbookDocument>> workbooks;
    // Index of the first workbook not yet shown. It stays valid because workbooks are only ever
    // appended.
    std::size_t shownCount = 0;
    std::vector<std::filesystem::path> shownFiles;
};

}  // namespace xl

CXlApplication CXlApplication::Create(xl::sShowTarget showTarget)
{
    auto state = std::make_shared<xl::sApplicationState>();
    state->showTarget = std::move(showTarget);
    return CXlApplication(std::move(state));
}

xl::sApplicationState& CXlApplication::State() const
{
    if (!m_State)
        throw COleException(XL_E_POINTER);
    return *m_State;
}

std::string CXlApplication::Version() const
{
    return State().version;
}

void CXlApplication::SetVersion(std::string version) const
{
    State().version = std::move(version);
}

CXlWorkbooks CXlApplication::Workbooks() const
{
    // Called only for its null check, so the error arises here and not later in Add.
    State();
    return CXlWorkbooks(m_State);
}

void CXlApplication::SetVisible(bool visible) const
{
    xl::sApplicationState& state = State();
    state.visible = visible;
    if (!visible)
        return;
    // The count advances only after a workbook is through, so if saving throws, the next call
    // starts again with that one. With three workbooks and a count of 1, indexes 1 and 2 are
    // saved; a repeated call saves nothing, even if a shown workbook has changed since.
    for (; state.shownCount < state.workbooks.size(); ++state.shownCount) {
        const std::filesystem::path file =
            xl::SaveNewWorkbookFile(state.workbooks[state.shownCount]->SaveBytes(), state.showTarget);
        state.shownFiles.push_back(file);
        // The file is already saved and recorded, so a failed opener only causes a message and the
        // loop goes on.
        if (!xl::OpenWorkbookFile(file))
            platform::ShowMessage("The workbook was saved as\n" + platform::PathText(file) +
                                      "\nbut no spreadsheet program could be started to show it.",
                                  platform::MessageIcon::Warning);
    }
}

void CXlApplication::SetCaption(std::string_view caption) const
{
    State().caption = std::string(caption);
}

std::string CXlApplication::Caption() const
{
    return State().caption;
}

void CXlApplication::SetCutCopyMode(int mode) const
{
    // Each document has its own clipboard, so ending copy mode has to visit them all.
    if (mode == 0)
        for (const auto& book : State().workbooks)
            book->clipboard.reset();
}

std::vector<std::filesystem::path> CXlApplication::ShownFiles() const
{
    return State().shownFiles;
}

CXlWorkbook CXlWorkbooks::Add() const
{
    if (!m_State)
        throw COleException(XL_E_POINTER);
    auto book = std::make_shared<xl::CWorkbookDocument>(xl::CWorkbookDocument::NewEmpty());
    m_State->workbooks.push_back(book);
    return CXlWorkbook(std::move(book));
}

CXlWorkbook CXlWorkbooks::Add(const std::filesystem::path& templatePath) const
{
    if (!m_State)
        throw COleException(XL_E_POINTER);
    // Open throws before the list is touched, so a bad template adds no workbook.
    auto book = std::make_shared<xl::CWorkbookDocument>(xl::CWorkbookDocument::Open(templatePath));
    m_State->workbooks.push_back(book);
    return CXlWorkbook(std::move(book));
}

CXlSheets CXlWorkbook::Sheets() const
{
    if (!m_Book)
        throw COleException(XL_E_POINTER);
    return CXlSheets(m_Book);
}

std::string CXlWorkbook::SaveBytes() const
{
    if (!m_Book)
        throw COleException(XL_E_POINTER);
    return m_Book->SaveBytes();
}

int CXlSheets::Count() const
{
    if (!m_Book)
        throw COleException(XL_E_POINTER);
    return m_Book->SheetCount();
}

// Indexes count from 1 here and from 0 in the document. With two sheets, 2 gives sheet 1, 3 gives
// an empty driver and 0 throws. Callers can therefore walk the sheets until IsEmpty. The range
// starts at row 1, column 1, so addresses relative to it equal sheet addresses.
CXlWorksheet CXlSheets::Item(int index) const
{
    if (index < 1)
        throw COleDispatchException("Subscript out of range");
    if (index > Count())
        return {};
    return CXlRange(m_Book, index - 1, {1, 1, xl::MAX_ROW, xl::MAX_COLUMN});
}
