// What the dialogue primitives keep between calls: the two numbers of the
// last status line, whether a bookmark mark was seen, and the status row's
// mark of a STOP from the keys.
#pragma once

#include <cstdint>

#include "platform/utilities/clock.h"

namespace rumo {

struct DialogueState {
  std::int16_t firstNumber = 0;  // before the "/" of the last status line
  std::int16_t lastNumber = 0;   // after it
  bool bmSeen = false;           // cleared only by the readers that use it
  std::uint32_t stopsSeen = 0;   // gStopsPressed when the status row last took a STOP
  bool stopKeyPending = false;   // the stop raised from the keys is not cleared yet
  Micros stopMarkUntil = 0;      // the status row shows "STOP" until then
};

}  // namespace rumo
