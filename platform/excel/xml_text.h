#pragma once
// A package part's XML as the spreadsheet programs write it: the UTF-8 declaration, no
// indentation.
#include <string>

namespace pugi {
class xml_document;
}

namespace xl {

std::string PartXml(const pugi::xml_document& document);

}  // namespace xl
