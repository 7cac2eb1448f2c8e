// The process's end for tests of its ways out: the orderly exit runs as in
// the program, and then unwinds to the test instead of ending the process.
#pragma once

#include <optional>

#include "platform/utilities/orderly_exit.h"
#include "platform/utilities/signal_table.h"

namespace rumo::test {

struct ProcessEnded {
  ExitCause cause;
};

[[noreturn]] inline void UnwindToTheTest(ExitCause cause) { throw ProcessEnded{cause}; }

// For its life, the process ends by unwinding; afterwards no signal stays noted.
class EndsByUnwinding {
 public:
  EndsByUnwinding() : previous_(SetProcessEnd(&UnwindToTheTest)) {}
  ~EndsByUnwinding() {
    SetProcessEnd(previous_);
    gExitSignal = 0;
    gAbortRequested = false;
  }
  EndsByUnwinding(const EndsByUnwinding&) = delete;
  EndsByUnwinding& operator=(const EndsByUnwinding&) = delete;

 private:
  ProcessEnd previous_;
};

// How `run` ended the process; nothing when it returned.
template <typename Run>
std::optional<ExitCause> EndOf(Run&& run) {
  try {
    run();
  } catch (const ProcessEnded& ended) {
    gExitSignal = 0;
    gAbortRequested = false;
    return ended.cause;
  }
  return std::nullopt;
}

}  // namespace rumo::test
