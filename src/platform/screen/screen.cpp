// Bounded cell primitives of the text memory model.
#include "platform/screen/screen.h"

#include <algorithm>
#include <cstdlib>

namespace rumo {

namespace {

// Blanks are copied from here: a copy goes at memory speed, a fill of
// 16-bit words one by one.
constexpr auto kBlankRow = [] {
  std::array<std::uint16_t, kScreenColumns> row{};
  row.fill(kBlankCode);
  return row;
}();

}  // namespace

void SetCell(Screen& screen, int index, std::uint16_t word, std::uint8_t attribute) {
  if (index < 0 || index >= kScreenCells) return;
  screen.text[index] = word;
  screen.attributes[index] = attribute;
}

void FillCells(Screen& screen, int first, int last, std::uint8_t attribute) {
  first = std::max(first, 0);
  last = std::min(last, kScreenCells - 1);
  // Row by row: a row's cells lie together, rows do not.
  for (int row = first / kScreenColumns; first <= last; ++row) {
    const int from = first - row * kScreenColumns;
    const int count = std::min(last - row * kScreenColumns, kScreenColumns - 1) - from + 1;
    std::copy_n(kBlankRow.begin(), count, screen.text.Row(row).begin() + from);
    std::fill_n(screen.attributes.Row(row).begin() + from, count, attribute);
    first = (row + 1) * kScreenColumns;
  }
}

void ScrollRows(Screen& screen, int top, int bottom, int lines) {
  top = std::max(top, 0);
  bottom = std::min(bottom, kScreenRows - 1);
  if (top > bottom || lines == 0) return;
  const int n = std::min(std::abs(lines), bottom - top + 1);
  const int turn = lines > 0 ? n : -n;
  screen.text.TurnRows(top, bottom, turn);
  screen.attributes.TurnRows(top, bottom, turn);
  // The rows that opened.
  const int first = lines > 0 ? bottom - n + 1 : top;
  FillCells(screen, first * kScreenColumns, (first + n) * kScreenColumns - 1, kBlankAttribute);
  MarkChanged(screen);
}

}  // namespace rumo
