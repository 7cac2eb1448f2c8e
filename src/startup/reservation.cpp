#include "startup/reservation.h"

#include <cstddef>
#include <optional>

#include "config/apt_record.h"
#include "config/host_record.h"

namespace rumo {
namespace {

constexpr std::size_t kFieldLength = 2;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

// A field of one or two characters as a number from low to high: leading
// blanks skipped, then only digits.
std::optional<std::uint8_t> FieldValue(std::string_view field, int low, int high) {
  if (field.empty() || field.size() > kFieldLength) return std::nullopt;
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  if (field.empty()) return std::nullopt;
  int value = 0;
  for (const char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

}  // namespace

bool ReadReservationValue(char letter, std::string_view value, Reservation& reservation) {
  switch (letter) {
    case 'T':
    case 't': {
      // hh:mm, the minute's field starting right after the colon.
      if (value.size() < kFieldLength + 2 || value[kFieldLength] != ':') return false;
      const auto hour = FieldValue(value.substr(0, kFieldLength), 0, kLastHour);
      const auto minute = FieldValue(value.substr(kFieldLength + 1), 0, kLastMinute);
      if (!hour || !minute) return false;
      reservation.hour = *hour;
      reservation.minute = *minute;
      return true;
    }
    case 'A':
    case 'a': {
      const auto point = FieldValue(value, 1, kAccessPoints);
      if (point) reservation.accessPoint = *point;
      return point.has_value();
    }
    case 'L':
    case 'l': {
      const auto pattern = FieldValue(value, 1, kRunPatterns);
      if (pattern) reservation.pattern = *pattern;
      return pattern.has_value();
    }
    default: return false;
  }
}

bool Complete(const Reservation& reservation) {
  return reservation.hour != kNotReserved && reservation.minute != kNotReserved &&
         reservation.accessPoint != kNotReserved && reservation.pattern != kNotReserved;
}

}  // namespace rumo
