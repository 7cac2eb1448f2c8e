// The passwords a PAD file's postings answer ("#POST" to a service, "#CIRCLE")
// against every form of the host's echo: answered once, and found in no
// log, on no screen row, in the scroll-back or the ring.
#include <gtest/gtest.h>

#include "dialogue/hostile_echoes.h"
#include "dialogue/line_capture.h"
#include "pad/run/pad_world.h"

namespace rumo {
namespace {

constexpr std::string_view kSecret = "himitsu";

struct Posting {
  const char* name;
  std::string pad;
  std::vector<Exchange> before;  // up to the password prompt
  std::string afterEcho;         // what the host sends after its echo
  std::vector<Exchange> after;   // the posting after the entry
};

// Where the secret stands: each log, screen row, scroll-back line, the ring.
std::vector<std::string> PlacesHolding(PadWorld& w, std::string_view text) {
  std::vector<std::string> places;
  LogSinks& logs = w.program.logs;
  for (LogFile* log : {&logs.global, &logs.service, &logs.pad, &logs.prof, &logs.news, &logs.mail}) {
    if (PadWorld::LogText(*log).find(text) != std::string::npos) places.push_back(log->Path());
  }
  for (int y = 0; y < kScreenRows; ++y) {
    if (w.Row(0, y, kScreenColumns).find(text) != std::string::npos) places.emplace_back("screen");
  }
  for (const auto& line : w.program.scrollBack.line) {
    if (line.View().find(text) != std::string_view::npos) places.emplace_back("scroll-back");
  }
  const auto& slots = w.machine.line.ring.slots;
  if (std::string(slots.begin(), slots.end()).find(text) != std::string::npos) places.emplace_back("ring");
  return places;
}

TEST(PadPasswords, NoFormOfTheEchoReachesASink) {
  const std::string prompt = Prompt();
  const std::vector<Posting> postings = {
      {"#POST",
       "#POST\r\n#JUMP=FOO,1\r\n#MES=3\r\n#TITLE=T\r\nbody\r\n#END\r\n",
       {{"J FOO", "PASSWORD: "}},
       prompt,
       {{"1", prompt},
        {"W3", prompt},
        {"T", ""},
        {"body", ""},
        {"..", prompt},
        {"G", prompt},
        {"M", prompt}}},
      {"#CIRCLE",
       "#CIRCLE\r\n#JUMP=FOO\r\n#TITLE=T\r\nbody\r\n#END\r\n",
       {{"J CIRCLE", prompt}, {"2", Sjis("サークルコード：")}, {"FOO", "PASSWORD: "}},
       Sjis("　１．掲示板\r\n") + prompt,
       {{"4", prompt}, {"T", ""}, {"body", ""}, {"..", prompt}, {"G", prompt}}},
  };
  for (const Posting& posting : postings) {
    for (const EchoForm& form : HostileEchoes(kSecret)) {
      SCOPED_TRACE(std::string(posting.name) + ", " + form.name);
      PadWorld w;
      w.OpenAllLogs();
      w.program.reception.showHostText = true;
      w.SetService(2, "FOO", kSecret);
      for (const std::vector<Exchange>* part : {&posting.before, &posting.after}) {
        for (const Exchange& x : *part) w.Answer(x.line, x.reply);
      }
      SendEcho(w.peer, std::string(kSecret), form, posting.afterEcho);
      w.Interpret(posting.pad);
      std::vector<std::string> sent = PadWorld::LinesOf(posting.before);
      sent.emplace_back(kSecret);
      for (const std::string& line : PadWorld::LinesOf(posting.after)) sent.push_back(line);
      EXPECT_EQ(w.peer.Lines(), sent);
      EndGlobalCapture(w.program);
      EXPECT_NE(PadWorld::LogText(w.program.logs.global).find("PASSWORD: "), std::string::npos);
      EXPECT_EQ(PlacesHolding(w, kSecret), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace rumo
