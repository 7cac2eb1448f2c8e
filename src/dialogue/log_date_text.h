// The date and time written into the logs' header lines, as
// "1995 年 03 月 04 日 (土)  09:05:07".
#pragma once

#include "platform/utilities/clock.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// For the DOS date and time at the moment of the call.
[[nodiscard]] String255 LogDateText(Clock& clock);

}  // namespace rumo
