/*
 * Translates between a worksheet's XML and the sheet model, together with the table of shared
 * strings that text cells point into. For reading, the strings come first, because cells hold only
 * their index. For writing, the existing worksheet document is updated: the elements the model
 * covers are removed and rebuilt in their required places, and the others stay. The string writer
 * collects texts while sheets are written, so its XML has to be taken after the last of them.
 * Shared formulas are expanded on reading and written out as ordinary ones.
 */
#include "platform/excel/sheet_xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "platform/excel/cell_text.h"
#include "platform/excel/reference_shift.h"
#include "platform/excel/xml_text.h"

namespace xl {
namespace {

constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The order of a worksheet's elements that the schema demands.
constexpr std::array kElementOrder = {
    "sheetPr",        "dimension",        "sheetViews",      "sheetFormatPr",   "cols",
    "sheetData",      "sheetCalcPr",      "sheetProtection", "protectedRanges", "scenarios",
    "autoFilter",     "sortState",        "dataConsolidate", "customSheetViews", "mergeCells",
    "phoneticPr",     "conditionalFormatting", "dataValidations", "hyperlinks", "printOptions",
    "pageMargins",    "pageSetup",        "headerFooter",    "rowBreaks",       "colBreaks",
    "customProperties", "cellWatches",    "ignoredErrors",   "smartTags",       "drawing",
    "legacyDrawing",  "legacyDrawingHF",  "picture",         "oleObjects",      "controls",
    "webPublishItems", "tableParts",      "extLst",
};

// A name that is not in the list gets the list's size and so sorts after all known elements.
int OrderOf(std::string_view name)
{
    const auto found = std::find(kElementOrder.begin(), kElementOrder.end(), name);
    return static_cast<int>(found - kElementOrder.begin());
}

// Places the new element before the first one that must follow it, so "cols" lands before
// "sheetData" even if elements between them in the order are absent. With no such element it goes
// to the end.
pugi::xml_node InsertInOrder(pugi::xml_node root, const char* name)
{
    const int order = OrderOf(name);
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && OrderOf(child.name()) > order)
            return root.insert_child_before(name, child);
    return root.append_child(name);
}

std::string NumberText(double value)
{
    char buffer[32];
    // Fifteen significant digits print 8.43 as "8.43" and not as 8.4299999999999997. The longest
    // result, with sign, point and exponent, fits well within the buffer.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

void ReadColumns(pugi::xml_node cols, CSheetModel& sheet)
{
    for (pugi::xml_node col = cols.child("col"); col; col = col.next_sibling("col")) {
        // Limiting both ends keeps a damaged file from filling the map with columns beyond the
        // sheet. A missing max means a single column, and so does a max below min.
        const int first = std::clamp(col.attribute("min").as_int(), 1, MAX_COLUMN);
        const int last = std::clamp(col.attribute("max").as_int(first), first, MAX_COLUMN);
        const sColumn properties{col.attribute("width").as_double(), col.attribute("customWidth").as_bool(),
                                 col.attribute("hidden").as_bool(), col.attribute("bestFit").as_bool(),
                                 col.attribute("style").as_int()};
        // The file gives one entry for a span, the model one per column, so that inserts can move
        // them singly; WriteColumns joins equal neighbours again.
        for (int column = first; column <= last; ++column)
            sheet.columns[column] = properties;
    }
}

sCell ReadCell(pugi::xml_node c, const std::vector<std::string>& sharedStrings)
{
    sCell cell;
    cell.style = std::max(0, c.attribute("s").as_int());
    const std::string_view type = c.attribute("t").value();
    const std::string value = c.child("v").text().get();
    const pugi::xml_node formula = c.child("f");
    // A cell that shares another cell's formula may have an empty f element. It is read here by
    // its type, as a plain value, and ReadSharedFormula then turns it into a formula.
    if (formula && *formula.text().get() != '\0') {
        cell.kind = CellKind::Formula;
        cell.formula = formula.text().get();
        cell.value = value;
    } else if (type == "s") {
        // A missing index becomes the largest unsigned value, which fails the range check. The
        // cell then stays Empty but keeps its style.
        const std::size_t index = c.child("v").text().as_uint(~0u);
        if (index < sharedStrings.size()) {
            cell.kind = CellKind::Text;
            cell.value = sharedStrings[index];
        }
    } else if (type == "inlineStr") {
        cell.kind = CellKind::Text;
        cell.value = ItemText(c.child("is"));
    } else if (type == "str") {
        cell.kind = CellKind::Text;
        cell.value = UnescapeCellText(value);
    } else if (type == "b") {
        cell.kind = CellKind::Boolean;
        cell.value = value;
    } else if (type == "e") {
        cell.kind = CellKind::Error;
        cell.value = value;
    } else if (!value.empty()) {
        // Any other type, or none, is taken as a number. It is kept as the file's text, so no
        // digits are lost by converting it and back. A cell without a value stays Empty.
        cell.kind = CellKind::Number;
        cell.value = value;
    }
    return cell;
}

// A formula written once for a block of cells: the first cell holds its text, the others
// only its number.
struct sSharedFormula {
    // The text as it reads in the origin cell; the formulas of the other cells are worked out from
    // it.
    std::string formula;
    sCellPosition origin;
};

// Each cell of a shared formula gets the formula as copied from the first cell, since
// inserts and copies move the cells one by one.
void ReadSharedFormula(pugi::xml_node f, const sCellPosition& position, sCell& cell,
                       std::map<int, sSharedFormula>& shared)
{
    if (!f || std::string_view(f.attribute("t").value()) != "shared" || f.attribute("si").empty())
        return;
    const int index = f.attribute("si").as_int();
    // ReadCell has marked the cell as a formula only if it had text, and that makes it the cell
    // the others copy from. It is stored under its index for the cells that come later.
    if (cell.kind == CellKind::Formula) {
        shared[index] = {cell.formula, position};
        return;
    }
    const auto master = shared.find(index);
    // Without a stored first cell, this one keeps the plain value that ReadCell gave it.
    if (master == shared.end())
        return;
    // With "A5*2" stored for C5, cell C7 lies two rows down and gets "A7*2". Absolute parts stay.
    cell.formula = OffsetReferences(master->second.formula, position.row - master->second.origin.row,
                                    position.column - master->second.origin.column);
    const pugi::xml_node c = f.parent();
    cell.kind = CellKind::Formula;
    // Takes the raw cached text in place of what ReadCell decoded, since a formula cell's value
    // holds the result as the file writes it.
    cell.value = c.child("v").text().get();
}

void WriteCell(pugi::xml_node row, int number, int column, const sCell& cell, CSharedStringWriter& strings)
{
    // A blank cell with a style is still written, as an element without a value, or its format
    // would be lost.
    if (cell.kind == CellKind::Empty && cell.style == 0)
        return;
    pugi::xml_node c = row.append_child("c");
    c.append_attribute("r") = (ColumnLetters(column) + std::to_string(number)).c_str();
    if (cell.style != 0)
        c.append_attribute("s") = cell.style;
    switch (cell.kind) {
    case CellKind::Empty:
        return;
    case CellKind::Text:
        c.append_attribute("t") = "s";
        // Looking up the index also registers the text, so the order in which cells are written
        // decides the numbering.
        c.append_child("v").text() = strings.IndexOf(cell.value);
        return;
    case CellKind::Number:
        break;
    case CellKind::Boolean:
        c.append_attribute("t") = "b";
        break;
    case CellKind::Error:
        c.append_attribute("t") = "e";
        break;
    case CellKind::Formula:
        // No cached result: inserts, copies and new values have changed what the formula
        // reads, and a spreadsheet program shows a cached result as it stands.
        c.append_child("f").text() = cell.formula.c_str();
        return;
    }
    c.append_child("v").text() = cell.value.c_str();
}

void WriteColumns(pugi::xml_node root, const CSheetModel& sheet)
{
    pugi::xml_node cols;
    for (auto it = sheet.columns.begin(); it != sheet.columns.end();) {
        // Extends the run while the next column is adjacent and has equal properties. Equal
        // columns 2, 3 and 4 become one entry with min 2 and max 4; an equal column 6 starts a new
        // one because of the gap.
        auto last = it;
        while (std::next(last) != sheet.columns.end() && std::next(last)->first == last->first + 1 &&
               std::next(last)->second == it->second)
            ++last;
        const sColumn& properties = it->second;
        // The cols element is created at the first column worth writing, so it is never left
        // empty, which the schema does not allow.
        if (properties.width > 0 || properties.hidden || properties.style != 0) {
            if (!cols)
                cols = InsertInOrder(root, "cols");
            pugi::xml_node col = cols.append_child("col");
            col.append_attribute("min") = it->first;
            col.append_attribute("max") = last->first;
            if (properties.width > 0)
                col.append_attribute("width") = NumberText(properties.width).c_str();
            if (properties.style != 0)
                col.append_attribute("style") = properties.style;
            if (properties.hidden)
                col.append_attribute("hidden") = 1;
            if (properties.bestFit)
                col.append_attribute("bestFit") = 1;
            if (properties.customWidth)
                col.append_attribute("customWidth") = 1;
        }
        // Moves past the whole run, whether or not it was written.
        it = std::next(last);
    }
}

}  // namespace

// A text is either one t element or a series of formatted runs. The runs are joined and their
// formatting is dropped, and other children, such as phonetic hints, are ignored. Unescaping comes
// after joining, so it works on the complete text.
std::string ItemText(const pugi::xml_node& item)
{
    std::string text = item.child("t").text().get();
    for (pugi::xml_node run = item.child("r"); run; run = run.next_sibling("r"))
        text += run.child("t").text().get();
    return UnescapeCellText(text);
}

std::vector<std::string> ReadSharedStrings(std::string_view xml)
{
    std::vector<std::string> texts;
    pugi::xml_document document;
    if (xml.empty() || !document.load_buffer(xml.data(), xml.size()))
        return texts;
    // An item's position is its index, so items without text must be kept as empty strings. If the
    // XML cannot be read the list is empty, and cells that point into it are read as Empty.
    for (pugi::xml_node item = document.child("sst").child("si"); item; item = item.next_sibling("si"))
        texts.push_back(ItemText(item));
    return texts;
}

int CSharedStringWriter::IndexOf(const std::string& text)
{
    // The next free index is offered, and a text already known keeps its old one: "a", "b", "a"
    // give 0, 1, 0.
    const auto [found, added] = m_Index.emplace(text, static_cast<int>(m_Texts.size()));
    if (added)
        m_Texts.push_back(&found->first);
    return found->second;
}

std::string CSharedStringWriter::Xml() const
{
    pugi::xml_document document;
    pugi::xml_node sst = document.append_child("sst");
    sst.append_attribute("xmlns") = kMainNamespace;
    sst.append_attribute("count") = static_cast<unsigned>(m_Texts.size());
    sst.append_attribute("uniqueCount") = static_cast<unsigned>(m_Texts.size());
    for (const std::string* text : m_Texts) {
        pugi::xml_node t = sst.append_child("si").append_child("t");
        // Without this attribute a reader may trim spaces at the ends or alter line breaks. The
        // test for empty text comes first because front and back need at least one character.
        if (!text->empty() && (text->front() == ' ' || text->back() == ' ' || text->find('\n') != std::string::npos))
            t.append_attribute("xml:space") = "preserve";
        t.text() = EscapeCellText(*text).c_str();
    }
    return PartXml(document);
}

// Adds to the model without clearing it, so the sheet passed in should be a new one.
void ReadSheetXml(const pugi::xml_document& document, const std::vector<std::string>& sharedStrings,
                  CSheetModel& sheet)
{
    const pugi::xml_node root = document.child("worksheet");
    ReadColumns(root.child("cols"), sheet);
    // The indexes of shared formulas are counted within one worksheet, so the map must not outlive
    // this call.
    std::map<int, sSharedFormula> sharedFormulas;
    int rowNumber = 0;
    for (pugi::xml_node row = root.child("sheetData").child("row"); row; row = row.next_sibling("row")) {
        // A row without a number follows the one before it: after row 4 it is row 5. Numbers
        // outside the sheet are skipped.
        rowNumber = row.attribute("r").as_int(rowNumber + 1);
        if (rowNumber < 1 || rowNumber > MAX_ROW)
            continue;
        sRow& target = sheet.rows[rowNumber];
        target.height = row.attribute("ht").as_double();
        target.customHeight = row.attribute("customHeight").as_bool();
        target.hidden = row.attribute("hidden").as_bool();
        target.style = std::max(0, row.attribute("s").as_int());
        target.customFormat = row.attribute("customFormat").as_bool();
        int column = 0;
        for (pugi::xml_node c = row.child("c"); c; c = c.next_sibling("c")) {
            const auto position = ParseCell(c.attribute("r").value());
            // A cell without a readable reference goes one column right of the previous cell. Of a
            // readable reference only the column is used; the row comes from the row element.
            column = position ? position->column : column + 1;
            if (column < 1 || column > MAX_COLUMN)
                continue;
            // The cell must be read first, because ReadSharedFormula tells the first cell from the
            // others by its kind.
            sCell& cell = target.cells[column] = ReadCell(c, sharedStrings);
            ReadSharedFormula(c.child("f"), {rowNumber, column}, cell, sharedFormulas);
        }
    }
    for (pugi::xml_node merge = root.child("mergeCells").child("mergeCell"); merge;
         merge = merge.next_sibling("mergeCell")) {
        const std::string_view ref = merge.attribute("ref").value();
        const std::size_t colon = ref.find(':');
        // Without a colon the whole text is one cell and serves as both corners. Corners that
        // cannot be read, or that stand in reverse order, are skipped.
        const auto first = ParseCell(ref.substr(0, colon));
        const auto last = colon == std::string_view::npos ? first : ParseCell(ref.substr(colon + 1));
        if (first && last && first->row <= last->row && first->column <= last->column)
            sheet.merges.push_back({first->row, first->column, last->row, last->column});
    }
}

void WriteSheetXml(pugi::xml_document& document, const CSheetModel& sheet, CSharedStringWriter& strings)
{
    pugi::xml_node root = document.child("worksheet");
    // The old elements go before new ones are inserted, or the sheet would have them twice. The
    // inner loop also removes repeated elements.
    for (const char* name : {"dimension", "cols", "sheetData", "mergeCells"})
        while (root.child(name))
            root.remove_child(name);

    const auto used = sheet.UsedRect();
    // An empty sheet has no used area, and "A1" stands for it.
    InsertInOrder(root, "dimension").append_attribute("ref") = used ? RectName(*used).c_str() : "A1";
    WriteColumns(root, sheet);

    pugi::xml_node data = InsertInOrder(root, "sheetData");
    for (const auto& [number, row] : sheet.rows) {
        const bool hasProperties = row.customHeight || row.hidden || row.customFormat || row.height > 0;
        const bool hasCells = std::any_of(row.cells.begin(), row.cells.end(), [](const auto& entry) {
            return entry.second.kind != CellKind::Empty || entry.second.style != 0;
        });
        // Rows that hold nothing but blank, unstyled cells, such as CellAt can leave behind, are
        // not written.
        if (!hasProperties && !hasCells)
            continue;
        pugi::xml_node r = data.append_child("row");
        r.append_attribute("r") = number;
        // A row's style takes effect only together with customFormat, so the two are written as a
        // pair.
        if (row.customFormat) {
            r.append_attribute("s") = row.style;
            r.append_attribute("customFormat") = 1;
        }
        if (row.height > 0)
            r.append_attribute("ht") = NumberText(row.height).c_str();
        if (row.hidden)
            r.append_attribute("hidden") = 1;
        if (row.customHeight)
            r.append_attribute("customHeight") = 1;
        // The map yields cells by ascending column, the order a reader expects within a row.
        for (const auto& [column, cell] : row.cells)
            WriteCell(r, number, column, cell, strings);
    }

    // The element is left out when nothing is merged, because the schema requires at least one
    // entry in it.
    if (!sheet.merges.empty()) {
        pugi::xml_node merges = InsertInOrder(root, "mergeCells");
        merges.append_attribute("count") = static_cast<unsigned>(sheet.merges.size());
        for (const sCellRect& merge : sheet.merges)
            merges.append_child("mergeCell").append_attribute("ref") = RectName(merge).c_str();
    }
}

}  // namespace xl
