// The loop the menus and paged lists share: the current row marked while a
// key is read, ↑ ↓ round the rows of the page, ← → from page to page,
// Return acting on the row and ESC leaving. The menu draws its own frame,
// rows and help line.
#pragma once

#include <cstdint>
#include <span>

#include "platform/keys/key.h"
#include "platform/utilities/function_ref.h"
#include "widgets/menu_cursor.h"

namespace rumo {

struct Machine;

// Row r of a page is marked over cells x .. x + barWidth of row y + r.
struct MenuLayout {
  int x = 0;
  int y = 0;
  int barWidth = 0;
  int rows = 1;   // on a page
  int pages = 1;  // more than one: ← and → turn the page, to its first row
  // Return marks the row in kMarkColour before the menu's choice runs.
  bool markChoice = false;
  // The cursor bar's colour on each row; white without.
  std::span<const std::uint8_t> barColours = {};
};

enum class MenuAnswer : std::uint8_t { kStay, kClose };

// What the menu does besides; each may stay empty.
struct MenuActions {
  // Before each key: what the rows show.
  FunctionRef<void(const PagedCursor&)> draw = {};
  // Return on the row; without it Return closes the menu.
  FunctionRef<MenuAnswer(const PagedCursor&)> choose = {};
  // Any key but Return and ESC, before the cursor keys step the cursor.
  FunctionRef<void(Key, const PagedCursor&)> otherKey = {};
};

// Runs the menu from cursor until ESC, or a Return that closes it; true for
// Return. cursor is left where the menu ended.
bool MenuLoop(Machine& machine, const MenuLayout& layout, PagedCursor& cursor,
              const MenuActions& actions = {});

}  // namespace rumo
