// The paged lists' cursor steps, over the menus' row and column steps.
#include "settings/paged_cursor.h"

#include "widgets/menu_cursor.h"

namespace rumo {

void StepPagedCursor(const KeyFlags& flags, PagedCursor& cursor, int pages, int rows) {
  const int page = StepColumn(flags, cursor.page, 0, pages - 1);
  if (page != cursor.page) {
    cursor = {.page = page, .row = 0};
    return;
  }
  cursor.row = StepRow(flags, cursor.row, 0, rows - 1);
}

}  // namespace rumo
