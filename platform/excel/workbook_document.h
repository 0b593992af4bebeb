#pragma once
// A workbook in memory: its package parts, the sheets as models, the cell formats, and the
// copied rows or columns waiting to be inserted.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/excel/ooxml_package.h"
#include "platform/excel/reference_shift.h"
#include "platform/excel/sheet_model.h"
#include "platform/excel/style_table.h"

namespace pugi {
class xml_document;
}

namespace xl {

class CWorkbookDocument {
public:
    ~CWorkbookDocument();
    CWorkbookDocument(CWorkbookDocument&&) noexcept;
    CWorkbookDocument& operator=(CWorkbookDocument&&) noexcept;

    // One empty sheet.
    static CWorkbookDocument NewEmpty();
    // A workbook or template file; COleDispatchException when it is missing or no workbook.
    static CWorkbookDocument Open(const std::filesystem::path& path);
    // The bytes of such a file; origin names it in the messages.
    static CWorkbookDocument FromBytes(std::string_view bytes, const std::string& origin);
    // The workbook as an .xlsx package; COleException when it cannot be built.
    std::string SaveBytes() const;

    int SheetCount() const;
    const std::string& SheetName(int sheet) const;
    CSheetModel& Sheet(int sheet);
    const CSheetModel& Sheet(int sheet) const;
    CStyleTable& Styles() { return m_Styles; }
    const CStyleTable& Styles() const { return m_Styles; }

    // Inserts empty rows or columns and moves the names that refer to the sheet with them.
    void Insert(int sheet, InsertAxis axis, int at, int count);

    std::optional<sClipboard> clipboard;

private:
    struct sSheet;
    CWorkbookDocument();
    static CWorkbookDocument FromParts(PartMap parts, const std::string& origin);

    PartMap m_Parts;
    std::string m_WorkbookPart;
    std::string m_StylesPart;
    std::string m_SharedStringsPart;
    std::unique_ptr<pugi::xml_document> m_Workbook;
    std::vector<sSheet> m_Sheets;
    CStyleTable m_Styles;
};

}  // namespace xl
