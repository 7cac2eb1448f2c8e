// A world for the log viewer's tests: a Program on the test machine with
// LOG and WALL directories, RUMO.SEV and RUMO.FRM of unused records, a tool
// runner that records what it was asked to open, and key scripts typed one
// step a second so that the screen after each step can be looked at.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "config/forum_record.h"
#include "config/record_file.h"
#include "config/service_record.h"
#include "core/program.h"
#include "platform/utilities/sjis_text.h"
#include "temp_dir.h"
#include "viewer/log_viewer.h"
#include "widgets/char_bounds.h"
#include "widgets/widget_fixture.h"

namespace rumo {

inline constexpr std::string_view kShiftTab = "\x1b[Z";  // SHIFT for the key after it
inline constexpr std::string_view kRollUp = "\x1b[5~";
inline constexpr std::string_view kRollDown = "\x1b[6~";

// Every screen rendered, with the clock's time.
class TimedDisplay final : public Display {
 public:
  explicit TimedDisplay(Clock& clock) : clock_(clock) {}
  void Render(const Screen& screen) override { shots.push_back({clock_.Now(), screen}); }
  void Bell() override {}
  void Suspend() override {}
  void Resume() override {}

  struct Shot {
    Micros at;
    Screen screen;
  };
  std::vector<Shot> shots;

 private:
  Clock& clock_;
};

struct ToolRun {
  std::string tool;
  std::string path;
};

struct ViewerWorld : ::testing::Test, WidgetFixture {
  ViewerWorld() {
    machine.display = &timed;
    ConfigRecord& config = program.config.config;
    config.logDir = dir.Dir() + "LOG/";
    config.wallDir = dir.Dir() + "WALL/";
    config.sigRecording = 0;
    config.globalLogName = "VAN$M$D.LOG";
    config.logTool = "LOGTOOL";
    config.oslTool = "OSLTOOL";
    config.glogTool = "GLOGTOOL";
    std::filesystem::create_directories(dir.File("LOG"));
    std::filesystem::create_directories(dir.File("WALL"));
    program.config.files.sev = dir.File("RUMO.SEV");
    program.config.files.frm = dir.File("RUMO.FRM");
    RecordFile sev = RecordFile::Create(program.config.files.sev);
    RecordFile frm = RecordFile::Create(program.config.files.frm);
    for (std::size_t n = 0; n < kServiceRecords; ++n) {
      sev.WriteRecord(n, DefaultServiceRecord());
      frm.WriteRecord(n, ForumRecord());
    }
  }

  void AddService(int n, std::string_view code, std::uint8_t kind, const ForumRecord& forum = {},
                  const ServiceRecord& base = DefaultServiceRecord()) const {
    ServiceRecord service = base;
    service.code = code;
    service.kind = kind;
    WriteRecordAt(program.config.files.sev, static_cast<std::size_t>(n), service);
    WriteRecordAt(program.config.files.frm, static_cast<std::size_t>(n), forum);
  }
  // The structure file of code: its lines in UTF-8, each ended by CR LF.
  void Structure(std::string_view code, std::initializer_list<std::string_view> lines) const {
    std::string text;
    for (const std::string_view line : lines) text += Sjis(line) + "\r\n";
    test::WriteBytes(dir.File("WALL/" + std::string(code) + ".---"), {text.begin(), text.end()});
  }
  // A log under the LOG directory (subdirectories made).
  void Log(const std::string& relative, std::string_view text = "log\r\n") const {
    const std::string path = dir.File("LOG/" + relative);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    test::WriteBytes(path, {text.begin(), text.end()});
  }
  [[nodiscard]] std::string LogPath(const std::string& relative) const { return dir.File("LOG/" + relative); }

  // The viewer with each step typed a second after the one before; the
  // script must end by leaving it (ESC, once per view entered).
  void View(const std::vector<std::string>& steps) {
    start_ = clock.Now();
    for (std::size_t k = 0; k < steps.size(); ++k) {
      keys.TypeAt(start_ + static_cast<Micros>(k + 1) * kSecond, steps[k]);
    }
    LogViewer(program, [&](std::string_view tool, const std::string& path) {
      runs.push_back({std::string(tool), path});
    });
  }
  // The screen after step k (0-based) had been taken, -1 for the first screen.
  [[nodiscard]] const Screen& After(int k) const {
    const Micros until = start_ + static_cast<Micros>(k + 2) * kSecond;
    const Screen* last = nullptr;
    for (const TimedDisplay::Shot& shot : timed.shots) {
      if (shot.at < until) last = &shot.screen;
    }
    if (last == nullptr) ADD_FAILURE() << "no screen before step " << k + 1;
    return last != nullptr ? *last : machine.screen;
  }
  // The cells from x, y hold the characters of sjis, whatever their
  // attributes (the highlight's bar stands on one row). The cell of each
  // character's first byte is compared: what stands in the cell of a second
  // byte depends on the byte after it.
  [[nodiscard]] static ::testing::AssertionResult ShowsText(const Screen& screen, int x, int y,
                                                            std::string_view sjis) {
    Screen expected;
    WriteText(expected, x, y, sjis, kWhite);
    const int first = y * kScreenColumns + x;
    for (std::size_t c = 0; c < sjis.size(); c += CharLengthAt(sjis, c)) {
      const int i = first + static_cast<int>(c);
      if (screen.text[i] != expected.text[i]) {
        return ::testing::AssertionFailure()
               << "cell " << c << " from (" << x << ", " << y << "): word " << std::hex << screen.text[i]
               << ", expected " << expected.text[i];
      }
    }
    return ::testing::AssertionSuccess();
  }
  [[nodiscard]] static int ColourAt(const Screen& screen, int x, int y) {
    return AttributeColour(Attribute(screen, x, y));
  }
  // The row (0..19) of the main list the highlight stands on, -1 for none.
  [[nodiscard]] static int HighlightedRow(const Screen& screen, int x = 4, int firstY = 2, int rows = 20) {
    for (int r = 0; r < rows; ++r) {
      if ((Attribute(screen, x, firstY + r) & kAttrReverse) != 0) return r;
    }
    return -1;
  }

  TimedDisplay timed{clock};
  Program program{machine};
  test::TempDir dir;
  std::vector<ToolRun> runs;

 private:
  Micros start_ = 0;
};

}  // namespace rumo
