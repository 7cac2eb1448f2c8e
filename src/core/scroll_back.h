// The scroll-back store of received lines: 257 slots of a ShortString of 82
// (slots 0..255 used) with the number of the line each holds; 0 marks an
// empty slot. The view's place and the search while browsing go with it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/utilities/short_string.h"

namespace rumo {

inline constexpr int kScrollBackSlots = 256;

// Cells of one row drawn reversed over a found text; width 0: none.
struct ScrollBackHighlight {
  int row = 0;
  int x = 0;
  int width = 0;
};

struct ScrollBack {
  std::array<ShortString<82>, kScrollBackSlots + 1> line;
  std::array<std::int32_t, kScrollBackSlots + 1> number{};
  std::uint8_t nextSlot = 0;  // filled by the next completed line
  std::uint8_t viewTop = 1;   // shown on row 1 while browsing
  std::int32_t lineCount = 0;
  // What "/" last looked for while browsing, and the line it was found in
  // (-1 before a find); "n" looks further back from there.
  ShortString<80> searchText;
  std::int32_t foundLine = -1;
  ScrollBackHighlight highlight;
};

// The slot on row 1 of the view that runs straight on into the live rows:
// the newest completed line is on the row above the cursor's, as the
// terminal wrote it.
[[nodiscard]] inline std::uint8_t BottomViewTop(const ScrollBack& store, int cursorRow) {
  return static_cast<std::uint8_t>(store.lineCount - (cursorRow - 1));
}

// How many lines the view is above that one: 0 at the bottom.
[[nodiscard]] inline int LinesBack(const ScrollBack& store, int cursorRow) {
  return static_cast<std::uint8_t>(BottomViewTop(store, cursorRow) - store.viewTop);
}

}  // namespace rumo
