/*
 * Finds the first byte that a PAD line may not carry, walking each line character by character. A
 * byte is judged as NUL, control, single-byte character or Shift-JIS pair, in that order, and
 * FirstPadLineFault applies this to line after line, stopping at the first message.
 */
#include "pad/script/pad_line_bytes.h"

#include <cstdio>

#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_chars.h"

namespace rumo {
namespace {

constexpr std::uint8_t kDel = 0x7F;
constexpr std::uint8_t kFirstKana = 0xA1;
constexpr std::uint8_t kLastKana = 0xDF;

bool IsControl(std::uint8_t c) { return (c < 0x20 && c != kTab) || c == kDel; }

// One byte that stands for a character by itself.
bool IsSingle(std::uint8_t c) { return c < 0x80 || (c >= kFirstKana && c <= kLastKana); }

}  // namespace

std::string PadLineFault(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(line[i]);
    // Tested before IsControl, which would take 0 as well and give the general message.
    if (c == kNul) return "NUL byte";
    if (IsControl(c)) {
      std::array<char, 24> text{};
      std::snprintf(text.data(), text.size(), "Control byte 0x%02X", c);
      return text.data();
    }
    if (IsSingle(c)) continue;
    // A lead byte that ends the line has no trail byte, so the length is tested before line[i + 1]
    // is read.
    if (!IsSjisLead(c) || i + 1 >= line.size() || !IsSjisTrail(static_cast<std::uint8_t>(line[i + 1]))) {
      return "Not Shift-JIS";
    }
    ++i;
  }
  return {};
}

std::optional<PadLineFaultAt> FirstPadLineFault(PadLineReader& lines) {
  std::uint32_t lineNumber = 0;
  while (!lines.AtEnd()) {
    ++lineNumber;
    std::string message = PadLineFault(lines.ReadLine(String255::kCapacity).View());
    if (!message.empty()) return PadLineFaultAt{lineNumber, std::move(message)};
  }
  return std::nullopt;
}

}  // namespace rumo
