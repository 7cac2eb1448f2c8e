// The secret's echo hidden from every sink: a table of what the host sends
// while the secret is watched for, and the exact text that reaches the logs,
// the scroll-back and the screen; the matcher's steps; the watch's ends.
#include "dialogue/secret_echo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/dialogue_fixture.h"
#include "dialogue/line_capture.h"
#include "dialogue/send_command.h"

namespace rumo {
namespace {

constexpr std::string_view kSecret = "wakaba";

// On line with every log open, the service log capturing, the host's text shown.
struct EchoWorld : DialogueFixture {
  EchoWorld() {
    StartCall();
    OpenAllLogs();
    program.reception.route.service = true;
    program.reception.showHostText = true;
  }
  // The screen's rows, each without its trailing blanks.
  [[nodiscard]] std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < kScreenRows; ++y) {
      std::string row = Row(0, y, kScreenColumns);
      row.erase(row.find_last_not_of(' ') + 1);
      rows.push_back(row);
    }
    return rows;
  }
  // The scroll-back's lines, oldest first.
  [[nodiscard]] std::vector<std::string> ScrollBackLines() const {
    std::vector<std::string> lines;
    const ScrollBack& store = program.scrollBack;
    for (std::uint8_t slot = 0; slot != store.nextSlot; ++slot) lines.emplace_back(store.line[slot].View());
    return lines;
  }
};

// The lines of text, each without its CR LF.
std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t end = text.find("\r\n"); end != std::string_view::npos; end = text.find("\r\n")) {
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 2);
  }
  return lines;
}

struct EchoCase {
  const char* name;
  std::vector<std::string> reads;  // the watch ends after the first `watched` of them
  std::string logged;              // what the global and the service log get
  std::size_t watched = 99;
  bool plain = true;  // the screen's rows and the scroll-back's lines are the logged lines
};

TEST(SecretEcho, EveryRepetitionIsHiddenFromEverySinkAndTheRestKept) {
  const std::string x254(254, 'x');
  const std::vector<EchoCase> cases = {
      {"echoed with its line end", {"wakaba\r\n", "next\r\n"}, "\r\nnext\r\n"},
      {"a space before", {" wakaba\r\n"}, " \r\n"},
      {"CR LF before", {"\r\nwakaba\r\n"}, "\r\n\r\n"},
      {"a lone lead byte before", {"\x82wakaba\r\n"}, "\x82\r\n", 99, false},
      {"echoed twice", {"wakaba\r\nwakaba\r\n"}, "\r\n\r\n"},
      {"byte by byte", {"w", "a", "k", "a", "b", "a", "\r", "\n"}, "\r\n"},
      {"in the middle of other text", {"got wakaba ok\r\n"}, "got  ok\r\n"},
      {"twice on one line", {"wakabawakaba=wakaba\r\n"}, "=\r\n"},
      {"line ends inside", {"wa\r\n", "\nka", "ba\r\n"}, "\r\n\r\n", 99, false},
      {"a NUL inside", {std::string("wak\0aba\r\n", 9)}, "\r\n"},
      {"not echoed", {"\r\nwelcome\r\n"}, "\r\nwelcome\r\n"},
      {"a start that goes on otherwise is shown", {"wakame\r\n"}, "wakame\r\n"},
      {"a repeated first byte", {"wwakaba\r\n"}, "w\r\n"},
      {"a start cut off by a line end is hidden", {"waka\r\n", "next\r\n"}, "\r\nnext\r\n"},
      {"a start the watch's end cuts off is hidden", {"ok wa", "\r\nwakaba\r\n"}, "ok \r\nwakaba\r\n", 1},
      {"on a full line", {x254 + "wakaba\r\n", "next\r\n"}, x254 + "\rnext\r\n", 99, false},
  };
  for (const EchoCase& c : cases) {
    SCOPED_TRACE(c.name);
    EchoWorld w;
    ArmSecretEcho(w.program, kSecret);
    for (std::size_t i = 0; i < c.reads.size(); ++i) {
      w.Receive(c.reads[i]);
      if (i + 1 == c.watched) EndSecretEcho(w.program);
    }
    EndSecretEcho(w.program);
    w.Receive(".");  // the last line is captured by the byte after it
    EndGlobalCapture(w.program);
    EXPECT_EQ(EchoWorld::LogText(w.program.logs.global), c.logged);
    EXPECT_EQ(EchoWorld::LogText(w.program.logs.service), c.logged);
    if (c.plain) {
      EXPECT_EQ(w.ScrollBackLines(), LinesOf(c.logged));
      std::vector<std::string> rows = LinesOf(c.logged);
      for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
      rows.emplace_back(".");
      rows.resize(kScreenRows);
      EXPECT_EQ(w.Rows(), rows);
    }
    if (c.watched < c.reads.size()) continue;  // then nothing more was hidden
    for (const std::string& row : w.Rows()) EXPECT_EQ(row.find(kSecret), std::string::npos) << row;
    const auto& slots = w.machine.line.ring.slots;
    EXPECT_EQ(std::string(slots.begin(), slots.end()).find("wak"), std::string::npos) << "the ring is wiped";
  }
}

