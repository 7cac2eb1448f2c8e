// Item numbers and item texts of full-width numbered menu lines. Positions
// below are 0-based: the first digit at 0, "．" at 4, the text from 6.
#include "patrol/structure/menu_line.h"

#include <cstdint>

#include "platform/utilities/number_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/char_bounds.h"

namespace rumo {
namespace {

constexpr std::size_t kTextStart = 6;

// "．" and "　" in Shift-JIS.
constexpr std::string_view kFullStop = "\x81\x44";
constexpr std::string_view kFullBlank = "\x81\x40";

// 10 x the digit at i + that at i + 2; both pairs must lie inside line.
int TwoDigitsAt(std::string_view line, std::size_t i) {
  return 10 * FullWidthDigit(line.substr(i, 2)) + FullWidthDigit(line.substr(i + 2, 2));
}

// "０".."９" at i: 0x82 then 0x4F..0x58; -1 for anything else.
int StrictDigitAt(std::string_view line, std::size_t i) {
  const auto lead = static_cast<std::uint8_t>(line[i]);
  const auto trail = static_cast<std::uint8_t>(line[i + 1]);
  return lead == 0x82 && trail >= 0x4F && trail <= 0x58 ? trail - 0x4F : -1;
}

MenuItemText Cleaned(std::string_view text) {
  const String255 bare = RemoveBlanks(text);
  return {WholeCharacters(bare.View(), MenuItemText::kCapacity)};
}

}  // namespace

std::string_view WholeCharacters(std::string_view text, std::size_t n) {
  return n >= text.size() ? text : text.substr(0, CharStart(text, n));
}

int MenuItemNumber(std::string_view line) { return line.size() < 4 ? 0 : TwoDigitsAt(line, 0); }

int HostMenuItemNumber(std::string_view line) {
  if (line.size() < kTextStart || line.substr(4, 2) != kFullStop) return 0;
  const int tens = line.substr(0, 2) == kFullBlank ? 0 : StrictDigitAt(line, 0);
  const int units = StrictDigitAt(line, 2);
  if (tens < 0 || units < 0) return 0;
  return 10 * tens + units;
}

std::string_view MenuItemTextOf(std::string_view line) {
  return line.size() <= kTextStart ? std::string_view() : line.substr(kTextStart);
}

MenuLineItems SplitMenuLine(std::string_view line, int itemNumber) {
  // A second item: its tens digit at i - 2, its units digit at i, "．" at
  // i + 2 and its text from i + 4; the first item's text ends before that
  // tens digit. The scan goes byte by byte, and the last match wins.
  std::size_t second = 0;
  for (std::size_t i = kTextStart; i + 4 < line.size(); ++i) {
    const int v = TwoDigitsAt(line, i - 2);
    if (v != 0 && v == itemNumber + 1 && line.substr(i + 2, 2) == kFullStop) second = i;
  }
  if (second == 0) return {Cleaned(MenuItemTextOf(line)), {}};
  const std::size_t firstEnd = second >= kTextStart + 2 ? second - 2 : kTextStart;
  return {Cleaned(line.substr(kTextStart, firstEnd - kTextStart)), Cleaned(line.substr(second + 4))};
}

int LastItemOnLine(std::string_view line) {
  const int m = MenuItemNumber(line);
  if (m == 0) return 0;
  return SplitMenuLine(line, m).nextItemName.Empty() ? m : m + 1;
}

}  // namespace rumo
