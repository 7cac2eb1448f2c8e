#include "platform/terminal/ncurses_display.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/screen/console.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "test_locales.h"

namespace rumo {
namespace {

// The renderer on a pseudo-terminal of rows x columns, under a UTF-8 locale
// unless a test sets another; Output() reads what reached its far side, up
// to a marker written behind it, so no read has to guess how long to wait.
class PtyDisplay : public ::testing::Test {
 protected:
  void Start(int rows, int columns, const char* locale = "C.UTF-8") {
    locale_.emplace(locale);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    out_ = fdopen(slave_, "w");
    in_ = fdopen(dup(slave_), "r");
    display = NcursesDisplay::Open(out_, in_, "xterm-256color", problem);
  }
  // A far side that grows to 80 x 25 when asked with CSI 8;25;80t, as xterm does.
  void StartGrowingOnRequest(int rows, int columns) {
    locale_.emplace("C.UTF-8");
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    std::thread emulator([this] {
      std::string seen;
      std::array<char, 256> buffer{};
      pollfd fd{master_, POLLIN, 0};
      while (seen.find("\x1b[8;25;80t") == std::string::npos && poll(&fd, 1, 10000) > 0) {
        const ssize_t n = read(master_, buffer.data(), buffer.size());
        if (n <= 0) return;
        seen.append(buffer.data(), static_cast<std::size_t>(n));
      }
      Resize(25, 80);
    });
    out_ = fdopen(slave_, "w");
    in_ = fdopen(dup(slave_), "r");
    display = NcursesDisplay::Open(out_, in_, "xterm-256color", problem);
    emulator.join();
  }
  void Resize(int rows, int columns) const {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ASSERT_EQ(ioctl(master_, TIOCSWINSZ, &size), 0);
  }
  // Also between the runs of one test.
  void TearDown() override {
    display.reset();
    if (out_ != nullptr) std::fclose(std::exchange(out_, nullptr));
    if (in_ != nullptr) std::fclose(std::exchange(in_, nullptr));
    if (master_ >= 0) close(std::exchange(master_, -1));
    locale_.reset();
  }
  std::string Output() {
    static constexpr std::string_view kMarker = "<end of output>";
    EXPECT_EQ(write(slave_, kMarker.data(), kMarker.size()), static_cast<ssize_t>(kMarker.size()));
    std::string text;
    std::array<char, 4096> buffer{};
    pollfd fd{master_, POLLIN, 0};
    while (text.find(kMarker) == std::string::npos && poll(&fd, 1, 10000) > 0) {
      const ssize_t n = read(master_, buffer.data(), buffer.size());
      if (n <= 0) break;
      text.append(buffer.data(), static_cast<std::size_t>(n));
    }
    const std::size_t end = text.find(kMarker);
    EXPECT_NE(end, std::string::npos);
    return text.substr(0, end);
  }

  std::unique_ptr<NcursesDisplay> display;
  std::string problem;

