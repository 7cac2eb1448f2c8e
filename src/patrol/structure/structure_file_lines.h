// The lines of a structure file as the capture writes them, each ending in
// CR LF, so that the capture only chooses which lines to write.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "patrol/structure/service_structure.h"

namespace rumo {

// "[@NAME=" name "]", the name keeping the whole characters of its first 50
// bytes.
[[nodiscard]] std::string NameLine(std::string_view name);

// "[@SERVICE=" the five menu numbers in decimal, separated by "," "]".
[[nodiscard]] std::string ServiceLine(const std::array<std::uint8_t, kSubServices>& menuNumbers);

// "[@ﾌｫｰﾗﾑ]", "[@電子会議室]", "[@OSL]" or "[@ﾗｲﾌﾞﾗﾘ]"; the OLT plaza has no
// list, and asking for its header is a fault of the caller.
[[nodiscard]] std::string ListHeaderLine(SubService s);

// The header of level n of a list: "[@ﾌｫｰﾗﾑ-" n "]" and its relatives.
[[nodiscard]] std::string LevelHeaderLine(SubService s, int level);

// "[@BBS]": the board menu of a BBS, circle or club follows.
[[nodiscard]] std::string BoardHeaderLine();

// A host menu line as received, with one CR LF at its end: any CR or LF
// inside it goes, so that the host's text is always one line of the file and
// never a bracketed line of its own. At most the bytes the readers read.
[[nodiscard]] std::string MenuLine(std::string_view hostLine);

}  // namespace rumo
