// Digit collection on a status line, stopped by the first Shift-JIS lead byte.
#include "dialogue/status_line.h"

#include <algorithm>
#include <limits>

#include "platform/utilities/sjis_chars.h"

namespace rumo {
namespace {

struct Digits {
  std::int32_t value = 0;
  int count = 0;

  void Add(std::uint8_t digit) {
    if (count == kStatusDigits) return;
    value = value * 10 + (digit - '0');
    ++count;
  }
  // Five digits can exceed the 16-bit range of the numbers; they stop at its top.
  [[nodiscard]] bool Cut() const { return value > std::numeric_limits<std::int16_t>::max(); }
  [[nodiscard]] std::int16_t Value() const {
    return static_cast<std::int16_t>(std::min<std::int32_t>(value, std::numeric_limits<std::int16_t>::max()));
  }
};

}  // namespace

StatusNumbers ReadStatusLine(std::string_view line) {
  Digits first;
  Digits last;
  bool slashSeen = false;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(line[i]);
    if (IsSjisLead(b)) break;
    if (b == '/') {
      slashSeen = true;
    } else if (IsDigit(b)) {
      (slashSeen ? last : first).Add(b);
    }
  }
  return {slashSeen, first.Value(), last.Value(), first.Cut() || last.Cut()};
}

bool HeadsAMessage(const StatusNumbers& numbers) {
  return numbers.slashSeen && !numbers.cut && numbers.first >= 1 && numbers.first <= numbers.last;
}

}  // namespace rumo
