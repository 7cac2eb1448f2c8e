// The calendar is the machine's local time: what a stored message says is
// not part of any dialogue timing, which runs on the session's clock.
#include "host/host_calendar.h"

#include <array>
#include <ctime>

namespace rumo::host {
namespace {

std::string LocalText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 16> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), format, &local);
  return {text.data(), length};
}

}  // namespace

std::string TodayText() { return LocalText("%y/%m/%d"); }
std::string NowTimeText() { return LocalText("%H:%M:%S"); }

}  // namespace rumo::host
