// A world for the tests of a call: the test machine with its timer running
// and its keys defined, a Program with one access point (1, "TOKYO") and
// one user (RUM00001, password "wakaba"), the LOG and TEL directories,
// RUMO.HOS and the call journal's name in a temp directory, and a display
// that keeps every screen shown.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "call_day.h"
#include "config/record_file.h"
#include "core/program.h"
#include "line/password_scramble.h"
#include "platform/keys/stop_key.h"
#include "platform/machine/test_machine.h"
#include "platform/screen/display.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "temp_dir.h"
#include "widgets/char_bounds.h"

namespace rumo {

inline constexpr std::string_view kPassword = "wakaba";

// Host and screen texts written in UTF-8.
inline std::string S(std::string_view utf8) { return Sjis(utf8); }

// Every screen the display was given, with the clock's time: what the
// program showed on its way, message boxes included.
class ScreenLog final : public Display {
 public:
  explicit ScreenLog(Clock& clock) : clock_(&clock) {}

  void Render(const Screen& screen) override {
    if (shots_.empty() || shots_.back().text != screen.text) shots_.push_back({clock_->Now(), screen.text});
  }
  void Bell() override {}
  void Suspend() override {}
  void Resume() override {}

  // When the Shift-JIS text first stood at x, y; -1 when it never did. The
  // cell of each character's first byte is compared: what stands in the
  // cell of a second byte depends on the byte after it.
  [[nodiscard]] Micros FirstShown(int x, int y, std::string_view sjis) const {
    const Screen expected = Expected(x, y, sjis);
    for (const Shot& shot : shots_) {
      if (Holds(shot, expected, x, y, sjis)) return shot.at;
    }
    return -1;
  }
  // How many times the text came to stand at x, y (after screens without it).
  [[nodiscard]] int TimesShown(int x, int y, std::string_view sjis) const {
    const Screen expected = Expected(x, y, sjis);
    int times = 0;
    bool before = false;
    for (const Shot& shot : shots_) {
      const bool now = Holds(shot, expected, x, y, sjis);
      if (now && !before) ++times;
      before = now;
    }
    return times;
  }
  // Whether any screen shown held the text in one of its rows.
  [[nodiscard]] bool EverShowed(std::string_view text) const {
    for (const Shot& shot : shots_) {
      for (int y = 0; y < kScreenRows; ++y) {
        std::string row;
        for (int x = 0; x < kScreenColumns; ++x)
          row += static_cast<char>(shot.text[y * kScreenColumns + x] & 0xFF);
        if (row.find(text) != std::string::npos) return true;
      }
    }
    return false;
  }
  // A message box's text, centred on row 12.
  [[nodiscard]] bool ShowedMessage(std::string_view sjis) const {
    return FirstShown((kScreenColumns - static_cast<int>(sjis.size())) / 2, 12, sjis) >= 0;
  }

 private:
  struct Shot {
    Micros at;
    std::array<std::uint16_t, kScreenCells> text;
  };
  static Screen Expected(int x, int y, std::string_view sjis) {
    Screen expected;
    WriteText(expected, x, y, sjis, kWhite);
    return expected;
  }
  static bool Holds(const Shot& shot, const Screen& expected, int x, int y, std::string_view sjis) {
    const int from = y * kScreenColumns + x;
    for (std::size_t i = 0; i < sjis.size(); i += CharLengthAt(sjis, i)) {
      const int cell = from + static_cast<int>(i);
      if (shot.text[cell] != expected.text[cell]) return false;
    }
    return true;
  }

  Clock* clock_;
  std::vector<Shot> shots_;
};

struct CallFixture : TestMachine {
  CallFixture() {
    machine.display = &screens;
    machine.keyboard.functionKeysDefined = true;
    machine.keyboard.editKeysDefined = true;
    clock.SetLocalTime(test::CallDay());
    StartTimer(machine.timer, clock.Now());
    OpenLine(machine.line);
    // Host text scrolls below the status row, as after start-up.
    SetScrollRegion(machine.screen, 2, ScrollBottom(machine.screen) + 1);
    SetCursor(machine.screen, 0, 1);
    gAbortRequested = false;
    gStopsPressed = 0;

    std::filesystem::create_directories(dir.File("LOG"));
    std::filesystem::create_directories(dir.File("TEL"));
    ConfigRecord& config = program.config.config;
    config = DefaultConfigRecord(dir.Dir());
    config.logDir = dir.Dir() + "LOG/";
    config.telDir = dir.Dir() + "TEL/";
    config.userId[0] = "RUM00001";
    config.password[0] = ScramblePassword(program.passwordKey, kPassword);
    config.modemName[0] = "VIRTUAL";
    config.speedIndex[0] = 6;  // 9600 bps
    config.minFreeKb = 0;
    program.config.files.hos = dir.File("RUMO.HOS");
    program.config.files.cal = dir.File("RUMO.CAL");
    for (HostRecord& ap : program.config.hosts) ap = DefaultHostRecord();
    HostRecord& ap = Ap();
    ap.apName = "TOKYO";
    ap.phone = "0355550001";
    RecordFile::Create(program.config.files.hos).Close();
    WriteHostRecords(program.config);
  }
  ~CallFixture() {
    gAbortRequested = false;
    gStopsPressed = 0;
  }
  CallFixture(const CallFixture&) = delete;
  CallFixture& operator=(const CallFixture&) = delete;

  HostRecord& Ap() { return AccessPoint(program.config, 1); }

  // The modem answers the initialisation command.
  void ModemTakesInit() { peer.Send(AfterLine("ATZ"), "ATZ\r\r\nOK\r\n"); }

  [[nodiscard]] std::string FileText(const std::string& name) const {
    const auto bytes = test::ReadBytes(dir.File(name));
    return {bytes.begin(), bytes.end()};
  }
  // The record of access point 1 as RUMO.HOS holds it.
  [[nodiscard]] HostRecord StoredAp() const {
    return OpenRecordFile(program.config.files.hos, RecordFile::Access::kRead).ReadRecord<HostRecord>(0);
  }
  // Every file under the temp dir, and the scroll-back store, that holds text.
  [[nodiscard]] std::vector<std::string> PlacesHolding(std::string_view text) const {
    std::vector<std::string> places;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Dir())) {
      if (!entry.is_regular_file()) continue;
      const auto bytes = test::ReadBytes(entry.path().string());
      if (std::string(bytes.begin(), bytes.end()).find(text) != std::string::npos)
        places.push_back(entry.path().string());
    }
    for (const auto& line : program.scrollBack.line) {
      if (line.View().find(text) != std::string_view::npos) places.emplace_back("scroll-back");
    }
    if (screens.EverShowed(text)) places.emplace_back("screen");
    const ReceptionState& r = program.reception;
    if (r.currentLine.View().find(text) != std::string_view::npos) places.emplace_back("currentLine");
    if (r.lastLine.View().find(text) != std::string_view::npos) places.emplace_back("lastLine");
    for (const auto& line : r.captureLines) {
      if (line.View().find(text) != std::string_view::npos) places.emplace_back("capture block");
    }
    const auto& slots = machine.line.ring.slots;
    if (std::string(slots.begin(), slots.end()).find(text) != std::string::npos) places.emplace_back("ring");
    return places;
  }

  Program program{machine};
  test::TempDir dir;
  ScreenLog screens{clock};
};

}  // namespace rumo
