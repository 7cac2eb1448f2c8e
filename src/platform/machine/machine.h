// The machine the program drives: clock, tick counters, line, screen,
// console and keyboard, owned together so a test can build a fresh one
// around a virtual clock, a scripted line and no terminal.
#pragma once

#include "platform/keys/key_source.h"
#include "platform/keys/stop_key.h"
#include "platform/line/line.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/pump.h"
#include "platform/machine/timer.h"
#include "platform/screen/console.h"
#include "platform/screen/display.h"
#include "platform/screen/screen.h"
#include "platform/utilities/clock.h"
#include "platform/utilities/machine_type.h"
#include "platform/utilities/signal_table.h"

namespace rumo {

struct Machine {
  explicit Machine(Clock& c) : clock(&c) {}
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Clock* clock;
  MachineSettings settings;
  TimerState timer;
  Line line;
  Screen screen;
  Console console{screen};
  Keyboard keyboard;
  Display* display = nullptr;  // the renderer; null when nothing is shown
  KeySource* keys = nullptr;   // terminal input; null when no keyboard
  PumpState pump;
  StopKeyHook stopKey;
  SignalHook<SignalHolder::kMachine> exitSignals;  // SIGTERM and SIGHUP noted for the pump
};

}  // namespace rumo
