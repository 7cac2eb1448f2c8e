// A title listing after its "TL": every title number moves the unread
// pointer on, and the listing goes on at each command prompt until the
// host's error line ends it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/program.h"

namespace rumo {

// The number a listing line starts with: its first four bytes, blanks
// removed, when they are all digits and not 0.
[[nodiscard]] std::optional<std::uint16_t> TitleNumber(std::string_view line);

enum class TitleContinuation : std::uint8_t {
  kFromPointer,  // "TL" + (pointer + 1) at each prompt
  kNextPage,     // an empty line at each prompt
};

// A listing whose titles no status line bounds (an OSL search).
inline constexpr std::uint16_t kAnyTitle = 0xFFFF;

// Processes the listing whose "TL" has been sent. A line's TitleNumber
// moves the pointer on, unless it is above `newest` (the room's newest
// message by its status line: one damaged byte must not take the pointer
// past every message the room will have); "番号またはコマンドが間違っています。訂正して下さい。" ends
// the listing at the prompt that follows it. A page that moves the pointer
// no further ends it too, so a host that repeats itself is not asked
// forever. Returns when the listing ended or a wait ended early (the stop
// left raised).
void ContinueTitleListing(Program& program, std::uint16_t& pointer, TitleContinuation next,
                          std::uint16_t newest);

}  // namespace rumo
