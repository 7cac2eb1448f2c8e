// Bounded cell primitives of the text memory model.
#include "platform/screen.h"

#include <algorithm>
#include <cstdlib>


namespace rumo {

// Does not raise the generation; a caller that needs the change noticed calls MarkChanged itself.
void FillCells(Screen& screen, int first, int last, std::uint8_t attribute) {
  first = std::max(first, 0);
  last = std::min(last, kScreenCells - 1);
  for (int i = first; i <= last; ++i) {
    screen.text[i] = kBlankCode;
    screen.attributes[i] = attribute;
  }
}

void ScrollRows(Screen& screen, int top, int bottom, int lines) {
  top = std::max(top, 0);
  bottom = std::min(bottom, kScreenRows - 1);
  if (top > bottom || lines == 0) return;
  const int n = std::min(std::abs(lines), bottom - top + 1) * kScreenColumns;
  const int begin = top * kScreenColumns;
  const int end = (bottom + 1) * kScreenColumns;
  auto move = [&](auto& plane) {
    if (lines > 0) {
      std::copy(plane.begin() + begin + n, plane.begin() + end, plane.begin() + begin);
    } else {
      // Source and target overlap, so moving down must copy from the end or it would overwrite
      // cells not yet read.
      std::copy_backward(plane.begin() + begin, plane.begin() + end - n, plane.begin() + end);
    }
  };
  move(screen.text);
  move(screen.attributes);
  if (lines > 0) {
    FillCells(screen, end - n, end - 1, kBlankAttribute);
  } else {
    FillCells(screen, begin, begin + n - 1, kBlankAttribute);
  }
  MarkChanged(screen);
}

}  // namespace rumo
