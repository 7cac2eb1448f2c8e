// Drawing on the text memory: every operation addresses cells as the text
// memory does (y * 80 + x), so a run past a row end goes on in the next row.
#include "platform/screen/screen_draw.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/utilities/sjis_chars.h"

namespace rumo {
namespace {

// The one-byte graphic codes of a frame row: its two ends and the line
// between them (middle rows are blank inside).
struct FrameRow {
  std::uint8_t left;
  std::uint8_t line;
  std::uint8_t right;
};
constexpr FrameRow kTop{0x9C, 0x95, 0x9D};
constexpr FrameRow kMiddle{0x96, 0, 0x96};
constexpr FrameRow kBottom{0x9E, 0x95, 0x9F};
constexpr FrameRow kEraseEdge{0, 0, 1};
constexpr FrameRow kEraseMiddle{0, 0, 0};

constexpr int kSavedRows = kSavedCells / kScreenColumns;

constexpr int Index(int x, int y) { return y * kScreenColumns + x; }
constexpr bool InScreen(int index) { return index >= 0 && index < kScreenCells; }

// Applies change to the attributes of cells x .. x + w of row y.
template <typename Change>
void ChangeBar(Screen& screen, int x, int y, int w, Change change) {
  for (int i = std::max(Index(x, y), 0); i <= std::min(Index(x + w, y), kScreenCells - 1); ++i) {
    screen.attributes[i] = change(screen.attributes[i]);
  }
  MarkChanged(screen);
}

void CopyBlock(const SavedScreen& block, Screen& screen) {
  for (int y = 0; y < kSavedRows; ++y) {
    const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(y) * kScreenColumns;
    std::copy_n(block.text.begin() + start, kScreenColumns, screen.text.Row(y).begin());
    std::copy_n(block.attributes.begin() + start, kScreenColumns, screen.attributes.Row(y).begin());
  }
  MarkChanged(screen);
}

}  // namespace

void WriteText(Screen& screen, int x, int y, std::string_view text, int colour) {
  const auto colourBits = static_cast<std::uint8_t>(ColourAttribute(colour) & ~kAttrVisible);
  int index = Index(x, y);
  for (std::size_t i = 0; i < text.size() && index < kScreenCells; ++i, ++index) {
    if (!InScreen(index)) continue;
    const auto c = static_cast<std::uint8_t>(text[i]);
    // A lead byte at the very end has no follower to pair with: shown alone.
    const bool pair = IsSjisLead(c) && i + 1 < text.size();
    screen.text[index] = pair ? JisCellWord(c, static_cast<std::uint8_t>(text[i + 1])) : c;
    screen.attributes[index] =
        static_cast<std::uint8_t>((screen.attributes[index] & 0x0F) | colourBits | kAttrVisible);
  }
  MarkChanged(screen);
}

void DrawFrame(Screen& screen, int x, int y, int height, int width, int colour) {
  const std::uint8_t a = ColourAttribute(colour);
  // Colour 0 erases: the frame codes give way to zero words (1 at the right
  // corners) in black.
  const bool erase = (colour & 7) == 0;
  for (int row = y; row <= y + height; ++row) {
    const int left = Index(x, row);
    // No half of a double-byte character may stay standing left of the
    // frame; at column 0 there is no such cell (the one before it is the
    // previous row's last, perhaps the frame's own edge).
    if (x > 0 && InScreen(left - 1)) screen.text[left - 1] = 0;
    const bool middle = row != y && row != y + height;
    const FrameRow codes = erase ? (middle ? kEraseMiddle : kEraseEdge)
                                 : (row == y ? kTop
                                    : middle ? kMiddle
                                             : kBottom);
    SetCell(screen, left, codes.left, a);
    for (int i = 1; i < width; ++i) {
      if (middle) {
        SetCell(screen, left + i, kBlankCode, kBlankAttribute);
      } else {
        SetCell(screen, left + i, codes.line, a);
      }
    }
    SetCell(screen, left + width, codes.right, a);
  }
  MarkChanged(screen);
}

void ReverseBar(Screen& screen, int x, int y, int w, int colour) {
  const auto a = static_cast<std::uint8_t>(ColourAttribute(colour) | kAttrReverse);
  ChangeBar(screen, x, y, w, [a](std::uint8_t) { return a; });
}

void UnderlineBar(Screen& screen, int x, int y, int w, int colour) {
  const auto a = static_cast<std::uint8_t>(ColourAttribute(colour) | kAttrUnderline);
  ChangeBar(screen, x, y, w, [a](std::uint8_t) { return a; });
}

void PlainBar(Screen& screen, int x, int y, int w) {
  ChangeBar(screen, x, y, w, [](std::uint8_t old) { return static_cast<std::uint8_t>(old & 0xF1); });
}

void SaveScreen(Screen& screen) {
  if (screen.saved.size() >= kMaxSavedScreens) return;
  SavedScreen& block = screen.saved.emplace_back();
  for (int y = 0; y < kSavedRows; ++y) {
    const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(y) * kScreenColumns;
    std::ranges::copy(screen.text.Row(y), block.text.begin() + start);
    std::ranges::copy(screen.attributes.Row(y), block.attributes.begin() + start);
  }
}

void PeekScreen(Screen& screen) {
  if (!screen.saved.empty()) CopyBlock(screen.saved.back(), screen);
}

void RestoreScreen(Screen& screen) {
  if (screen.saved.empty()) return;
  CopyBlock(screen.saved.back(), screen);
  screen.saved.pop_back();
}

void HideCursor(Screen& screen) {
  screen.cursorVisible = false;
  MarkChanged(screen);
}

void ShowCursor(Screen& screen) {
  screen.cursorVisible = true;
  MarkChanged(screen);
}

void SetCursor(Screen& screen, int x, int y) {
  screen.cursorX = std::clamp(x, 0, kScreenColumns - 1);
  screen.cursorY = std::clamp(y, 0, kScreenRows - 1);
  MarkChanged(screen);
}

int CursorX(const Screen& screen) { return screen.cursorX; }
int CursorY(const Screen& screen) { return screen.cursorY; }

void SetScrollRegion(Screen& screen, int top, int bottom) {
  const int first = std::clamp(top - 1, 0, kScreenRows - 1);
  const int last = std::clamp(bottom - 1, 0, kScreenRows - 1);
  if (first > last) return;
  screen.scrollTop = first;
  screen.scrollBottom = last;
}

int ScrollBottom(const Screen& screen) { return screen.scrollBottom; }

}  // namespace rumo
