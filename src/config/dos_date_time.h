// The DOS packed date and time of every record: the time word
// (hours x 2048 + minutes x 32 + seconds / 2) followed by the date word
// ((year - 1980) x 512 + month x 32 + day).
#pragma once

#include <cstdint>
#include <ctime>

namespace rumo {

struct DosDateTime {
  std::uint16_t time = 0;
  std::uint16_t date = 0;

  friend bool operator==(const DosDateTime&, const DosDateTime&) = default;
};

DosDateTime PackDosDateTime(int year, int month, int day, int hour, int minute, int second);
DosDateTime PackDosDateTime(const std::tm& local);

inline int DosYear(DosDateTime d) { return 1980 + (d.date >> 9); }
inline int DosMonth(DosDateTime d) { return (d.date >> 5) & 0x0F; }
inline int DosDay(DosDateTime d) { return d.date & 0x1F; }
inline int DosHour(DosDateTime d) { return d.time >> 11; }
inline int DosMinute(DosDateTime d) { return (d.time >> 5) & 0x3F; }
inline int DosSecond(DosDateTime d) { return (d.time & 0x1F) * 2; }

}  // namespace rumo