// The held bytes: a first byte of the secret is not shown until the next
// byte says whether it begins the echo; it stands in currentLine meanwhile.
TEST(SecretEcho, BytesThatMayBeginTheEchoWaitOffTheScreenButStandInTheLine) {
  EchoWorld w;
  ArmSecretEcho(w.program, kSecret);
  w.Receive("PASSWORD: wak");
  EXPECT_EQ(w.Rows()[0], "PASSWORD:");
  EXPECT_EQ(w.program.reception.currentLine.View(), "PASSWORD: wak") << "for the prompt tests";
  w.Receive("e");
  EXPECT_EQ(w.Rows()[0], "PASSWORD: wake") << "no echo after all";
  w.Receive(" wakab");
  EXPECT_EQ(w.program.reception.currentLine.View(), "PASSWORD: wake wakab");
  w.Receive("a");
  EXPECT_EQ(w.program.reception.currentLine.View(), "PASSWORD: wake ") << "the whole echo left it";
  EXPECT_EQ(w.Rows()[0], "PASSWORD: wake");
}

// A command sent answers the host's next prompt: from then on nothing is hidden.
TEST(SecretEcho, TheNextCommandEndsTheWatch) {
  EchoWorld w;
  ArmSecretEcho(w.program, kSecret);
  w.Receive("wakaba\r\n=wa");
  w.Answer("N", "");
  EXPECT_EQ(SendCommand(w.program, "N"), WaitEnd::kMatched);
  EXPECT_TRUE(w.program.reception.secretEcho.text.Empty());
  w.Receive("wakaba\r\n.");
  EXPECT_EQ(EchoWorld::LogText(w.program.logs.service), "\r\n=N\r\nwakaba\r\n")
      << "the held start left the prompt's line; nothing is hidden afterwards";
}

// Up to the first line control, and as long as a service's password may be.
TEST(SecretEcho, OnlyWhatTheHostTakesIsWatchedFor) {
  const std::string forty(40, 'p');
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""}, {"pass\rword", "pass"}, {"pa\nss", "pa"}, {std::string("p\0w", 3), "p"}, {forty, forty}};
  for (const auto& [secret, watched] : cases) {
    EchoWorld w;
    ArmSecretEcho(w.program, secret);
    EXPECT_EQ(w.program.reception.secretEcho.text.View(), watched);
  }
}

// The matcher's steps for a secret whose prefixes repeat ("aab"): each
// byte that cannot begin a repetition is let go, the others held.
TEST(SecretEcho, TheMatcherFallsBackToTheLongestPrefixStillPossible) {
  SecretEcho echo;
  echo.text = "aab";
  struct Step {
    char byte;
    std::uint8_t releasedFrom, released;
    bool held, whole;
    std::uint8_t matched;
  };
  const std::vector<Step> steps = {
      {'a', 0, 0, true, false, 1},  {'a', 0, 0, true, false, 2},  {'a', 0, 1, true, false, 2},
      {'b', 0, 0, true, true, 0},   {'x', 0, 0, false, false, 0}, {'a', 0, 0, true, false, 1},
      {'x', 0, 1, false, false, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(1, s.byte));
    const EchoStep step = StepSecretEcho(echo, static_cast<std::uint8_t>(s.byte), true);
    EXPECT_EQ(step.releasedFrom, s.releasedFrom);
    EXPECT_EQ(step.released, s.released);
    EXPECT_EQ(step.held, s.held);
    EXPECT_EQ(step.whole, s.whole);
    EXPECT_EQ(echo.matched, s.matched);
  }
}

}  // namespace
}  // namespace rumo
