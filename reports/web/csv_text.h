#pragma once
// Fields of the semicolon-separated data files.
#include <string>
#include <string_view>

class CPlayer;

// A double quote, the text with every double quote doubled, a closing double quote.
std::string CsvQuote(std::string_view text);
// The text as it is, or quoted when it holds a ";", a double quote, CR or LF.
std::string CsvField(std::string_view text);
// The player's score after g_CurrentRound rounds: "3.5", in a team tournament "5 (10.5)".
std::string CsvScore(const CPlayer& player);
