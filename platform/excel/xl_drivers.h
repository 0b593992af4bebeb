#pragma once
// The spreadsheet object model the exports drive: application, workbooks, sheets, ranges,
// fonts and interiors, over workbooks held in memory. Drivers are small values; copies
// refer to the same object. A default-constructed driver holds no object, and every call
// on it raises COleException. Texts are in the program's code page (Windows-1252).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/excel/cell_reference.h"
#include "platform/excel/ole_errors.h"
#include "platform/excel/workbook_show.h"

namespace xl {
class CWorkbookDocument;
struct sApplicationState;
}

// Insert directions (for whole rows and columns the direction follows from the range).
constexpr int XL_SHIFT_DOWN = -4121;
constexpr int XL_SHIFT_RIGHT = -4161;
constexpr int XL_RIGHT = -4152;
// Interior.ColorIndex of a cell without a fill, and the automatic colour.
constexpr int XL_COLOR_INDEX_NONE = -4142;
constexpr int XL_COLOR_INDEX_AUTOMATIC = -4105;

class CXlFont;
class CXlInterior;

class CXlRange {
public:
    CXlRange() = default;
    bool IsEmpty() const { return m_Book == nullptr; }

    // Addresses are relative to this range's first cell; a bad one raises COleDispatchException.
    CXlRange Range(std::string_view cell1, std::string_view cell2) const;
    CXlRange Columns() const;
    // The first cell, row by row from the first, whose whole text equals what; nothing when none.
    std::optional<CXlRange> Find(std::string_view what, bool matchCase) const;
    CXlRange Offset(int rows, int columns) const;
    CXlRange EntireRow() const;
    CXlRange EntireColumn() const;
    // Whole rows or whole columns onto the clipboard.
    void Copy() const;
    // Whole rows or columns at this place; with copied rows or columns on the clipboard,
    // a copy of them. Refused when data would be pushed off the sheet.
    void Insert(int shift) const;
    // The columns of the range fit their contents.
    void AutoFit() const;
    CXlFont Font() const;
    CXlInterior Interior() const;
    void SetNumberFormat(std::string_view format) const;
    // Typed text: a number where a General cell would take it as one, else text; never a formula.
    void SetValue2(std::string_view text) const;
    std::string GetValue2() const;
    std::string GetNumberFormat() const;
    int Row() const;
    int Column() const;

private:
    friend class CXlSheets;
    friend class CXlFont;
    friend class CXlInterior;
    CXlRange(std::shared_ptr<xl::CWorkbookDocument> book, int sheet, const xl::sCellRect& rect);
    xl::CWorkbookDocument& Book() const;
    template <typename Change>
    void ForEachCell(Change change) const;

    std::shared_ptr<xl::CWorkbookDocument> m_Book;
    int m_Sheet = 0;
    xl::sCellRect m_Rect;
};

// The export's worksheet is a range over the whole sheet.
using CXlWorksheet = CXlRange;

class CXlFont {
public:
    CXlFont() = default;
    void SetBold(bool bold) const;

private:
    friend class CXlRange;
    explicit CXlFont(CXlRange range) : m_Range(std::move(range)) {}
    CXlRange m_Range;
};

class CXlInterior {
public:
    CXlInterior() = default;
    // Of the range's first cell; XL_COLOR_NONE (-4142) without a fill.
    int GetColorIndex() const;
    // 1 to 56 of the palette; 0, -4142 (none) and -4105 (automatic) remove the fill.
    // Any other index raises COleDispatchException.
    void SetColorIndex(int colorIndex) const;

private:
    friend class CXlRange;
    explicit CXlInterior(CXlRange range) : m_Range(std::move(range)) {}
    CXlRange m_Range;
};

class CXlSheets {
public:
    CXlSheets() = default;
    int Count() const;
    // The sheet at a 1-based index; past the last sheet a driver without object.
    CXlWorksheet Item(int index) const;

private:
    friend class CXlWorkbook;
    explicit CXlSheets(std::shared_ptr<xl::CWorkbookDocument> book) : m_Book(std::move(book)) {}
    std::shared_ptr<xl::CWorkbookDocument> m_Book;
};

class CXlWorkbook {
public:
    CXlWorkbook() = default;
    bool IsEmpty() const { return m_Book == nullptr; }
    CXlSheets Sheets() const;
    // The workbook as an .xlsx package.
    std::string SaveBytes() const;

private:
    friend class CXlWorkbooks;
    explicit CXlWorkbook(std::shared_ptr<xl::CWorkbookDocument> book) : m_Book(std::move(book)) {}
    std::shared_ptr<xl::CWorkbookDocument> m_Book;
};

class CXlWorkbooks {
public:
    CXlWorkbooks() = default;
    // A new empty workbook.
    CXlWorkbook Add() const;
    // A new workbook from a template (.xltx or .xlsx); COleDispatchException when the file is
    // missing or no workbook.
    CXlWorkbook Add(const std::filesystem::path& templatePath) const;

private:
    friend class CXlApplication;
    explicit CXlWorkbooks(std::shared_ptr<xl::sApplicationState> state) : m_State(std::move(state)) {}
    std::shared_ptr<xl::sApplicationState> m_State;
};

class CXlApplication {
public:
    // An application without object; Create gives a running one.
    CXlApplication() = default;
    static CXlApplication Create(xl::sShowTarget showTarget);
    bool IsEmpty() const { return m_State == nullptr; }

    std::string Version() const;
    void SetVersion(std::string version) const;
    CXlWorkbooks Workbooks() const;
    // Made visible, every workbook not yet shown is saved into a new file and opened; when
    // opening fails a message names the file.
    void SetVisible(bool visible) const;
    void SetCaption(std::string_view caption) const;
    std::string Caption() const;
    // 0 ends the copy mode: the clipboard is emptied.
    void SetCutCopyMode(int mode) const;
    // The files the shown workbooks were saved in, in order.
    std::vector<std::filesystem::path> ShownFiles() const;

private:
    explicit CXlApplication(std::shared_ptr<xl::sApplicationState> state) : m_State(std::move(state)) {}
    xl::sApplicationState& State() const;
    std::shared_ptr<xl::sApplicationState> m_State;
};
