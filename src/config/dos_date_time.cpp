/*
 * Packs a calendar time into the two DOS words, with the std::tm form adjusting its year and month
 * bases first.
 */
#include "config/dos_date_time.h"

namespace rumo {

// 13:45:31 gives 26624 + 1440 + 15 = 28079 and reads back as 13:45:30, as odd seconds are lost.
// Years 1980 to 2107 fit.
DosDateTime PackDosDateTime(int year, int month, int day, int hour, int minute, int second) {
  return DosDateTime{
      .time = static_cast<std::uint16_t>(hour * 2048 + minute * 32 + second / 2),
      .date = static_cast<std::uint16_t>((year - 1980) * 512 + month * 32 + day),
  };
}

DosDateTime PackDosDateTime(const std::tm& local) {
  return PackDosDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec);
}

}  // namespace rumo
