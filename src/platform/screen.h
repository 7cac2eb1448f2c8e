// The PC-9801 text memory and the DOS console work area: 80 x 25 character
// words and attribute bytes, the console cursor, scroll region and the stack
// of saved screens, with the bounded cell primitives every drawer uses.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sjis_chars.h"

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
inline constexpr std::uint8_t kWhite = 7;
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
// The word of the Shift-JIS pair lead, trail.
[[nodiscard]] inline std::uint16_t JisCellWord(std::uint8_t lead, std::uint8_t trail) {
  const std::uint16_t jis = SjisToJis(lead, trail);
  return static_cast<std::uint16_t>((((jis >> 8) - 0x20) & 0xFF) | ((jis & 0xFF) << 8));
}
// The console puts a double-byte character in two cells, the right one
// holding the left one's word with bit 7 of the low byte set.
constexpr std::uint16_t RightHalfWord(std::uint16_t word) { return static_cast<std::uint16_t>(word | 0x80); }
constexpr bool IsRightHalfWord(std::uint16_t word) { return IsDoubleByteWord(word) && (word & 0x80) != 0; }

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
  std::array<std::uint16_t, kScreenCells> text{};
  std::array<std::uint8_t, kScreenCells> attributes{};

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
// Inline, as the console writes every received character through them.
inline void SetCell(Screen& screen, int index, std::uint16_t word, std::uint8_t attribute) {
  if (index < 0 || index >= kScreenCells) return;
  screen.text[index] = word;
  screen.attributes[index] = attribute;
}
// Cells [first, last] (indexes, clipped) become blanks with the attribute.
void FillCells(Screen& screen, int first, int last, std::uint8_t attribute);
// Scrolls rows top..bottom up by lines (down when negative); the rows that
// open become blank.
void ScrollRows(Screen& screen, int top, int bottom, int lines);
inline void MarkChanged(Screen& screen) { ++screen.generation; }

}  // namespace rumo
