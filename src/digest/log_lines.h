// A log's bytes as lines, the way the digest's readers take them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rumo {

// Lines without their ends: a line ends at CR LF, a lone CR or a lone LF; a
// last line without an end is a line too. The views point into bytes.
[[nodiscard]] std::vector<std::string_view> LogLines(std::string_view bytes);

// The line without the blanks and full-width blanks at either end.
[[nodiscard]] std::string_view TrimBlanks(std::string_view line);
// The same, and without the rules of "＝" that frame a menu's title.
[[nodiscard]] std::string_view TrimTitleFrame(std::string_view line);

// Lines that hold only blanks at the start and at the end are taken off.
void TrimBlankLines(std::vector<std::string>& lines);

}  // namespace rumo
