// A run asked for on the command line (--run): started at once, without the
// reserved start's waiting box, after the checks a run needs; its report,
// the summary it prints at the end and its exit code. Headless, nothing
// waits for a key and the call is ended whatever the run left of it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "config/apt_record.h"
#include "core/program.h"
#include "platform/utilities/orderly_exit.h"
#include "startup/run_options.h"
#include "startup/run_summary.h"

namespace rumo {

class CommandLineRun {
 public:
  // From here on a fatal file error ends the program with the summary and
  // the exit code of a disk or file error; the summary goes to out.
  CommandLineRun(Program& program, const RunRequest& request, std::FILE* out);
  CommandLineRun(const CommandLineRun&) = delete;
  CommandLineRun& operator=(const CommandLineRun&) = delete;

  // Once the configuration is loaded and the line open: the configuration
  // checked (the access point's number, its user's ID and password, a
  // pattern with steps), the LOG directory's free space, the modem's CS,
  // the PAD check that waits for no key, then the dial, log-in, patrol and
  // log-out as asked. The report tells how it went.
  void Run();

  // The summary (unless quiet and the run ended done); the exit code.
  [[nodiscard]] int Finish();

 private:
  static int EndOnFileError(void* owner, int runTimeError, std::string_view report);
  [[nodiscard]] bool Refuse(RunOutcome outcome, std::string why);
  [[nodiscard]] bool Configured(AptRecord& pattern);
  [[nodiscard]] bool ReadyToDial();
  void EndTheCall(bool atMenu);
  void NoteTheEnd(bool patrolled, bool dialled, std::uint32_t stopsBefore);
  void TakeCall();

  Program& program_;
  RunRequest request_;
  std::FILE* out_;
  RunHeading heading_;
  FileErrorEndGuard fileErrors_;
};

}  // namespace rumo
