// The host's numbered lines: full-width item numbers ("　１．", "１２．"),
// lists packed two items a line, and numbers in the four columns of a list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rumo::host {

// Shift-JIS, for 1..99.
[[nodiscard]] std::string ItemLabel(int number);
// One item a line, numbered from 1.
[[nodiscard]] std::vector<std::string> MenuLines(const std::vector<std::string>& texts);
// Two items a line, numbered from 1; the second item stands at a fixed
// column behind ASCII blanks.
[[nodiscard]] std::vector<std::string> PackedLines(const std::vector<std::string>& texts);
// The number right-aligned in four columns ("  12").
[[nodiscard]] std::string FourColumns(int number);
// The number with leading zeros to four digits ("0012").
[[nodiscard]] std::string FourDigits(int number);

}  // namespace rumo::host
