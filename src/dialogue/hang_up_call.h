// The program's own hang-up (the silence limit, F1, the log-out, a stopped
// dial): DTR off for a second, and the escape and ATH for a modem that
// ignores DTR. The call is then over as far as the program knows.
#pragma once

#include <string_view>

#include "core/program.h"

namespace rumo {

// How long after DTR fell the line may still show the call before the
// escape is sent.
inline constexpr Micros kDtrHangUpTime = 2'000'000;

// DTR off for a second. When CD (in local mode: no "NO CARRIER") shows the
// call still up 2 s after DTR fell, the escape (guard time, "+++", guard
// time) and "ATH", whose answer is awaited kModemAnswerLimit. A STOP does
// not cut it short. With a call up, call.hungUp says which way it went (the
// end of the call logs that) and the call is over; a modem that gave no sign
// of hanging up gets a red box.
HangUpWay HangUpCall(Program& program);

// The global log's line for the way a hang-up went (Shift-JIS, CR LF).
[[nodiscard]] std::string_view HangUpNote(HangUpWay way);

}  // namespace rumo
