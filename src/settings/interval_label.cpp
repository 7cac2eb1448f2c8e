// Interval labels by code.
#include "settings/interval_label.h"

namespace rumo {

std::string_view IntervalLabel(std::uint8_t code) {
  return code < kIntervalLabels.size() ? kIntervalLabels[code] : "        ";
}

}  // namespace rumo
