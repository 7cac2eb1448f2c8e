// How a failed expectation shows a key: its byte, or its program key.
#pragma once

#include <ostream>

#include "platform/keys/key.h"

namespace rumo {

inline void PrintTo(const Key& key, std::ostream* os) {
  if (key.IsProgramKey()) {
    *os << (key.shift ? "SHIFT+" : "") << "program key " << static_cast<int>(key.program);
  } else {
    *os << "byte " << static_cast<int>(key.byte);
  }
}

}  // namespace rumo
