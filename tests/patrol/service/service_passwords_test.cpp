// The passwords of services, circles and clubs against every form of the
// host's echo: answered once, and found in no log, no screen, no line, the
// scroll-back or the ring; only RUMO.SEV holds them, as its records do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dialogue/hostile_echoes.h"
#include "patrol/service/board_entry.h"
#include "patrol/service/service_entry.h"
#include "patrol/visit/visit_world.h"

namespace rumo {
namespace {

// Enters a SIG, a circle and a club, each with every echo form that HostileEchoes makes of this
// password, and then searches the world for it. The scripted host asks for the password and
// answers with the echo and a menu; the entry function must still succeed. The lines sent and the
// places holding the password are checked afterwards.
constexpr std::string_view kSecret = "himitsu";

struct Entry {
  const char* name;
  std::uint8_t kind;
  std::string code;
  std::vector<std::string> sent;  // up to the password
};

TEST(ServicePasswords, NoFormOfTheEchoReachesASink) {
  const std::vector<Entry> entries = {
      {"a SIG's password", kSig, "SIGP", {"J SIGP"}},
      {"a circle's password", kCircle, "CIRC1", {"J CIRCLE", "2", "CIRC1"}},
      {"a club's password", kClub, "CLUB1", {"J CLUB", "4", "CLUB1"}},
  };
  for (const Entry& entry : entries) {
    for (const EchoForm& form : HostileEchoes(kSecret)) {
      SCOPED_TRACE(std::string(entry.name) + ", " + form.name);
      // A new world for each pair, so a password found at the end comes from this echo form alone.
      VisitWorld w;
      // Host text is shown and the global log is open and routed, so that the screen and the log
      // really receive the echo.
      w.program.reception.showHostText = true;
      w.program.config.config.globalRecording = 1;
      w.program.logs.global.OpenAppend(w.dir.File("LOG/GLOBAL.LOG"));
      w.program.reception.route.global = true;
      w.AddService(1, entry.code, entry.kind, true, 1, kSecret);
      std::ofstream(w.dir.File("WALL/" + entry.code + ".---")) << "[@NAME=x]\r\n";
      LoadCurrentService(w.program, w.current, 1);
      const std::string menu = VisitWorld::Menu({"　１．掲示板"});
      bool entered = false;
      if (entry.kind == kSig) {
        w.Host("J SIGP", "\r\nPASSWORD: ");
        SendEcho(w.peer, std::string(kSecret), form, S("\r\n　ＳＩＧ　(SIGP)" + menu));
        EntryLines kept;
        entered = EnterService(w.program, w.current, kept);
      } else {
        const bool circle = entry.kind == kCircle;
        w.Host(circle ? "J CIRCLE" : "J CLUB", VisitWorld::Menu({"　１．一覧"}));
        w.Host(circle ? "2" : "4", circle ? "\r\nサークルコード：" : "\r\nクラブコード：");
        w.Host(entry.code, "\r\nPASSWORD:");
        SendEcho(w.peer, std::string(kSecret), form, S(menu));
        entered = circle ? EnterCircle(w.program, w.current) : EnterClub(w.program, w.current);
      }
      EXPECT_TRUE(entered);
      std::vector<std::string> sent = entry.sent;
      sent.emplace_back(kSecret);
      // Comparing the whole list also proves that the password went out exactly once, as the last
      // line.
      EXPECT_EQ(w.peer.Lines(), sent);
      w.program.logs.global.Close();
      // Without this check a log that was never created would pass the search below unnoticed.
      EXPECT_TRUE(std::filesystem::exists(w.dir.File("LOG/GLOBAL.LOG")));
      for (const std::string& place : w.PlacesHolding(kSecret)) {
        // AddService stored the password in this file, so finding it there is expected.
        if (place != w.program.config.files.sev) ADD_FAILURE() << "the password in " << place;
      }
    }
  }
}

}  // namespace
}  // namespace rumo
