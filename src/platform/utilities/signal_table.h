// The signals the program handles, in one table: what each does while its
// holder has it, installed and put back from here alone. Handlers only set
// flags, take the async-signal-safe ways out and end the process.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <span>

namespace rumo {

// What the handlers note: the program's only true globals.
extern std::atomic<bool> gAbortRequested;  // STOP (Ctrl-C) was pressed
// How many STOPs have come: a run tells the user's stops by it from the stops
// its dialogues raise themselves, and the status row shows a new one.
extern std::atomic<std::uint32_t> gStopsPressed;
extern std::atomic<int> gExitSignal;        // SIGTERM or SIGHUP for the pump; 0 for none
extern std::atomic<bool> gTerminalResized;  // SIGWINCH: the renderer draws everything again

// Who takes signals over, in the order they are taken: a later holder
// covers an earlier one's row for the same signal while both hold it.
enum class SignalHolder {
  kTerminal,      // from Terminal::Take to GiveBack
  kRenderer,      // while curses is open
  kMachine,       // from TakeTimerAndLine to GiveBackMachine
  kStopKey,       // HookStopKey to UnhookStopKey
  kChildProgram,  // while a program of the user's runs on the terminal
};

enum class SignalUse {
  kEnd,     // the line and the terminal given back, then the signal's default action
  kNote,    // gExitSignal for the pump, which ends the run; a second one before that: kEnd
  kStop,    // gAbortRequested raised, gStopsPressed counted, BEL written to standard output
  kResize,  // gTerminalResized raised
  kIgnore,  // the child's alone
};

struct SignalRow {
  int signal;
  SignalHolder holder;
  SignalUse use;
};

// No handler restarts a call it interrupts: a blocked wait returns, and the
// pump or the waiting caller sees the flag.
inline constexpr std::array kSignalTable = {
    SignalRow{SIGTERM, SignalHolder::kTerminal, SignalUse::kEnd},
    SignalRow{SIGHUP, SignalHolder::kTerminal, SignalUse::kEnd},
    SignalRow{SIGQUIT, SignalHolder::kTerminal, SignalUse::kEnd},
    SignalRow{SIGABRT, SignalHolder::kTerminal, SignalUse::kEnd},
    SignalRow{SIGINT, SignalHolder::kTerminal, SignalUse::kEnd},
    SignalRow{SIGWINCH, SignalHolder::kRenderer, SignalUse::kResize},
    SignalRow{SIGTERM, SignalHolder::kMachine, SignalUse::kNote},
    SignalRow{SIGHUP, SignalHolder::kMachine, SignalUse::kNote},
    SignalRow{SIGINT, SignalHolder::kStopKey, SignalUse::kStop},
    SignalRow{SIGINT, SignalHolder::kChildProgram, SignalUse::kIgnore},
    SignalRow{SIGQUIT, SignalHolder::kChildProgram, SignalUse::kIgnore},
};

constexpr std::size_t RowsOf(SignalHolder holder) {
  return static_cast<std::size_t>(
      std::ranges::count_if(kSignalTable, [holder](const SignalRow& row) { return row.holder == holder; }));
}

// A holder's rows while it has them, and the dispositions they replaced.
template <SignalHolder kHolder>
struct SignalHook {
  std::array<struct sigaction, RowsOf(kHolder)> previous{};
  bool hooked = false;
};

// Installs the holder's rows in table order, saving what each replaced.
void InstallSignalRows(SignalHolder holder, std::span<struct sigaction> previous);
// Puts the saved dispositions back in the reverse order.
void RestoreSignalRows(SignalHolder holder, std::span<const struct sigaction> previous);

// Nothing when already hooked.
template <SignalHolder kHolder>
void HookSignals(SignalHook<kHolder>& hook) {
  if (hook.hooked) return;
  InstallSignalRows(kHolder, hook.previous);
  hook.hooked = true;
}

// Nothing when not hooked.
template <SignalHolder kHolder>
void UnhookSignals(SignalHook<kHolder>& hook) {
  if (!hook.hooked) return;
  RestoreSignalRows(kHolder, hook.previous);
  hook.hooked = false;
}

// For the pump, between two pieces of work: when a signal was noted, the
// orderly exit (orderly_exit.h), which ends the process by that signal.
// Returns otherwise, and while that exit is underway.
void EndOnExitSignal();

// In a child after fork, before exec: the signals the table ignores, and
// SIGPIPE, at their defaults. Async-signal-safe.
void DefaultSignalsForChild();

}  // namespace rumo
