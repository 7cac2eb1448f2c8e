#include "startup/send_mail_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/utilities/sjis_text.h"
#include "startup/command_keys.h"
#include "startup/terminal_fixture.h"

namespace rumo {
namespace {

// The UP directory holds one text file; RUMO.USR two entries; the sent
// mail log goes to the test's folder. The host rejects every address, so
// that a complete request shows as "J SEND" and the address on the line,
// and nothing after them.
struct MenuWorld : TerminalFixture {
  MenuWorld() {
    std::filesystem::create_directory(upDir);
    std::ofstream(upDir + "a.txt") << "body\r\n";
    std::ofstream(dir.File("RUMO.USR")) << "AAA00001first\r\nBBB00002second\r\n";
    program.config.config.upDir = upDir;
    program.config.config.logDir = dir.Dir();
    peer.SetCarrier(true);
    program.call.carrierPresent = true;
    const std::string prompt = Sjis("宛先コードまたはコマンド=");
    const std::string rejected = Sjis("宛先コードまたはコマンドが間違っています。\r\n") + prompt;
    peer.Send(AfterLine("J SEND"), "J SEND\r\n" + prompt);
    for (const std::string id : {"ABC", "AAA00001", "BBB00002"}) {
      std::string reply = id;
      reply.append("\r\n").append(rejected);
      peer.Send(AfterLine(id), reply);
    }
    WriteText(machine.screen, 0, 5, "terminal text", kWhite);
    SetCursor(machine.screen, 13, 5);
    before = machine.screen;
  }

  void TypeAll(const std::vector<std::string_view>& typed) {
    for (const std::string_view key : typed) Type(key);
  }

  std::string upDir = dir.Dir() + "up/";
  HostDirectories host;
  Screen before;
};

class SendMailMenuTest : public MenuWorld, public ::testing::Test {};

struct MenuCase {
  const char* name;
  std::vector<std::string_view> keys;  // the menu's, the editors', the list's and the selector's
  bool lineUp;
  std::vector<std::string> sent;
};

TEST(SendMailMenu, KeysMakeTheRequest) {
  const std::vector<MenuCase> cases = {
      {"ESC leaves the menu", {kKeyDown, kKeyEsc}, true, {}},
      {"a typed recipient goes out in capitals",
       {"\r", "abc\r", "Hi\r", kKeyDown, kKeyDown, "\r"},
       true,
       {"J SEND", "ABC"}},
      {"binary mail from the second row",
       {kKeyDown, "\r", "abc\r", "Hi\r", kKeyDown, kKeyDown, "\r"},
       true,
       {"J SEND", "ABC"}},
      {"the list's second entry",
       {"\r", "\r", kKeyDown, "\r", "Hi\r", kKeyDown, kKeyDown, "\r"},
       true,
       {"J SEND", "BBB00002"}},
      {"the list does not wrap above its first entry",
       {"\r", "\r", kKeyUp, "\r", "Hi\r", kKeyDown, kKeyDown, "\r"},
       true,
       {"J SEND", "AAA00001"}},
      {"ESC in the list gives no recipient", {"\r", "\r", kKeyEsc}, true, {}},
      {"an empty title asks for nothing more", {"\r", "abc\r", "\r"}, true, {}},
      {"no file chosen", {"\r", "abc\r", "Hi\r", kKeyEsc}, true, {}},
      {"OSL DownLoad does nothing", {kKeyUp, kKeyUp, "\r"}, true, {}},
      {"a request while the line is down is dropped",
       {"\r", "abc\r", "Hi\r", kKeyDown, kKeyDown, "\r"},
       false,
       {}},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    MenuWorld w;
    w.program.call.carrierPresent = c.lineUp;
    w.TypeAll(c.keys);
    SendMailMenu(w.program, w.host, w.dir.Dir());
    EXPECT_EQ(w.peer.Lines(), c.sent);
    EXPECT_EQ(std::filesystem::exists(w.dir.File("MAIL")), !c.sent.empty());  // the sent mail's log
    EXPECT_TRUE(w.peer.Rts());
    if (c.sent.empty()) {  // a binary mail writes an empty line on the terminal
      EXPECT_EQ(CursorX(w.machine.screen), 13);
      EXPECT_EQ(CursorY(w.machine.screen), 5);
    }
    EXPECT_TRUE(w.machine.screen.saved.empty());
    EXPECT_FALSE(gAbortRequested);
  }
}

TEST_F(SendMailMenuTest, TheMenuAndTheListAsDrawn) {
  TypeAll({"\r", "\r", kKeyDown, kKeyEsc});
  SendMailMenu(program, host, dir.Dir());
  EXPECT_TRUE(frames.EverShown(61, 5, " Text   MAIL ", kWhite));
  EXPECT_TRUE(frames.EverShown(61, 8, "  Addin PAD  ", kWhite));
  EXPECT_TRUE(frames.EverShown(36, 13, "AAA00001", 6));
  EXPECT_TRUE(frames.EverShown(45, 13, "second                        ", kWhite));
  EXPECT_EQ(machine.screen.text, before.text);
}

TEST_F(SendMailMenuTest, WithoutTheListNothingIsOffered) {
  TypeAll({"\r", "\r"});
  SendMailMenu(program, host, dir.Dir() + "nowhere/");
  EXPECT_TRUE(peer.Lines().empty());
  EXPECT_EQ(machine.screen.text, before.text);
}

TEST_F(SendMailMenuTest, F9OpensTheMenu) {
  Type(kKeyEsc);
  CommandKeys(program, {.program = ProgramKey::kF9});
  EXPECT_TRUE(frames.EverShown(61, 6, " Binary MAIL ", kWhite));
}

}  // namespace
}  // namespace rumo
