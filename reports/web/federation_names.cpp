/*
 * Finds a country name by a linear search that compares at most three characters of each code. The
 * pointer returned points into the caller's table and lives no longer than its entry.
 */
#include "reports/web/federation_names.h"

namespace {

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameCode(std::string_view a, std::string_view b)
{
    // "GERX" equals "ger", but "GE" does not, as the lengths differ.
    a = a.substr(0, 3);
    b = b.substr(0, 3);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != Upper(b[i]))
            return false;
    return true;
}

}  // namespace

const std::string* FindFederationName(const std::vector<sFederationName>& table, std::string_view code)
{
    if (code.empty())
        return nullptr;
    for (const sFederationName& entry : table)
        if (!entry.code.empty() && SameCode(entry.code, code))
            return &entry.name;
    return nullptr;
}
