// The day of the call tests' clock: 4 March 1995, a Saturday, at 09:05:07.
#pragma once

#include <ctime>

namespace rumo::test {

inline std::tm CallDay() {
  std::tm t{};
  t.tm_year = 95;
  t.tm_mon = 2;
  t.tm_mday = 4;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 7;
  return t;
}

}  // namespace rumo::test
