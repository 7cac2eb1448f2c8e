// A terminal for tests: the test machine with the program's keys defined and
// its screen layout, an open line to the scripted peer, a Program with the
// reception keys installed and a recording spawner, keys typed a second
// apart, and lines stored in the scroll-back as the host sends them.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/program.h"
#include "dialogue/process_received_byte.h"
#include "platform/keys/stop_key.h"
#include "platform/machine/test_machine.h"
#include "platform/screen/screen_draw.h"
#include "startup/keys_during_reception.h"
#include "startup/recording_spawner.h"
#include "temp_dir.h"
#include "widgets/widget_fixture.h"

namespace rumo {

inline constexpr std::string_view kKeyF5 = "\x1b[15~";
inline constexpr std::string_view kKeyF6 = "\x1b[17~";
inline constexpr std::string_view kKeyF9 = "\x1b[20~";
inline constexpr std::string_view kKeyF10 = "\x1b[21~";
inline constexpr std::string_view kKeyRollUp = "\x1b[5~";    // PageUp
inline constexpr std::string_view kKeyRollDown = "\x1b[6~";  // PageDown

// An environment variable set for one test and put back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      had_ = true;
      old_ = old;
    }
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

// Keeps every screen it was shown, and counts the hand-overs.
class FramesDisplay final : public Display {
 public:
  void Render(const Screen& screen) override { frames.push_back(screen); }
  void Bell() override {}
  void Suspend() override { ++suspends; }
  void Resume() override { ++resumes; }
  [[nodiscard]] TerminalCharset Charset() const override { return charset; }

  // Some frame showed sjis from x, y in colour, as WriteText draws it.
  [[nodiscard]] bool EverShown(int x, int y, std::string_view sjis, int colour) const {
    for (const Screen& frame : frames) {
      if (WidgetFixture::Shows(frame, x, y, sjis, colour)) return true;
    }
    return false;
  }

  std::vector<Screen> frames;
  TerminalCharset charset = TerminalCharset::kUtf8;
  int suspends = 0;
  int resumes = 0;
};

struct TerminalFixture : TestMachine {
  TerminalFixture() {
    machine.display = &frames;
    machine.keyboard.functionKeysDefined = true;
    machine.keyboard.editKeysDefined = true;
    SetScrollRegion(machine.screen, 2, ScrollBottom(machine.screen) + 1);
    SetCursor(machine.screen, 0, 1);
    OpenLine(machine.line);
    program.keysDuringReception = &KeysDuringReception;
    program.spawner = &spawner;
    gAbortRequested = false;
    gStopsPressed = 0;
  }
  ~TerminalFixture() {
    gAbortRequested = false;
    gStopsPressed = 0;
  }
  TerminalFixture(const TerminalFixture&) = delete;
  TerminalFixture& operator=(const TerminalFixture&) = delete;

  // Keys that arrive a second after the ones typed before, so that every key
  // is read on its own and ESC is no longer held when the next one comes.
  void Type(std::string_view bytes) {
    typedAt += kSecond;
    keys.TypeAt(typedAt, bytes);
  }

  // Lines 0 .. n - 1 ("line 0" ...) received with host text shown, as the
  // dialogue engine stores them.
  void StoreLines(int n) {
    program.reception.showHostText = true;
    ReceiveRing& ring = machine.line.ring;
    for (int i = 0; i < n; ++i) {
      for (const char c : "line " + std::to_string(i) + "\r\n") {
        ring.Put(static_cast<std::uint8_t>(c));
        ProcessReceivedByte(program);
      }
    }
    program.reception.showHostText = false;
  }

  // The bytes of row y as Redraw wrote them: one-byte codes, up to the first zero cell.
  [[nodiscard]] std::string StoredRow(int y) const {
    std::string text;
    for (int x = 0; x < kScreenColumns; ++x) {
      const std::uint16_t word = machine.screen.text[y * kScreenColumns + x];
      if (word == 0) break;
      text += static_cast<char>(word & 0xFF);
    }
    return text;
  }

  Micros typedAt = 0;
  FramesDisplay frames;
  Program program{machine};
  RecordingSpawner spawner;
  test::TempDir dir;
};

}  // namespace rumo
