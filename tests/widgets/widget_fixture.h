// A machine for screen tests: the virtual clock, scripted keys with the
// program's key definitions in force, a display that keeps what it was last
// shown (the screen while the program waited for a key), and cell checks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "platform/machine/test_machine.h"
#include "platform/screen/display.h"
#include "platform/screen/screen_draw.h"

namespace rumo {

// The keys as an xterm sends them.
inline constexpr std::string_view kKeyLeft = "\x1b[D";
inline constexpr std::string_view kKeyRight = "\x1b[C";
inline constexpr std::string_view kKeyUp = "\x1b[A";
inline constexpr std::string_view kKeyDown = "\x1b[B";
inline constexpr std::string_view kKeyIns = "\x1b[2~";
inline constexpr std::string_view kKeyDel = "\x1b[3~";
inline constexpr std::string_view kKeyClr = "\x1b[H";  // Home
inline constexpr std::string_view kKeyF1 = "\x1bOP";
inline constexpr std::string_view kKeyF3 = "\x1bOR";
inline constexpr std::string_view kKeyBs = "\x7f";
// ESC goes last in a script: a "[" or "O" after it would start a sequence.
inline constexpr std::string_view kKeyEsc = "\x1b";

class SnapshotDisplay final : public Display {
 public:
  void Render(const Screen& screen) override { shown = screen; }
  void Bell() override {}
  void Suspend() override {}
  void Resume() override {}

  Screen shown;
};

struct WidgetFixture : TestMachine {
  WidgetFixture() {
    machine.display = &snapshot;
    machine.keyboard.functionKeysDefined = true;
    machine.keyboard.editKeysDefined = true;
  }

  // Terminal bytes (UTF-8 text and key sequences) that arrive a second from
  // now, so that the screen is shown while the program waits for them.
  void TypeLater(std::string_view bytes) { keys.TypeAt(clock.Now() + kSecond, bytes); }

  [[nodiscard]] static std::uint8_t Attribute(const Screen& screen, int x, int y) {
    return screen.attributes[y * kScreenColumns + x];
  }

  // The cells from x, y hold sjis as WriteText draws it in colour on a
  // blank screen; the first differing cell is reported.
  [[nodiscard]] static ::testing::AssertionResult Shows(const Screen& screen, int x, int y,
                                                        std::string_view sjis, int colour) {
    Screen expected;
    WriteText(expected, x, y, sjis, colour);
    const int first = y * kScreenColumns + x;
    for (int i = first; i < first + static_cast<int>(sjis.size()); ++i) {
      if (screen.text[i] != expected.text[i] || screen.attributes[i] != expected.attributes[i]) {
        return ::testing::AssertionFailure()
               << "cell " << i - first << " from (" << x << ", " << y << "): word " << std::hex
               << screen.text[i] << " attribute " << int{screen.attributes[i]} << ", expected word "
               << expected.text[i] << " attribute " << int{expected.attributes[i]};
      }
    }
    return ::testing::AssertionSuccess();
  }
  [[nodiscard]] ::testing::AssertionResult Shows(int x, int y, std::string_view sjis, int colour) const {
    return Shows(machine.screen, x, y, sjis, colour);
  }

  SnapshotDisplay snapshot;
};

}  // namespace rumo
