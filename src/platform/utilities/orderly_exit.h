// The orderly end of the process, which a SIGTERM or SIGHUP seen by the pump
// and a fatal file error take: every way out in order, each at most once,
// then the fatal errors' reports on standard error, then the end by the
// first cause. A fatal error met on the way joins the exit underway, so that
// each way out is still taken once and the process ends as it first would.
#pragma once

#include <string>

namespace rumo {

// What the process ends by.
struct ExitCause {
  int signal = 0;  // the signal's default action; 0: the exit code
  int code = 0;
};

// A fatal error's report, "Runtime error N: <operation> <file>: <reason>",
// and the file that failed.
struct FatalReport {
  std::string text;
  std::string file;
};

// Begins the exit, or joins the one underway; a fatal error gives its report.
[[noreturn]] void EndInOrder(ExitCause cause, FatalReport report = {});
// From the first way out taken to the end: the pump starts no second exit.
[[nodiscard]] bool ExitUnderway();

// The first fatal error's report of the exit underway (kept after it for a
// test to read); null when no fatal error met it.
[[nodiscard]] const FatalReport* FirstFatalReport();

// Ends the process by the signal's default action; async-signal-safe.
[[noreturn]] void DieBySignal(int signal);

// How the process ends once its ways out are taken: DieBySignal or
// std::exit. A test puts in an end that unwinds to it (it must not return)
// and gets the previous one back; null puts the process's own back.
using ProcessEnd = void (*)(ExitCause cause);
ProcessEnd SetProcessEnd(ProcessEnd end);

}  // namespace rumo
