// A fresh machine for tests: the virtual clock, scripted keys, a scripted far
// end on the line and a display that only counts.
#pragma once

#include <string>

#include "platform/keys/key_source.h"
#include "platform/line/scripted_peer.h"
#include "platform/machine/machine.h"
#include "platform/machine/virtual_clock.h"
#include "platform/screen/display.h"

namespace rumo {

inline constexpr Micros kSecond = 1000000;

struct TestMachine {
  TestMachine() {
    machine.display = &display;
    machine.keys = &keys;
    machine.line.backend = &peer;
  }

  // The character bytes of cells x .. x + n - 1 of row y.
  [[nodiscard]] std::string Row(int x, int y, int n) const {
    std::string text;
    for (int i = 0; i < n; ++i)
      text += static_cast<char>(machine.screen.text[y * kScreenColumns + x + i] & 0xFF);
    return text;
  }

  VirtualClock clock;
  ScriptedKeys keys{clock};
  ScriptedPeer peer;
  NullDisplay display;
  Machine machine{clock};
};

}  // namespace rumo
