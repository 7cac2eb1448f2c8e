// The orderly end of the process, which a SIGTERM or SIGHUP seen by the pump
// and a fatal file error take: every way out in order, each at most once,
// then the fatal errors' reports on standard error, then the end by the
// first cause. A fatal error met on the way joins the exit underway, so that
// each way out is still taken once and the process ends as it first would.
#pragma once

#include <string>
#include <string_view>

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

// A run started from the command line ends a fatal file error its own way:
// once the ways out are taken and the reports printed, the end gets the
// first report's text and gives the exit code, so that the run can say so in
// its summary. Taken once.
using FileErrorEnd = int (*)(void* owner, int runTimeError, std::string_view report);

// An end in force for the life of a scope; the one before it comes back after.
class FileErrorEndGuard {
 public:
  FileErrorEndGuard(FileErrorEnd end, void* owner);
  ~FileErrorEndGuard();
  FileErrorEndGuard(const FileErrorEndGuard&) = delete;
  FileErrorEndGuard& operator=(const FileErrorEndGuard&) = delete;

 private:
  FileErrorEnd previousEnd_;
  void* previousOwner_;
};

// Ends the process by the signal's default action; async-signal-safe.
[[noreturn]] void DieBySignal(int signal);

// How the process ends once its ways out are taken: DieBySignal or
// std::exit. A test puts in an end that unwinds to it (it must not return)
// and gets the previous one back; null puts the process's own back.
using ProcessEnd = void (*)(ExitCause cause);
ProcessEnd SetProcessEnd(ProcessEnd end);

}  // namespace rumo
