// The machine the program drives: clock, tick counters, line, screen,
// console and keyboard, owned together so a test can build a fresh one
// around a virtual clock, a scripted line and no terminal.
#pragma once

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/exit_signal.h"
#include "platform/key_source.h"
#include "platform/keyboard.h"
#include "platform/line.h"
#include "platform/machine_type.h"
#include "platform/pump.h"
#include "platform/screen.h"
#include "platform/stop_key.h"
#include "platform/timer.h"

namespace rumo {

struct Machine {
  explicit Machine(Clock& clock_) : clock(&clock_) {}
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
  ExitSignalHook exitSignals;
};

}  // namespace rumo
