#include "pad/run/pad_log_commands.h"

#include <string>

#include "core/rts_hold.h"
#include "pad/run/pad_log_target.h"
#include "pad/run/pad_split_path.h"

namespace rumo {
namespace {

constexpr std::string_view kLogOpen = "#LOGOPEN=";
constexpr std::string_view kAppend = "#APPEND";

}  // namespace

void LogOpenCommand(PadRun& run, std::string_view line) {
  Program& program = run.program;
  const PadSplitPath path = SplitPadPath(line.substr(kLogOpen.size()));
  // One that cannot be opened leaves no PAD log open; the script goes on without.
  static_cast<void>(
      OpenLogTarget(program, program.logs.pad, JoinPadPath(path, program.config.config.logDir.View())));
}

void LogCloseCommand(PadRun& run, std::string_view /*line*/) {
  CloseLogTarget(run.program, run.program.logs.pad);
}

void AppendCommand(PadRun& run, std::string_view line) {
  Program& program = run.program;
  if (!program.logs.pad.IsOpen()) return;
  const RtsHold held(program.machine.line);
  program.logs.pad.Write(std::string(line.substr(kAppend.size())) + "\r\n");
}

}  // namespace rumo
