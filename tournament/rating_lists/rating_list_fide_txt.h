#pragma once
// The header lines of the three layouts of the FIDE text list.
#include <string_view>

bool IsFideTxtHeader(std::string_view line);
