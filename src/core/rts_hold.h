// RTS held off for a scope, so that the modem holds the host while the disk
// works: every log write while the line is up goes through one.
#pragma once

#include "platform/line/line.h"

namespace rumo {

class RtsHold {
 public:
  explicit RtsHold(Line& line) : line_(line) { RtsOff(line_); }
  ~RtsHold() { RtsOn(line_); }
  RtsHold(const RtsHold&) = delete;
  RtsHold& operator=(const RtsHold&) = delete;

 private:
  Line& line_;
};

}  // namespace rumo
