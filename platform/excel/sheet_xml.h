#pragma once
// A worksheet part read into the sheet model and written back from it. Everything in the
// part that the model does not hold (views, page set-up, margins) stays as it was.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/excel/sheet_model.h"

namespace pugi {
class xml_document;
class xml_node;
}

namespace xl {

// The workbook's table of shared texts, UTF-8, escapes decoded.
std::vector<std::string> ReadSharedStrings(std::string_view xml);

// Collects the texts of the cells being written, each once.
class CSharedStringWriter {
public:
    int IndexOf(const std::string& text);
    std::string Xml() const;

private:
    std::map<std::string, int> m_Index;
    std::vector<const std::string*> m_Texts;
};

// The text of a rich or plain string item (<si> or <is>).
std::string ItemText(const pugi::xml_node& item);

void ReadSheetXml(const pugi::xml_document& document, const std::vector<std::string>& sharedStrings,
                  CSheetModel& sheet);
void WriteSheetXml(pugi::xml_document& document, const CSheetModel& sheet, CSharedStringWriter& strings);

}  // namespace xl
