// Feeds arbitrary bytes to the workbook template reader, then does what an export does to a
// template it opened: finds a code, copies its row and column in, and saves and reads back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/excel/ole_errors.h"
#include "platform/excel/workbook_document.h"

namespace {

void Exercise(xl::CWorkbookDocument& book)
{
    if (book.SheetCount() == 0)
        return;
    xl::CSheetModel& sheet = book.Sheet(0);
    const auto found = sheet.Find({1, 1, 1000, 52}, "$PP", true);
    const xl::sCellPosition anchor = found.value_or(xl::sCellPosition{1, 1});
    book.clipboard = sheet.CopyRows(anchor.row, anchor.row);
    book.Insert(0, xl::InsertAxis::Rows, anchor.row, 1);
    book.Sheet(0).Paste(*book.clipboard, anchor.row);
    book.clipboard = book.Sheet(0).CopyColumns(anchor.column, anchor.column);
    book.Insert(0, xl::InsertAxis::Columns, anchor.column, 1);
    book.Sheet(0).Paste(*book.clipboard, anchor.column);
    book.clipboard.reset();
    const std::string saved = book.SaveBytes();
    xl::CWorkbookDocument::FromBytes(saved, "saved");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        xl::CWorkbookDocument book =
            xl::CWorkbookDocument::FromBytes(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
        Exercise(book);
    } catch (const COleDispatchException&) {
        // A template that is refused, or an insert that is, leaves nothing to check.
    } catch (const COleException&) {
    }
    return 0;
}
