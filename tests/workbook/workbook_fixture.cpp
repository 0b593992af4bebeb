/*
 * Sets up an application that writes shown workbooks below a scratch folder, and builds small
 * template packages for it. Showing a workbook calls a process-wide opener, which the constructor
 * replaces with one that records the path and answers with openerSucceeds; the destructor takes it
 * out again. Templates are put together from fixed package parts plus the worksheet and name XML
 * of the test, zipped, and written to the scratch folder. A test adds workbooks first and then
 * shows them, after which the last shown file can be kept and compared.
 */
#include "workbook_fixture.h"

#include "platform/excel/ooxml_package.h"
#include "support/artifacts.h"

namespace {

// The default for xml is only a generic type, so the workbook and both sheets need overrides. The
// workbook is declared as a template, in line with the .xltx names the tests use.
constexpr const char* kContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml"/>)"
    R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
    R"(<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
    R"(</Types>)";
constexpr const char* kRootRelationships =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";
// The first target is relative to the xl folder and the second is absolute from the package root.
// Both lead into xl/worksheets, so each template exercises both ways of resolving a target. The
// ids must match the r:id values in workbook.xml.
constexpr const char* kWorkbookRelationships =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>)"
    R"(</Relationships>)";

}  // namespace

// Uses scratch while constructing application, which works because scratch is declared before it
// in the class. Swapping those members would read a folder that does not exist yet.
WorkbookTest::WorkbookTest() : application(CXlApplication::Create({scratch.Path() / "shown", "workbook"}))
{
    // The opener captures this and is held outside the fixture, so it must not outlive the object.
    xl::SetWorkbookOpener([this](const std::filesystem::path& file) {
        opened.push_back(file);
        return openerSucceeds;
    });
}

WorkbookTest::~WorkbookTest()
{
    // An empty function replaces the lambda, whose captured pointer would dangle once the fixture
    // is gone.
    xl::SetWorkbookOpener({});
}

// The worksheet text is inserted as it stands, so the caller supplies well-formed elements in
// schema order: cols, then sheetData, then mergeCells. Defined names follow the sheets element and
// refer to the sheet as Report.
std::filesystem::path WorkbookTest::WriteTemplate(std::string_view name, std::string_view worksheet,
                                                  std::string_view definedNames) const
{
    xl::PartMap parts;
    parts["[Content_Types].xml"] = kContentTypes;
    parts["_rels/.rels"] = kRootRelationships;
    parts["xl/_rels/workbook.xml.rels"] = kWorkbookRelationships;
    parts["xl/workbook.xml"] =
        R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
        R"(<sheet name="Report" sheetId="1" r:id="rId1"/><sheet name="Colours" sheetId="2" r:id="rId2"/></sheets>)" +
        std::string(definedNames) + "</workbook>";
    parts["xl/worksheets/sheet1.xml"] =
        R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" +
        std::string(worksheet) + "</worksheet>";
    parts["xl/worksheets/sheet2.xml"] =
        R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)";
    return scratch.Write(name, *xl::PackageBytes(parts));
}

std::filesystem::path WorkbookTest::ShowAndKeep(std::string_view testName) const
{
    // Needs at least one workbook added before, because back() on an empty list is undefined.
    application.SetVisible(true);
    const std::filesystem::path file = application.ShownFiles().back();
    KeepArtifact(testName, file);
    return file;
}
