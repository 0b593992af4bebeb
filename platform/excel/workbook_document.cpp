/*
 * Turns a spreadsheet package into sheet models and back. Open, FromBytes and NewEmpty all end in
 * FromParts, which follows the relationships from the package root to the workbook, and from there
 * to styles, theme, shared strings and worksheets. The package's parts stay in memory as read, so
 * that SaveBytes can start from a copy of them and replace just what the models, styles and shared
 * strings determine. Between the two, Insert keeps formulas, defined names and the copied block in
 * step with the moved cells, across all sheets held here.
 */
#include "platform/excel/workbook_document.h"

#include <pugixml.hpp>

#include <fstream>
#include <iterator>

#include "platform/excel/color_palette.h"
#include "platform/excel/ole_errors.h"
#include "platform/excel/sheet_xml.h"
#include "platform/excel/xml_text.h"

namespace xl {

// The parsed XML is kept beside the model because WriteSheetXml writes the model back into it,
// preserving the rest of the part. Since it is held by pointer, the const SaveBytes can still
// write to it.
struct CWorkbookDocument::sSheet {
    std::string name;
    std::string part;
    std::unique_ptr<pugi::xml_document> xml;
    CSheetModel model;
};

namespace {

constexpr const char* kContentTypesPart = "[Content_Types].xml";
// HasType puts the kind, such as styles or worksheet, behind this to get the full type.
constexpr const char* kRelationshipBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char* kWorkbookType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
// Accepted on opening just like a workbook, but SaveBytes declares the result a workbook.
constexpr const char* kTemplateType = "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";
constexpr const char* kStylesType = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
constexpr const char* kSharedStringsType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";

// Styles and shared strings are not listed, as the new package has neither; SaveBytes adds their
// entries with the parts.
constexpr const char* kEmptyContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
    R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
    R"(</Types>)";
constexpr const char* kEmptyRootRelationships =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";
// The sheet's r:id must equal the Id in the relationships below, or FromParts would find no
// worksheet and refuse the new workbook.
constexpr const char* kEmptyWorkbook =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)";
constexpr const char* kEmptyWorkbookRelationships =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(</Relationships>)";
constexpr const char* kEmptySheet =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)";

// An empty text counts as a failure, since it holds no element. A part that PartText did not find
// is thus reported the same way as a broken one.
bool Parse(pugi::xml_document& document, const std::string& xml)
{
    return document.load_buffer(xml.data(), xml.size());
}

// A part as read, empty when the package lacks it. Looking up never adds the part: a
// relationship to a missing part would otherwise leave an empty part in the saved workbook.
const std::string& PartText(const PartMap& parts, const std::string& name)
{
    // Static, so that the reference returned for a missing part stays valid after the call.
    static const std::string kMissing;
    const auto found = parts.find(name);
    return found == parts.end() ? kMissing : found->second;
}

// "xl/_rels/workbook.xml.rels" for "xl/workbook.xml".
std::string RelationshipsPartOf(const std::string& part)
{
    // A part at the top of the package has no folder: workbook.xml gives _rels/workbook.xml.rels.
    const std::size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder + "_rels/" + name + ".rels";
}

// A relationship target, relative to the folder of its source part, as a part name.
std::string ResolveTarget(const std::string& sourcePart, std::string_view target)
{
    // A leading slash means the target counts from the package root: /xl/styles.xml is the part
    // xl/styles.xml, whatever the source.
    if (!target.empty() && target.front() == '/')
        return std::string(target.substr(1));
    const std::size_t slash = sourcePart.rfind('/');
    std::string folder = slash == std::string::npos ? "" : sourcePart.substr(0, slash + 1);
    // Each ../ drops one folder. From xl/worksheets/sheet1.xml, ../media/a.png starts with the
    // folder xl/worksheets/ and ends as xl/media/a.png.
    while (target.substr(0, 3) == "../") {
        target.remove_prefix(3);
        // The closing slash goes first, since the search for the parent's slash would otherwise
        // find this one and drop nothing.
        folder.pop_back();
        const std::size_t up = folder.rfind('/');
        folder = up == std::string::npos ? "" : folder.substr(0, up + 1);
    }
    return folder + std::string(target);
}

