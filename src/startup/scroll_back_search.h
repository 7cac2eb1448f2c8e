// Searching the scroll-back while browsing, as a pager does: "/" asks for a
// text and shows the nearest line above the view's bottom row that holds it,
// "n" the next one further back.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/program.h"

namespace rumo {

// Where the text starts in line as a whole character (a second byte's value
// may equal the first of the text), or npos.
[[nodiscard]] std::size_t FindWhole(std::string_view line, std::string_view text);

// Takes an ordinary key typed while browsing: "/" edits the search text on
// row 17 (Return searches, an empty text searches for the last one again, ESC
// cancels), "n" after a search looks further back. The found line is shown
// on row 1 where the view can go so far, with the text reversed; the status
// row says "見つかりません" when no line has it. False for any other key,
// which is the terminal's.
bool ScrollBackSearchKey(Program& program, std::uint8_t key);

}  // namespace rumo
