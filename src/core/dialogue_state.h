// What the dialogue primitives keep between calls: the two numbers of the
// last status line and whether a bookmark mark was seen.
#pragma once

#include <cstdint>

namespace rumo {

struct DialogueState {
  std::int16_t firstNumber = 0;  // before the "/" of the last status line
  std::int16_t lastNumber = 0;   // after it
  bool bmSeen = false;           // cleared only by the readers that use it
};

}  // namespace rumo
