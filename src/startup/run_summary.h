// The summary that a run from the command line prints at its end (plain
// UTF-8 lines, one fact a line) and the exit code of its outcome.
#pragma once

#include <cstdio>
#include <string>

#include "core/run_report.h"

namespace rumo {

// 0 done; 10 modem or dial, 11 log-in refused, 12 line lost, 13 stopped,
// 14 disk or file error, 15 configuration error, 16 the fee cap.
[[nodiscard]] int RunExitCode(RunOutcome outcome);

// What the run was asked to do, for the first line. Names are UTF-8; an
// empty one is left out.
struct RunHeading {
  int pattern = 0;
  std::string patternName;
  int accessPoint = 0;
  std::string accessPointName;
};

// "run:", "call:", a "room:" line for each room, "mail:", "transfers:", a
// "failed:" line for each failure, "end:" and "exit:".
[[nodiscard]] std::string RunSummary(const RunReport& report, const RunHeading& heading);

// The summary to out, unless quiet and the run ended done.
void PrintRunSummary(std::FILE* out, const RunReport& report, const RunHeading& heading, bool quiet);

}  // namespace rumo
