// Reading a structure file's bytes into a ServiceStructure. The file is the
// program's own but may have been edited by hand: any bytes give a value,
// bracketed lines that do not read as headers are passed over.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "patrol/structure/service_structure.h"

namespace rumo {

// A line of the file holds at most this many bytes; the rest of a longer
// line is not read.
inline constexpr std::size_t kStructureLineCapacity = 255;

// Calls f(line) for every line of bytes, each cut to the line capacity.
// Lines end at CR LF, at a lone CR or at a lone LF.
template <typename F>
void ForEachStructureLine(std::string_view bytes, F&& f) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
    f(bytes.substr(start, std::min(end - start, kStructureLineCapacity)));
    start = end + 1;
    if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++start;
  }
}

// The tables, as each is read (kinds below are the four listed
// sub-services):
// - title: the first "[@NAME=" line, between the prefix and its last byte;
// - menu numbers: the first "[@SERVICE=" line, fields separated by ",", each
//   the decimal number of its digits or 99 for an "X"; 0 without the line;
// - top names: the menu lines after a line beginning with a list header, up
//   to the next line beginning with "[";
// - level flags: a bracketed line beginning with a level-header prefix marks
//   the level whose number all the line's digits make together;
// - level rooms: the menu lines after the first line (never the file's first
//   line) that is exactly a level's header, up to the next bracketed line;
// - room counts: the last menu line under a line that is exactly a list
//   header, or under a level header (which keeps the kind the list header
//   set) whose level stands between the prefix and the line's last byte;
// - MF rooms: the first "[@MF=" line, its comma list of room numbers.
[[nodiscard]] ServiceStructure ReadStructureFile(std::string_view bytes);

}  // namespace rumo
