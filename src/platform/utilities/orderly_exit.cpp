#include "platform/utilities/orderly_exit.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/utilities/way_out.h"

namespace rumo {
namespace {

// A chain of errors cannot be longer than the ways out that meet them.
constexpr std::size_t kMaxReports = kWaysOut;

[[noreturn]] void EndTheProcess(ExitCause cause) {
  if (cause.signal != 0) DieBySignal(cause.signal);
  std::exit(cause.code);
}

// Process-wide by necessity, like the ways out: an exit begins anywhere.
struct ExitState {
  bool underway = false;
  ExitCause first;
  std::vector<FatalReport> reports;
  ProcessEnd end = &EndTheProcess;
  FileErrorEnd fileErrorEnd = nullptr;
  void* fileErrorOwner = nullptr;
};

ExitState& State() {
  static ExitState state;
  return state;
}

}  // namespace

void EndInOrder(ExitCause cause, FatalReport report) {
  ExitState& state = State();
  if (!state.underway) {
    state.underway = true;
    state.first = cause;
    state.reports.clear();
  }
  if (!report.text.empty() && state.reports.size() < kMaxReports) state.reports.push_back(std::move(report));
  for (int way = 0; way < kWaysOut; ++way) TakeWayOut(static_cast<WayOut>(way));
  // The terminal is the user's again: the reports stay readable after the end.
  std::fflush(stdout);
  for (const FatalReport& each : state.reports) std::fprintf(stderr, "%s\n", each.text.c_str());
  if (state.first.signal == 0 && !state.reports.empty() && state.fileErrorEnd != nullptr) {
    // Taken once: a fatal error in the end's own work ends with the code it had.
    const FileErrorEnd end = std::exchange(state.fileErrorEnd, nullptr);
    state.first.code = end(state.fileErrorOwner, state.first.code, state.reports.front().text);
  }
  state.underway = false;
  state.end(state.first);
  std::abort();  // an end that returned
}

bool ExitUnderway() { return State().underway; }

FileErrorEndGuard::FileErrorEndGuard(FileErrorEnd end, void* owner)
    : previousEnd_(State().fileErrorEnd), previousOwner_(State().fileErrorOwner) {
  State().fileErrorEnd = end;
  State().fileErrorOwner = owner;
}

FileErrorEndGuard::~FileErrorEndGuard() {
  State().fileErrorEnd = previousEnd_;
  State().fileErrorOwner = previousOwner_;
}

const FatalReport* FirstFatalReport() {
  const ExitState& state = State();
  return state.reports.empty() ? nullptr : &state.reports.front();
}

void DieBySignal(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  _exit(128 + signal);
}

ProcessEnd SetProcessEnd(ProcessEnd end) {
  return std::exchange(State().end, end != nullptr ? end : &EndTheProcess);
}

}  // namespace rumo
