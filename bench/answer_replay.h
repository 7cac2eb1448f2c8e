// The host's own time for a recorded call: a fresh host is called and given
// the caller's answers, each the moment as much of the host's text has come
// as had reached RUMO when it sent it; every byte is read and dropped, as
// nc into /dev/null would, so the host never waits on its reader.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "line_recorder.h"

namespace rumo {

struct Replayed {
  std::chrono::steady_clock::duration took{};  // from the connection to the host's hang-up
  std::uint64_t hostBytes = 0;
  bool hungUp = false;  // false: the limit passed or the line broke first
};

Replayed ReplayAnswers(int port, const std::vector<CallerAnswer>& answers,
                       std::chrono::steady_clock::duration limit);

}  // namespace rumo
