// The help line and the page number that menus and paged lists show.
#include "widgets/menu_text.h"

#include <string>

#include "platform/screen/palette.h"
#include "platform/screen/screen.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/number_text.h"
#include "widgets/char_bounds.h"

namespace rumo {
namespace {

constexpr int kPageNumberCells = 2;

}  // namespace

void ShowHelpLine(Screen& screen, std::string_view text) {
  // Cut to the row, so that a long text never runs on into the key row.
  text = text.substr(0, CharStart(text, kScreenColumns));
  const std::string margin((kScreenColumns - text.size()) / 2, ' ');
  WriteText(screen, 0, ScrollBottom(screen), margin + std::string(text) + margin, kHelpColour);
}

void ShowPageNumber(Screen& screen, int x, int y, int colour, std::uint8_t n) {
  const String255 digits = BlankPad2(n);
  for (int i = 0; i < kPageNumberCells; ++i) {
    SetCell(screen, y * kScreenColumns + x + i, digits[i], ColourAttribute(colour));
  }
  MarkChanged(screen);
}

}  // namespace rumo