bool HasType(pugi::xml_node relationship, std::string_view kind)
{
    return std::string_view(relationship.attribute("Type").value()) == std::string(kRelationshipBase) + std::string(kind);
}

// Gives the first relationship of the kind, or an empty node, which callers test before use or
// read as an empty target.
pugi::xml_node FindRelationship(const pugi::xml_document& relationships, std::string_view kind)
{
    for (pugi::xml_node r = relationships.child("Relationships").child("Relationship"); r;
         r = r.next_sibling("Relationship"))
        if (HasType(r, kind))
            return r;
    return {};
}

// Does not return, so the code after a failed check can rely on what was checked. The origin is
// the path or label that the user sees in the message.
[[noreturn]] void RefuseFile(const std::string& origin, const char* why)
{
    throw COleDispatchException("'" + origin + "' " + why);
}

// Content types write part names with a leading slash, the part map without one. An existing entry
// is changed in place so that no part is listed twice.
void SetOverride(pugi::xml_document& types, const std::string& part, const char* contentType)
{
    const std::string partName = "/" + part;
    pugi::xml_node root = types.child("Types");
    for (pugi::xml_node o = root.child("Override"); o; o = o.next_sibling("Override"))
        if (partName == o.attribute("PartName").value()) {
            o.attribute("ContentType") = contentType;
            return;
        }
    pugi::xml_node added = root.append_child("Override");
    added.append_attribute("PartName") = partName.c_str();
    added.append_attribute("ContentType") = contentType;
}

void RemoveOverride(pugi::xml_document& types, const std::string& part)
{
    const std::string partName = "/" + part;
    pugi::xml_node root = types.child("Types");
    for (pugi::xml_node o = root.child("Override"); o; o = o.next_sibling("Override"))
        if (partName == o.attribute("PartName").value()) {
            // The loop must end here, because the removed node can no longer lead to its next
            // sibling. A part without an entry changes nothing.
            root.remove_child(o);
            return;
        }
}

// A relationship id not yet used in the part.
std::string FreeRelationshipId(const pugi::xml_document& relationships)
{
    // Tries rId1x, rId2x and so on. The list of ids is finite, so a free one is reached.
    for (int k = 1;; ++k) {
        const std::string id = "rId" + std::to_string(k) + "x";
        bool used = false;
        for (pugi::xml_node r = relationships.child("Relationships").child("Relationship"); r;
             r = r.next_sibling("Relationship"))
            used = used || id == r.attribute("Id").value();
        if (!used)
            return id;
    }
}

void AddRelationship(pugi::xml_document& relationships, std::string_view kind, const char* target)
{
    pugi::xml_node r = relationships.child("Relationships").append_child("Relationship");
    // The new element is already in the list during the search, but its Id is still empty and
    // matches no candidate. For a new workbook styles gets rId1x and the shared strings, added
    // next, rId2x.
    r.append_attribute("Id") = FreeRelationshipId(relationships).c_str();
    r.append_attribute("Type") = (std::string(kRelationshipBase) + std::string(kind)).c_str();
    r.append_attribute("Target") = target;
}

// Formulas are saved without their results: the spreadsheet program is asked to compute
// every one when it opens the file. The element stands where the schema's order puts it.
void AskForCalculationOnLoad(pugi::xml_document& workbook)
{
    pugi::xml_node root = workbook.child("workbook");
    pugi::xml_node calculation = root.child("calcPr");
    if (!calculation) {
        // Ends up as the last of these elements that exists, because the names are tried in schema
        // order. With both sheets and definedNames present, calcPr goes after definedNames.
        pugi::xml_node before;
        for (const char* name : {"sheets", "functionGroups", "externalReferences", "definedNames"})
            if (const pugi::xml_node found = root.child(name))
                before = found;
        calculation = before ? root.insert_child_after("calcPr", before) : root.append_child("calcPr");
    }
    // An existing calcPr keeps its other settings; just this attribute is added or overwritten.
    pugi::xml_attribute full = calculation.attribute("fullCalcOnLoad");
    if (!full)
        full = calculation.append_attribute("fullCalcOnLoad");
    full = "1";
}

}  // namespace

