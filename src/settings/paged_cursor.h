// The cursor of the settings' paged lists: ↑ and ↓ wrap over a page's rows,
// ← and → step the page without wrapping and go back to its first row.
#pragma once

#include <cstddef>

namespace rumo {

struct KeyFlags;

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

// Steps cursor by the cursor-key flags over pages 0 .. pages - 1 of rows
// 0 .. rows - 1 each.
void StepPagedCursor(const KeyFlags& flags, PagedCursor& cursor, int pages, int rows);

}  // namespace rumo
