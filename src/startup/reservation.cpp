#include "startup/reservation.h"

#include <cstddef>

#include "config/apt_record.h"
#include "config/host_record.h"

namespace rumo {
namespace {

// Each argument is taken as a string of at most 80 bytes.
constexpr std::size_t kArgumentLength = 80;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

// The field of two characters from `from` (0-based) as a decimal number:
// leading blanks skipped, then digits to its end; 0 for anything else.
int FieldValue(std::string_view argument, std::size_t from) {
  std::string_view field = from < argument.size() ? argument.substr(from, 2) : std::string_view();
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  if (field.empty()) return 0;
  int value = 0;
  for (const char c : field) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::uint8_t InRange(int value, int low, int high) {
  return value >= low && value <= high ? static_cast<std::uint8_t>(value) : kNotReserved;
}

}  // namespace

Reservation ParseReservation(std::span<const std::string_view> arguments) {
  Reservation r;
  for (const std::string_view whole : arguments) {
    const std::string_view argument = whole.substr(0, kArgumentLength);
    if (argument.size() < 2 || argument[0] != '-') continue;
    switch (argument[1]) {
      case 'T':
      case 't':
        r.hour = InRange(FieldValue(argument, 2), 0, kLastHour);
        r.minute = InRange(FieldValue(argument, 5), 0, kLastMinute);
        break;
      case 'A':
      case 'a': r.accessPoint = InRange(FieldValue(argument, 2), 1, kAccessPoints); break;
      case 'L':
      case 'l': r.pattern = InRange(FieldValue(argument, 2), 1, kRunPatterns); break;
      default: break;
    }
  }
  return r;
}

bool Complete(const Reservation& reservation) {
  return reservation.hour != kNotReserved && reservation.minute != kNotReserved &&
         reservation.accessPoint != kNotReserved && reservation.pattern != kNotReserved;
}

}  // namespace rumo
