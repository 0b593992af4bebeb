#pragma once
// Text in memory and in the program's own files is single-byte Windows-1252;
// these convert at the edges where a file or a toolkit wants UTF-8.
#include <string>
#include <string_view>

namespace platform {

std::string Cp1252ToUtf8(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'; malformed UTF-8 bytes too.
std::string Utf8ToCp1252(std::string_view text);
// Any byte above 127: the text is not plain ASCII.
bool HasByteAbove7F(std::string_view text);
// Every byte above 127 belongs to a well-formed UTF-8 sequence.
bool IsWellFormedUtf8(std::string_view text);

// Every line end ("\n", "\r\n" or a lone "\r") becomes one CR LF pair.
std::string ToCrLf(std::string_view text);

}  // namespace platform
