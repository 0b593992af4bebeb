#pragma once
// The program's federation table: code and country name, in the order of its ini file.
#include <string>
#include <string_view>
#include <vector>

struct sFederationName {
    std::string code;
    std::string name;
};

// The name of the first entry whose code equals the first three characters of the code,
// ignoring case; entries without a code are skipped; null when none matches.
const std::string* FindFederationName(const std::vector<sFederationName>& table, std::string_view code);