CWorkbookDocument::CWorkbookDocument() : m_Workbook(std::make_unique<pugi::xml_document>()) {}
// Defaulted here because sSheet is a complete type only in this file.
CWorkbookDocument::~CWorkbookDocument() = default;
CWorkbookDocument::CWorkbookDocument(CWorkbookDocument&&) noexcept = default;
CWorkbookDocument& CWorkbookDocument::operator=(CWorkbookDocument&&) noexcept = default;

// The built-in parts take the same way as a file from disk, so a new workbook meets the same
// checks and gets the default styles.
CWorkbookDocument CWorkbookDocument::NewEmpty()
{
    PartMap parts;
    parts[kContentTypesPart] = kEmptyContentTypes;
    parts["_rels/.rels"] = kEmptyRootRelationships;
    parts["xl/workbook.xml"] = kEmptyWorkbook;
    parts["xl/_rels/workbook.xml.rels"] = kEmptyWorkbookRelationships;
    parts["xl/worksheets/sheet1.xml"] = kEmptySheet;
    return FromParts(std::move(parts), "new workbook");
}

CWorkbookDocument CWorkbookDocument::Open(const std::filesystem::path& path)
{
    const std::string origin = path.string();
    std::ifstream file(path, std::ios::binary);
    // On some platforms a directory can be opened as a stream, so it is tested for separately. The
    // error code keeps that test from throwing an exception of its own.
    std::error_code error;
    if (!file || std::filesystem::is_directory(path, error))
        RefuseFile(origin, "could not be found.");
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return FromBytes(bytes, origin);
}

// The origin serves for messages only; the bytes need not come from a file.
CWorkbookDocument CWorkbookDocument::FromBytes(std::string_view bytes, const std::string& origin)
{
    auto parts = ReadPackage(bytes);
    if (!parts)
        RefuseFile(origin, "is not a workbook: its format is not valid.");
    return FromParts(std::move(*parts), origin);
}

