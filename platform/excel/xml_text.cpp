/*
 * Serializes a document behind a fixed declaration line and suppresses pugixml's own, so that only
 * one declaration appears.
 */
#include "platform/excel/xml_text.h"

#include <pugixml.hpp>

#include <sstream>

namespace xl {

std::string PartXml(const pugi::xml_document& document)
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

}  // namespace xl