 private:
  std::optional<test::ScopedLocale> locale_;
  int master_ = -1;
  int slave_ = -1;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
};

TEST(TerminalSize, EightyByTwentyFiveIsTheLeast) {
  EXPECT_EQ(TerminalSizeProblem(25, 80), "");
  EXPECT_EQ(TerminalSizeProblem(50, 132), "");
  EXPECT_EQ(
      TerminalSizeProblem(24, 80).rfind(
          "RUMO needs a terminal of at least 80 columns and 25 rows; this one has 80 columns and 24 rows.",
          0),
      0U);
  EXPECT_NE(TerminalSizeProblem(25, 79), "");
}

TEST_F(PtyDisplay, RefusesASmallTerminal) {
  Start(24, 80);
  EXPECT_EQ(display, nullptr);
  EXPECT_NE(problem.find("this one has 80 columns and 24 rows"), std::string::npos);
}

TEST_F(PtyDisplay, AsksASmallTerminalToGrowFirst) {
  StartGrowingOnRequest(24, 80);
  EXPECT_NE(display, nullptr) << problem;
}

TEST_F(PtyDisplay, ASmallTerminalThatStaysSmallIsToldHowToGrow) {
  Start(24, 80);
  EXPECT_EQ(display, nullptr);
  EXPECT_NE(problem.find("resize-window -x 80 -y 25"), std::string::npos) << problem;
}

// Too small during the run, the terminal shows a notice; large enough
// again, it shows the whole screen, though the model did not change.
TEST_F(PtyDisplay, RepaintsEverythingAfterAResize) {
  Start(25, 80);
  ASSERT_NE(display, nullptr) << problem;
  Screen screen;
  WriteText(screen, 10, 5, "HELLO", 7);
  WriteText(screen, 0, 24, "BOTTOM", 7);
  display->Render(screen);
  EXPECT_NE(Output().find("HELLO"), std::string::npos);

  Resize(20, 60);
  display->Render(screen);
  EXPECT_NE(Output().find("80 x 25"), std::string::npos);
  WriteText(screen, 10, 6, "WORLD", 7);
  display->Render(screen);
  EXPECT_EQ(Output().find("WORLD"), std::string::npos) << "nothing but the notice while too small";

  Resize(25, 80);
  display->Render(screen);
  const std::string repaint = Output();
  for (const char* text : {"HELLO", "WORLD", "BOTTOM"})
    EXPECT_NE(repaint.find(text), std::string::npos) << text;
}

// A shell or an editor handed the terminal starts on a clear screen, at its
// top, never under the frame RUMO drew last.
TEST_F(PtyDisplay, HandsTheTerminalOverCleared) {
  Start(25, 80);
  ASSERT_NE(display, nullptr) << problem;
  Screen screen;
  WriteText(screen, 10, 5, "LEFTOVER", 7);
  display->Render(screen);
  ASSERT_NE(Output().find("LEFTOVER"), std::string::npos);
  display->Suspend();
  // xterm's clear: the cursor home, then the whole screen erased.
  EXPECT_TRUE(Output().ends_with("\x1b[H\x1b[2J"));
  display->Resume();
  display->Render(screen);
  EXPECT_NE(Output().find("LEFTOVER"), std::string::npos) << "taken back, the screen is painted again";
}

TEST_F(PtyDisplay, SendsOnlyWhatChanged) {
  Start(25, 80);
  ASSERT_NE(display, nullptr) << problem;
  Screen screen;
  WriteText(screen, 0, 0, Sjis("漢字") + "ｱ", 7);
  DrawFrame(screen, 10, 2, 2, 3, 5);
  display->Render(screen);
  const std::string first = Output();
  EXPECT_NE(first.find("漢"), std::string::npos);  // the cell after each kanji is covered, not sent
  EXPECT_NE(first.find("┌──┐"), std::string::npos);
  EXPECT_EQ(first.find("ｿ"), std::string::npos);

  display->Render(screen);
  EXPECT_EQ(Output(), "");  // nothing changed, nothing sent

  WriteText(screen, 40, 20, "Z", 7);
  display->Render(screen);
  const std::string change = Output();
  EXPECT_NE(change.find('Z'), std::string::npos);
  EXPECT_LT(change.size(), 40U);

  display->Close();
  display->Close();  // a second close does nothing
}

struct CharsetCase {
  const char* locale;
  TerminalCharset charset;
  std::vector<std::string> sent;  // each among the bytes that reach the terminal
};

// The same cells in each character set the locale may name: kanji,
// half-width katakana, "\" and "~" as the bytes 0x5C and 0x7E (the yen sign
// and the overline of Shift-JIS), and the frames' box drawing, which the
// Japanese sets have only double-width, as ASCII there; ASCII alone under C.
TEST_F(PtyDisplay, WritesTheLocalesCharacterSet) {
  const std::vector<CharsetCase> cases = {
      {"C.UTF-8", TerminalCharset::kUtf8, {"漢", "字", "ｱ\\~", "┌──┐", "└──┘"}},
      {"ja_JP.SJIS", TerminalCharset::kShiftJis, {Sjis("漢字ｱ") + "\\~", "+--+"}},
      {"ja_JP.eucJP", TerminalCharset::kEucJp, {"\xB4\xC1\xBB\xFA\x8E\xB1\\~", "+--+"}},
      {"C", TerminalCharset::kAscii, {"?", "\\~", "+--+"}},
  };
  for (const CharsetCase& c : cases) {
    SCOPED_TRACE(c.locale);
    if (c.charset != TerminalCharset::kUtf8 && c.charset != TerminalCharset::kAscii &&
        test::JapaneseLocales().empty())
      continue;
    TearDown();
    Start(25, 80, c.locale);
    ASSERT_NE(display, nullptr) << problem;
    EXPECT_EQ(display->Charset(), c.charset);
    Screen screen;
    WriteText(screen, 0, 0, Sjis("漢字ｱ") + "\\~", 7);
    DrawFrame(screen, 10, 2, 2, 3, 5);
    display->Render(screen);
    const std::string sent = Output();
    for (const std::string& bytes : c.sent) EXPECT_NE(sent.find(bytes), std::string::npos) << bytes;
    if (c.charset == TerminalCharset::kAscii) {
      for (const char b : sent) EXPECT_LT(static_cast<unsigned char>(b), 0x80);
    }
  }
  if (test::JapaneseLocales().empty()) GTEST_SKIP() << "localedef cannot make the Japanese locales here";
}

}  // namespace
}  // namespace rumo
