// The PC-9801 text memory and the DOS console work area: 80 x 25 character
// words and attribute bytes, the console cursor, scroll region and the stack
// of saved screens, with the bounded cell primitives every drawer uses.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/screen/palette.h"  // IWYU pragma: export
#include "platform/utilities/sjis_chars.h"

namespace rumo {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCells = kScreenColumns * kScreenRows;
inline constexpr int kKeyRow = kScreenRows - 1;                         // the function-key row
inline constexpr int kSavedCells = kScreenColumns * (kScreenRows - 1);  // rows 0..23
inline constexpr int kMaxSavedScreens = 9;

// Attribute byte: bit 0 visible, 1 blink, 2 reverse, 3 underline, 5..7 colour.
inline constexpr std::uint8_t kAttrVisible = 0x01;
inline constexpr std::uint8_t kAttrBlink = 0x02;
inline constexpr std::uint8_t kAttrReverse = 0x04;
inline constexpr std::uint8_t kAttrUnderline = 0x08;
inline constexpr int kColourShift = 5;
inline constexpr std::uint8_t kBlankCode = 0x20;
inline constexpr std::uint8_t kBlankAttribute = 0xE1;  // white, visible

constexpr std::uint8_t ColourAttribute(int colour) {
  return static_cast<std::uint8_t>(((colour & 7) << kColourShift) | kAttrVisible);
}
constexpr int AttributeColour(std::uint8_t attribute) { return attribute >> kColourShift; }

// Character words: a one-byte code has 0 in the high byte; a double-byte
// character has its JIS code's first byte - 0x20 in the low byte and the
// second byte in the high byte.
constexpr bool IsDoubleByteWord(std::uint16_t word) { return (word >> 8) != 0; }
// The word of the Shift-JIS pair lead, trail; inline, as the console shows
// pairs one after another.
[[nodiscard]] inline std::uint16_t JisCellWord(std::uint8_t lead, std::uint8_t trail) {
  const std::uint16_t jis = SjisToJis(lead, trail);
  return static_cast<std::uint16_t>((((jis >> 8) - 0x20) & 0xFF) | ((jis & 0xFF) << 8));
}
// The console puts a double-byte character in two cells, the right one
// holding the left one's word with bit 7 of the low byte set.
constexpr std::uint16_t RightHalfWord(std::uint16_t word) { return static_cast<std::uint16_t>(word | 0x80); }
constexpr bool IsRightHalfWord(std::uint16_t word) { return IsDoubleByteWord(word) && (word & 0x80) != 0; }

// One plane of the text memory (character words or attribute bytes),
// indexed as the text memory is: cell x, y at y * 80 + x. The rows are held
// in a turning order, so that a scroll, which the console makes at every
// line end, renumbers rows instead of moving their cells. The lowercase
// names are std::array's, which the plane's users treat it as.
template <typename Cell>
class CellPlane {
 public:
  using Cells = std::array<Cell, kScreenCells>;
  using RowCells = std::span<Cell, kScreenColumns>;
  using ConstRowCells = std::span<const Cell, kScreenColumns>;

  constexpr CellPlane() {
    for (int y = 0; y < kScreenRows; ++y) order_[y] = static_cast<std::uint8_t>(y);
  }

  Cell& operator[](std::size_t index) { return cells_[Place(index)]; }
  const Cell& operator[](std::size_t index) const { return cells_[Place(index)]; }
  // Row y's cells, left to right.
  [[nodiscard]] RowCells Row(int y) { return RowCells(cells_.data() + RowStart(y), kScreenColumns); }
  [[nodiscard]] ConstRowCells Row(int y) const {
    return ConstRowCells(cells_.data() + RowStart(y), kScreenColumns);
  }
  void fill(const Cell& value) { cells_.fill(value); }  // NOLINT(readability-identifier-naming): std::array's

  // Rows top..bottom move up by n rows (down when n is negative, |n| at most
  // bottom - top + 1); the rows that come free at the other end keep their
  // old cells for the caller to clear.
  void TurnRows(int top, int bottom, int n) {
    const auto first = order_.begin() + top;
    const auto last = order_.begin() + bottom + 1;
    std::rotate(first, n > 0 ? first + n : last + n, last);
  }

  // The cells in screen order.
  operator Cells() const {  // NOLINT(google-explicit-constructor)
    Cells cells;
    for (int y = 0; y < kScreenRows; ++y) std::ranges::copy(Row(y), cells.begin() + y * kScreenColumns);
    return cells;
  }
  // Planes compare by what they show, whatever order their rows are kept in.
  friend bool operator==(const CellPlane& a, const CellPlane& b) { return Cells(a) == Cells(b); }
  friend bool operator==(const CellPlane& a, const Cells& b) { return Cells(a) == b; }

 private:
  [[nodiscard]] std::size_t RowStart(std::size_t y) const { return order_[y] * std::size_t{kScreenColumns}; }
  [[nodiscard]] std::size_t Place(std::size_t index) const {
    return RowStart(index / kScreenColumns) + index % kScreenColumns;
  }

  Cells cells_{};
  std::array<std::uint8_t, kScreenRows> order_{};  // where each row's cells are kept
};

// Rows 0..23 of both planes, as one saved-screen block holds them.
struct SavedScreen {
  std::array<std::uint16_t, kSavedCells> text{};
  std::array<std::uint8_t, kSavedCells> attributes{};
};

struct Screen {
  Screen() {
    text.fill(kBlankCode);
    attributes.fill(kBlankAttribute);
  }

  // Cell x, y is index y * 80 + x in both planes, as in the text memory.
  CellPlane<std::uint16_t> text;
  CellPlane<std::uint8_t> attributes;

  // DOS console work area (0-based rows).
  int cursorX = 0;
  int cursorY = 0;
  int scrollTop = 0;
  int scrollBottom = kKeyRow - 1;
  bool cursorVisible = true;

  std::vector<SavedScreen> saved;  // at most kMaxSavedScreens

  // Raised by every change, so the renderer and the pump see that one happened.
  std::uint64_t generation = 0;
};

// Bounded cell primitives: an index outside the screen is not written.
void SetCell(Screen& screen, int index, std::uint16_t word, std::uint8_t attribute);
// Cells [first, last] (indexes, clipped) become blanks with the attribute.
void FillCells(Screen& screen, int first, int last, std::uint8_t attribute);
// Scrolls rows top..bottom up by lines (down when negative); the rows that
// open become blank.
void ScrollRows(Screen& screen, int top, int bottom, int lines);
// Inline: the console marks every byte it shows.
inline void MarkChanged(Screen& screen) { ++screen.generation; }

}  // namespace rumo
