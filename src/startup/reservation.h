// The reservation on the command line: the minute, the access point and the
// run pattern of a start that runs without the user.
#pragma once

#include <cstdint>
#include <string_view>

namespace rumo {

// A value that was not given.
inline constexpr std::uint8_t kNotReserved = 255;

struct Reservation {
  std::uint8_t hour = kNotReserved;         // 0..23
  std::uint8_t minute = kNotReserved;       // 0..59
  std::uint8_t accessPoint = kNotReserved;  // 1..10
  std::uint8_t pattern = kNotReserved;      // 1..20: record pattern - 1 of RUMO.APT
};

// Reads the value after "-" and its letter (T hh:mm, A nn, L nn; either
// case) into `reservation`, replacing what an earlier one gave. Each field of
// up to two characters is a decimal number in its range (a blank before it
// is skipped: "-A1" and "-A 1" are 1), and ":" comes between the hour and
// the minute. False, with `reservation` unchanged, for anything else:
// "-T7:30" is refused rather than read as 00:00.
[[nodiscard]] bool ReadReservationValue(char letter, std::string_view value, Reservation& reservation);

// Every value given: only then does the program wait for it.
[[nodiscard]] bool Complete(const Reservation& reservation);

}  // namespace rumo
