// The host's calendar, as messages and mail carry it: the date "95/03/20"
// and the time "09:15:30" of the host's own clock at the moment of storing.
#pragma once

#include <string>

namespace rumo::host {

[[nodiscard]] std::string TodayText();
[[nodiscard]] std::string NowTimeText();

}  // namespace rumo::host
