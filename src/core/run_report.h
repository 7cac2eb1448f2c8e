// RunReport: what a run started from the command line did and how it ended,
// noted while it goes on and printed as its summary at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/timer.h"

namespace rumo {

// How the run ended; each has its exit code (startup/run_exit_code.h).
enum class RunOutcome : std::uint8_t {
  kDone,
  kDialFailed,    // the modem or the dial failed
  kLoginRefused,  // the host refused the log-in
  kLineLost,      // the carrier went, or the host fell silent
  kStopped,       // STOP (SIGINT)
  kFileError,     // a disk or file error
  kConfigError,   // the configuration cannot make the run
  kFeeCap,        // the access point's fee cap ended the call
};

// The new messages (or titles) a room got, as the run's logs hold them.
struct RoomTally {
  std::string service;  // UTF-8: the service code, or the file a PAD wrote to
  std::string room;     // UTF-8: where in the service; empty for a PAD's file
  int entries = 0;
  bool titlesOnly = false;
};

// The call as the run left it.
struct CallTally {
  OnlineClock length;
  std::int64_t fee = 0;  // yen
  bool stillUp = false;  // the run stayed on line
};

struct RunReport {
  // More failures than a run meets; one past them is not noted.
  static constexpr std::size_t kMaxFailures = 32;

  bool active = false;  // from the run's start to its summary
  RunOutcome outcome = RunOutcome::kDone;
  std::string why;                    // UTF-8: what ended the run, when it did not end done
  std::vector<std::string> failures;  // UTF-8: what else went wrong on the way
  std::vector<RoomTally> rooms;
  int mailsRead = 0;
  int mailsSent = 0;
  int mailsDeleted = 0;
  int downloads = 0;
  int uploads = 0;
  int transfersCut = 0;             // transfers that did not complete
  std::vector<CallTally> cutCalls;  // calls a lost line ended and a new call followed
  std::optional<CallTally> call;    // the last call

  // The first end noted stands: what came after it followed from it.
  void End(RunOutcome how, std::string reason);
  void NoteFailure(std::string what);
};

}  // namespace rumo
