/*
 * Installs and restores handlers by the rows of kSignalTable, and holds the flags they leave for
 * ordinary code. Each holder's install saves the dispositions it replaces, so holders sharing a
 * signal must let go in the reverse order of taking it. A noted signal waits in gExitSignal until
 * EndOnExitSignal starts the orderly exit outside the handler.
 */
#include "platform/utilities/signal_table.h"

#include <unistd.h>

#include <cerrno>

#include "platform/utilities/orderly_exit.h"
#include "platform/utilities/way_out.h"

namespace rumo {

std::atomic<bool> gAbortRequested{false};
std::atomic<std::uint32_t> gStopsPressed{0};
std::atomic<int> gExitSignal{0};
std::atomic<bool> gTerminalResized{false};

namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "handlers store the flags without a lock");
static_assert(std::atomic<int>::is_always_lock_free, "handlers store the signal without a lock");
static_assert(std::atomic<std::uint32_t>::is_always_lock_free, "the stop handler counts without a lock");

void SetDefault(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// The ways out come first because DieBySignal does not return.
void EndHandler(int signal) {
  TakeSignalSafeWaysOut();
  DieBySignal(signal);
}

void NoteHandler(int signal) {
  // The exchange succeeds only while gExitSignal is 0, so the first signal stays noted. SIGTERM
  // and then SIGHUP ends the process at once, by SIGHUP.
  int none = 0;
  // A second one: the pump has not come round, or the orderly end is too slow for the user.
  if (!gExitSignal.compare_exchange_strong(none, signal)) EndHandler(signal);
}

void StopHandler(int /*signal*/) {
  // write may change errno, which the interrupted code may be about to read.
  const int savedErrno = errno;
  gAbortRequested = true;
  ++gStopsPressed;
  // The buzzer: a BEL straight to the terminal, which is all a handler may do.
  [[maybe_unused]] const ssize_t n = write(STDOUT_FILENO, "\a", 1);
  errno = savedErrno;
}

void ResizeHandler(int /*signal*/) { gTerminalResized = true; }

struct sigaction ActionFor(SignalUse use) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART
  switch (use) {
    case SignalUse::kEnd: action.sa_handler = &EndHandler; break;
    case SignalUse::kNote: action.sa_handler = &NoteHandler; break;
    case SignalUse::kStop: action.sa_handler = &StopHandler; break;
    case SignalUse::kResize: action.sa_handler = &ResizeHandler; break;
    case SignalUse::kIgnore: action.sa_handler = SIG_IGN; break;
  }
  return action;
}

}  // namespace

void InstallSignalRows(SignalHolder holder, std::span<struct sigaction> previous) {
  std::size_t i = 0;
  for (const SignalRow& row : kSignalTable) {
    if (row.holder != holder) continue;
    const struct sigaction action = ActionFor(row.use);
    // Slots count the holder's own rows, not the table's: kMachine uses slots 0 and 1 for table
    // rows 6 and 7.
    sigaction(row.signal, &action, &previous[i++]);
  }
}

void RestoreSignalRows(SignalHolder holder, std::span<const struct sigaction> previous) {
  // The count runs down from the end of the span, so previous must have exactly RowsOf(holder)
  // entries for slots and rows to match.
  std::size_t i = previous.size();
  for (std::size_t r = kSignalTable.size(); r-- > 0;)
    if (kSignalTable[r].holder == holder) sigaction(kSignalTable[r].signal, &previous[--i], nullptr);
}

void EndOnExitSignal() {
  const int signal = gExitSignal.load();
  // The exit underway waits through the pump itself.
  if (signal == 0 || ExitUnderway()) return;
  EndInOrder({.signal = signal});
}

void DefaultSignalsForChild() {
  // exec resets caught signals to their defaults by itself but passes ignored ones on, so only
  // those need resetting here.
  for (const SignalRow& row : kSignalTable)
    if (row.use == SignalUse::kIgnore) SetDefault(row.signal);
  SetDefault(SIGPIPE);
}

}  // namespace rumo
