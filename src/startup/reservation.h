// The reservation on the command line: the minute, the access point and the
// run pattern of a start that runs without the user.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace rumo {

// A value that was not given, or was out of its range.
inline constexpr std::uint8_t kNotReserved = 255;

struct Reservation {
  std::uint8_t hour = kNotReserved;         // 0..23
  std::uint8_t minute = kNotReserved;       // 0..59
  std::uint8_t accessPoint = kNotReserved;  // 1..10
  std::uint8_t pattern = kNotReserved;      // 1..20: record pattern - 1 of RUMO.APT
};

// "-T" hh:mm, "-A" nn, "-L" nn (either case), read from two-character
// fields: "-T7:30" is 00:00, since "7:" is no number and "0" is 0. A later
// argument with a letter replaces an earlier one; anything else is ignored.
[[nodiscard]] Reservation ParseReservation(std::span<const std::string_view> arguments);

// Every value given and in range: only then does the program wait for it.
[[nodiscard]] bool Complete(const Reservation& reservation);

}  // namespace rumo
