// BILL and NEWS read into the digest: each record is a dated header line
// and the lines under it.
#pragma once

#include <string_view>
#include <vector>

#include "digest/digest.h"

namespace rumo {

// Records start at "---/ " + label + " /"; the date is what follows the
// header's dashes. Text before the first header is a record without a date.
[[nodiscard]] std::vector<DatedText> ReadDatedLog(std::string_view bytes, std::string_view label);

}  // namespace rumo
