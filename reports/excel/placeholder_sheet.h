#pragma once
// The first worksheet of an export's workbook as a template: placeholders found and replaced,
// template rows and columns copied, columns of values filled downwards.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/excel/excel_session.h"

class CPlaceholderSheet {
public:
    CPlaceholderSheet(sExcelSession& session, IExcelProgress& progress);

    // The first cell, row by row from A1, whose whole text is the code. The search covers
    // A1:AZ1000 and every row and column the export inserted since. Spreadsheets of version
    // 8 and 9 compare without case.
    std::optional<CXlRange> FindPlaceholder(std::string_view code);
    // False when the code is not found; then nothing is written.
    bool ReplacePlaceholder(std::string_view code, std::string_view value, ExcelValueMode mode);

    // Inserts count copies of the anchor code's row (or column) in front of it, so that the
    // template row ends the block. False when the anchor is missing.
    bool CopyTemplateRow(std::string_view anchor, int count);
    bool CopyTemplateColumn(std::string_view anchor, int count);

    // Value k goes k rows below the code's cell. An empty value leaves its cell alone unless
    // the cell still holds the code (a copied row), which it clears; the first always clears.
    void FillColumn(std::string_view code, const std::vector<std::string>& values);
    // Every value written, empty ones included, from the code's cell downwards (no values
    // clear the code's cell); false when the code is missing.
    bool WriteDownwards(std::string_view code, const std::vector<std::string>& values);

    void SetProgressRange(int count) { m_Progress.SetProgressRange(count); }
    void StepProgress() { m_Progress.StepProgress(); }
    sExcelSession& Session() { return m_Session; }
    // Spreadsheets of version 8 and 9 find codes without regard to case.
    bool MatchCase() const;

private:
    bool MatchesCode(const CXlRange& cell, std::string_view code) const;

    sExcelSession& m_Session;
    IExcelProgress& m_Progress;
    int m_InsertedRows = 0;
    int m_InsertedColumns = 0;
};
