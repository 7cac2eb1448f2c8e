// The cursor of the settings' paged lists: ↑ and ↓ wrap over a page's rows,
// ← and → step the page without wrapping and go back to its first row.
#pragma once

namespace rumo {

struct KeyFlags;

struct PagedCursor {
  int page = 0;  // 0-based
  int row = 0;
};

// Steps cursor by the cursor-key flags over pages 0 .. pages - 1 of rows
// 0 .. rows - 1 each.
void StepPagedCursor(const KeyFlags& flags, PagedCursor& cursor, int pages, int rows);

}  // namespace rumo
