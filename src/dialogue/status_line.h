// The host's status line: "#", a first number, "/", a last number, then
// more text, as the readers see it at the top of a listing.
#pragma once

#include <cstdint>
#include <string_view>

namespace rumo {

// A status number keeps at most this many digits; later ones are dropped.
inline constexpr int kStatusDigits = 5;

struct StatusNumbers {
  bool slashSeen = false;  // only then are the numbers a status line's
  std::int16_t first = 0;  // 0 when no digit came
  std::int16_t last = 0;
  bool cut = false;  // a number stopped at 32767
};

// Reads line from its second byte up to its end or its first full-width
// character: digits before the first "/" make the first number, digits after
// it the last. Five digits above 32767 read as 32767.
[[nodiscard]] StatusNumbers ReadStatusLine(std::string_view line);

// Whether the line can head a message: its "/" came, neither number was cut,
// and the first (the message's) is at least 1 and not above the last (the
// room's newest). One damaged byte ("#2002/0002") makes a header that cannot.
[[nodiscard]] bool HeadsAMessage(const StatusNumbers& numbers);

}  // namespace rumo
