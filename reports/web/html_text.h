#pragma once
// Texts of the tournament data inside pages: the characters with a meaning in HTML
// become character references, the apostrophe as "&#39;" for single-quoted attributes.
#include <string>
#include <string_view>

std::string HtmlEscape(std::string_view text);