// Builds the book in an order that matters: styles and shared strings must be loaded before the
// sheets, whose cells refer to both by index. The parts are moved into the book last, since each
// step before reads from them. Failures throw, so a half-built book does not reach the caller.
CWorkbookDocument CWorkbookDocument::FromParts(PartMap parts, const std::string& origin)
{
    CWorkbookDocument book;
    pugi::xml_document rootRelationships;
    pugi::xml_document types;
    if (!Parse(rootRelationships, PartText(parts, "_rels/.rels")) || !Parse(types, PartText(parts, kContentTypesPart)))
        RefuseFile(origin, "is not a workbook: its package is incomplete.");
    const pugi::xml_node office = FindRelationship(rootRelationships, "officeDocument");
    book.m_WorkbookPart = ResolveTarget("", office.attribute("Target").value());
    std::string contentType;
    // Only an Override entry counts; a main part covered just by a Default for its extension is
    // refused below.
    for (pugi::xml_node o = types.child("Types").child("Override"); o; o = o.next_sibling("Override"))
        if ("/" + book.m_WorkbookPart == o.attribute("PartName").value())
            contentType = o.attribute("ContentType").value();
    if (!office || (contentType != kWorkbookType && contentType != kTemplateType) ||
        !Parse(*book.m_Workbook, PartText(parts, book.m_WorkbookPart)) || !book.m_Workbook->child("workbook"))
        RefuseFile(origin, "is not a workbook or workbook template.");

    pugi::xml_document relationships;
    // The result is not checked: without relationships no sheet can be resolved, and the test for
    // an empty sheet list then refuses the file.
    Parse(relationships, PartText(parts, RelationshipsPartOf(book.m_WorkbookPart)));
    // The type is tested along with the id, so a chart sheet gives an empty name and the loop
    // below passes over it.
    const auto targetOf = [&](std::string_view id) -> std::string {
        for (pugi::xml_node r = relationships.child("Relationships").child("Relationship"); r;
             r = r.next_sibling("Relationship"))
            if (id == r.attribute("Id").value() && HasType(r, "worksheet"))
                return ResolveTarget(book.m_WorkbookPart, r.attribute("Target").value());
        return {};
    };
    if (const pugi::xml_node styles = FindRelationship(relationships, "styles"))
        book.m_StylesPart = ResolveTarget(book.m_WorkbookPart, styles.attribute("Target").value());
    if (const pugi::xml_node strings = FindRelationship(relationships, "sharedStrings"))
        book.m_SharedStringsPart = ResolveTarget(book.m_WorkbookPart, strings.attribute("Target").value());
    // A part that is named but absent from the package reads as empty, and Load then supplies the
    // default styles just as it does when none is named.
    if (!book.m_Styles.Load(book.m_StylesPart.empty() ? std::string() : PartText(parts, book.m_StylesPart)))
        RefuseFile(origin, "is not a workbook: its styles are damaged.");
    if (const pugi::xml_node theme = FindRelationship(relationships, "theme"))
        book.m_Styles.SetThemeColors(
            ReadThemeColors(PartText(parts, ResolveTarget(book.m_WorkbookPart, theme.attribute("Target").value()))));
    const std::vector<std::string> sharedStrings = book.m_SharedStringsPart.empty()
                                                       ? std::vector<std::string>()
                                                       : ReadSharedStrings(PartText(parts, book.m_SharedStringsPart));

    for (pugi::xml_node s = book.m_Workbook->child("workbook").child("sheets").child("sheet"); s;
         s = s.next_sibling("sheet")) {
        const std::string part = targetOf(s.attribute("r:id").value());
        // Sheets left out here stay in the workbook XML and the parts, but have no index. With
        // worksheet, chart, worksheet, the second worksheet is sheet 1, not 2.
        if (part.empty() || parts.count(part) == 0)
            continue;
        sSheet sheet{s.attribute("name").value(), part, std::make_unique<pugi::xml_document>(), {}};
        if (!Parse(*sheet.xml, PartText(parts, part)) || !sheet.xml->child("worksheet"))
            RefuseFile(origin, "is not a workbook: a worksheet is damaged.");
        ReadSheetXml(*sheet.xml, sharedStrings, sheet.model);
        // A format that names no cell format would make the saved workbook unreadable.
        for (auto& [number, row] : sheet.model.rows) {
            row.style = book.m_Styles.Checked(row.style);
            for (auto& [column, cell] : row.cells)
                cell.style = book.m_Styles.Checked(cell.style);
        }
        for (auto& [number, column] : sheet.model.columns)
            column.style = book.m_Styles.Checked(column.style);
        book.m_Sheets.push_back(std::move(sheet));
    }
    if (book.m_Sheets.empty())
        RefuseFile(origin, "is not a workbook: it has no worksheet.");
    // Moving is possible only now: the texts parsed above were looked up in this map.
    book.m_Parts = std::move(parts);
    return book;
}

int CWorkbookDocument::SheetCount() const
{
    return static_cast<int>(m_Sheets.size());
}

// Sheets count from 0. A negative or too large index makes at() throw std::out_of_range, as in
// both Sheet methods, because a negative one turns into a huge unsigned value.
const std::string& CWorkbookDocument::SheetName(int sheet) const
{
    return m_Sheets.at(static_cast<std::size_t>(sheet)).name;
}

CSheetModel& CWorkbookDocument::Sheet(int sheet)
{
    return m_Sheets.at(static_cast<std::size_t>(sheet)).model;
}

const CSheetModel& CWorkbookDocument::Sheet(int sheet) const
{
    return m_Sheets.at(static_cast<std::size_t>(sheet)).model;
}

