// The cursor routines of every menu and list: one key read on the marked
// row, and the row, column and page steps of the cursor keys.
#pragma once

#include <cstddef>

#include "platform/keys/key.h"
#include "platform/screen/palette.h"

namespace rumo {

struct Machine;

// Marks cells x .. x + width of row y with a reverse bar of colour while
// one key is read, then clears the mark.
Key ReadKeyOnBar(Machine& machine, int x, int y, int width, int colour = kWhite);

// ↑ goes up and from min round to max, ↓ down and from max round to min; a
// value outside min .. max comes back at the end it is stepped towards.
[[nodiscard]] int StepRow(Key key, int value, int min, int max);

// → goes on while below max, ← back while above min; no wrap-around.
[[nodiscard]] int StepColumn(Key key, int value, int min, int max);

// The cursor of a list shown a page of rows at a time.
struct PagedCursor {
  int page = 0;  // 0-based
  int row = 0;
};

// The entry of a list of pages of `rows` rows at row `row` of the cursor's page.
[[nodiscard]] constexpr std::size_t EntryOnPage(const PagedCursor& cursor, int rows, int row) {
  return static_cast<std::size_t>(cursor.page) * static_cast<std::size_t>(rows) +
         static_cast<std::size_t>(row);
}

// The entry under the cursor.
[[nodiscard]] constexpr std::size_t EntryAt(const PagedCursor& cursor, int rows) {
  return EntryOnPage(cursor, rows, cursor.row);
}

// ← and → step the page over 0 .. pages - 1 without wrapping and go back to
// its first row; ↑ and ↓ wrap over the page's rows 0 .. rows - 1.
void StepPagedCursor(Key key, PagedCursor& cursor, int pages, int rows);

}  // namespace rumo