// The cells move first, then each place that can mention them follows: defined names, formulas on
// every sheet, and the copied block. Leaving one out would make its references point at the old
// positions.
void CWorkbookDocument::Insert(int sheet, InsertAxis axis, int at, int count)
{
    CSheetModel& model = Sheet(sheet);
    if (axis == InsertAxis::Rows)
        model.InsertRows(at, count);
    else
        model.InsertColumns(at, count);
    const std::string& inserted = SheetName(sheet);
    for (pugi::xml_node name = m_Workbook->child("workbook").child("definedNames").child("definedName"); name;
         name = name.next_sibling("definedName"))
        name.text() = ShiftReferences(name.text().get(), "", inserted, axis, at, count).c_str();
    // Formulas on other sheets may refer to the sheet that changed, so each sheet is gone through
    // with its own name as context.
    for (sSheet& each : m_Sheets)
        each.model.RewriteFormulas([&](const std::string& formula) {
            return ShiftReferences(formula, each.name, inserted, axis, at, count);
        });
    // The copied block is still on the sheet: it moves, and its formulas with it.
    if (clipboard) {
        const std::string& own = SheetName(clipboard->sheet);
        // The copied formulas are separate from those in the models, so the loop above did not
        // reach them. They are shifted whichever sheet the block came from, as they too may refer
        // to the changed one.
        for (auto& [offset, row] : clipboard->rowData)
            for (auto& [column, cell] : row.cells)
                if (cell.kind == CellKind::Formula)
                    cell.formula = ShiftReferences(cell.formula, own, inserted, axis, at, count);
        // The block itself moves only if it lies on this sheet, runs along the same axis and
        // starts at or after the insertion. Rows copied from 5 move to 7 when two rows go in at 3
        // or 5, but stay when they go in at 6.
        if (clipboard->sheet == sheet && clipboard->rows == (axis == InsertAxis::Rows) && clipboard->origin >= at)
            clipboard->origin += count;
    }
}

// Works on copies of the parts, relationships and content types. Entries added for a missing
// styles or shared strings part therefore do not pile up: the next save starts again from the
// parts as read.
std::string CWorkbookDocument::SaveBytes() const
{
    PartMap out = m_Parts;
    pugi::xml_document types;
    pugi::xml_document relationships;
    const std::string relationshipsPart = RelationshipsPartOf(m_WorkbookPart);
    Parse(types, out[kContentTypesPart]);
    Parse(relationships, out[relationshipsPart]);

    // One writer serves all the sheets, so that equal texts share an index across them. Its XML
    // may be taken only after the last sheet is written.
    CSharedStringWriter strings;
    for (const sSheet& sheet : m_Sheets) {
        WriteSheetXml(*sheet.xml, sheet.model, strings);
        out[sheet.part] = PartXml(*sheet.xml);
    }

    std::string stylesPart = m_StylesPart;
    if (stylesPart.empty()) {
        // The part name is worked out from the workbook's folder, while the relationship holds the
        // relative target: xl/styles.xml against styles.xml for a workbook in xl.
        stylesPart = ResolveTarget(m_WorkbookPart, "styles.xml");
        AddRelationship(relationships, "styles", "styles.xml");
    }
    SetOverride(types, stylesPart, kStylesType);
    out[stylesPart] = m_Styles.Save();

    std::string stringsPart = m_SharedStringsPart;
    if (stringsPart.empty()) {
        stringsPart = ResolveTarget(m_WorkbookPart, "sharedStrings.xml");
        AddRelationship(relationships, "sharedStrings", "sharedStrings.xml");
    }
    SetOverride(types, stringsPart, kSharedStringsType);
    out[stringsPart] = strings.Xml();

    // The calculation chain lists formula cells by address, which inserts have moved.
    while (const pugi::xml_node chain = FindRelationship(relationships, "calcChain")) {
        const std::string part = ResolveTarget(m_WorkbookPart, chain.attribute("Target").value());
        out.erase(part);
        RemoveOverride(types, part);
        relationships.child("Relationships").remove_child(chain);
    }

    // Also turns a template into an ordinary workbook; a part that already has this type is
    // unchanged.
    SetOverride(types, m_WorkbookPart, kWorkbookType);
    pugi::xml_document workbook;
    // The request to calculate goes into a copy, so the workbook held in memory stays as it was.
    workbook.reset(*m_Workbook);
    AskForCalculationOnLoad(workbook);
    out[m_WorkbookPart] = PartXml(workbook);
    // Relationships and content types are written last, after the steps above have made their
    // additions and removals.
    out[relationshipsPart] = PartXml(relationships);
    out[kContentTypesPart] = PartXml(types);
    auto bytes = PackageBytes(out);
    if (!bytes)
        throw COleException(XL_E_FAIL);
    return *bytes;
}

}  // namespace xl
