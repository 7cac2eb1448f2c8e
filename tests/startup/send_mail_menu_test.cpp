/*
 * Runs the send-mail menu against a scripted host and checks the lines the host received, the mail
 * log and the screen left behind. The menu call returns only when the menu is finished, so keys,
 * host replies and line state must all be in place before it. MenuWorld prepares them; the table
 * tests build a new one for each case, while the fixture class gives single tests their own.
 */
#include "startup/send_mail_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/utilities/sjis_text.h"
#include "programs/run_interpreter.h"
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
    // Copied last, after the text and cursor are placed, so that it is the terminal exactly as the
    // menu finds it.
    before = machine.screen;
  }

  void TypeAll(const std::vector<std::string_view>& typed) {
    for (const std::string_view key : typed) Type(key);
  }

  // Initialised after the base class has made dir and before the constructor body uses it. The
  // closing slash lets file names be appended directly.
  std::string upDir = dir.Dir() + "up/";
  HostDirectories host;
  Screen before;
};

class SendMailMenuTest : public MenuWorld, public ::testing::Test {};

struct MenuCase {
  // One element is one burst of keys: TypeAll spaces the elements a second apart, but "abc\r"
  // arrives whole.
  const char* name;
  std::vector<std::string_view> keys;  // the menu's, the editors', the list's and the selector's
  bool lineUp;
  std::vector<std::string> sent;
};

TEST(SendMailMenu, KeysMakeTheRequest) {
  // How the rows are reached: the menu occupies screen rows 5 to 9 and wraps, so three Ups from
  // the top pass 9 and 8 and stop on 7. Return on an empty recipient opens the list; there, unlike
  // in the menu, Up on the first entry stays put.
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
      {"OSL DownLoad does nothing", {kKeyUp, kKeyUp, kKeyUp, "\r"}, true, {}},
      {"a request while the line is down is dropped",
       {"\r", "abc\r", "Hi\r", kKeyDown, kKeyDown, "\r"},
       false,
       {}},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    // New for each case, since typed keys, the peer's lines and the log would otherwise carry
    // over.
    MenuWorld w;
    // Overrides the constructor's true, and so has to come before the menu runs.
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
    // Every window must have given back the screen it covered, whichever way the menu was left.
    EXPECT_TRUE(w.machine.screen.saved.empty());
    EXPECT_FALSE(gAbortRequested);
  }
}

// Return takes the first row, a second Return with no recipient opens the list, Down moves to its
// second entry and ESC leaves.
TEST_F(SendMailMenuTest, TheMenuAndTheListAsDrawn) {
  TypeAll({"\r", "\r", kKeyDown, kKeyEsc});
  SendMailMenu(program, host, dir.Dir());
  EXPECT_TRUE(frames.EverShown(61, 5, " Text   MAIL ", kWhite));
  EXPECT_TRUE(frames.EverShown(61, 8, "  Addin PAD  ", kWhite));
  EXPECT_TRUE(frames.EverShown(61, 9, " Write  MAIL ", kWhite));
  // EverShown accepts a match in any frame, so this and the next check need not hold at the same
  // moment.
  EXPECT_TRUE(frames.EverShown(36, 13, "AAA00001", 6));
  EXPECT_TRUE(frames.EverShown(45, 13, "second                        ", kWhite));
  EXPECT_EQ(machine.screen.text, before.text);
}

// RUMO.USR lies in dir, so a folder that does not exist leaves the empty recipient with no list to
// open.
TEST_F(SendMailMenuTest, WithoutTheListNothingIsOffered) {
  TypeAll({"\r", "\r"});
  SendMailMenu(program, host, dir.Dir() + "nowhere/");
  EXPECT_TRUE(peer.Lines().empty());
  EXPECT_EQ(machine.screen.text, before.text);
}

struct WriteCase {
  const char* name;
  const char* visual;
  const char* editor;
  std::string editorWord;
  std::string written;  // by the editor, in UTF-8
  std::vector<std::string> sent;
};

// " Write  MAIL ": the body is written in the user's editor ($VISUAL, else
// $EDITOR, else vi) into a private file, sent as a text file is (UTF-8
// converted to Shift-JIS) and removed afterwards; an empty one is not sent.
TEST(SendMailMenu, AWrittenBodyGoesOutConvertedAndItsFileGoes) {
  const std::vector<std::string> mail = {"J SEND", "ZZZ", "", "Hi", Sjis("こんにちは"), "..", "G"};
  const std::vector<WriteCase> cases = {
      {"$VISUAL first", "ved -w", "eed", "ved -w", "こんにちは\n", mail},
      {"then $EDITOR", nullptr, "eed", "eed", "こんにちは\n", mail},
      {"else vi", "", nullptr, "vi", "こんにちは\n", mail},
      {"an empty body is not sent", "ved", nullptr, "ved", "\n \n", {}},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    MenuWorld w;
    // A null value unsets the variable. Both objects must outlive the menu call; they restore the
    // user's environment at the end of each pass.
    const ScopedEnv visual("VISUAL", c.visual);
    const ScopedEnv editor("EDITOR", c.editor);
    const std::string command = Sjis("コマンド=");
    w.peer.Send(AfterLine("ZZZ"), "ZZZ\r\n" + Sjis("追加宛先コードまたはコマンド="));
    w.peer.Send(AfterLine("", 0, 3),
                "\r\n" + Sjis("行の先頭に「..」を入力すると、本文の入力を終わります。\r\nタイトル："));
    for (const std::string& line : {std::string("Hi"), Sjis("こんにちは")})
      w.peer.Send(AfterLine(line), line + "\r\n");
    w.peer.Send(AfterLine(".."), "..\r\n" + command);
    w.peer.Send(AfterLine("G"), "G\r\n" + Sjis("番号またはコマンド="));
    std::string path;
    // Stands in for the editor. The path is cut from between the first and last quote of the
    // command, so ved -w '/x/y' gives /x/y. The temporary stream closes at the end of its
    // statement, so the text is on disk before the menu reads it.
    w.spawner.whileRunning = [&] {
      const std::string& run = w.spawner.runs.back().back();
      path = run.substr(run.find('\'') + 1, run.rfind('\'') - run.find('\'') - 1);
      std::ofstream(path, std::ios::binary) << c.written;
    };
    // Up wraps from the first row to the last, " Write  MAIL ". No file selector keys follow, as
    // the body comes from the editor.
    w.TypeAll({kKeyUp, "\r", "zzz\r", "Hi\r"});
    SendMailMenu(w.program, w.host, w.dir.Dir());
    // Ends the test if no editor ran: runs[0] would not exist, and the empty path would pass the
    // check for a removed file.
    ASSERT_EQ(w.spawner.runs.size(), 1U);
    EXPECT_EQ(w.spawner.runs[0].back(), c.editorWord + " " + QuoteForShell(path));
    EXPECT_EQ(w.peer.Lines(), c.sent);
    EXPECT_FALSE(std::filesystem::exists(path)) << "the body's file is gone";
    if (c.sent.empty()) continue;
    // Binary, so that the log's bytes are compared unchanged: the editor's single "\n" must have
    // become "\r\n".
    std::ifstream log(w.dir.File("MAIL"), std::ios::binary);
    const std::string logged{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    EXPECT_NE(logged.find(Sjis("こんにちは") + "\r\n"), std::string::npos);
  }
}

TEST_F(SendMailMenuTest, NoBodyIsWrittenWhileTheLineIsDown) {
  program.call.carrierPresent = false;
  TypeAll({kKeyUp, "\r", "zzz\r", "Hi\r"});
  SendMailMenu(program, host, dir.Dir());
  EXPECT_TRUE(spawner.runs.empty());
  // Shift-JIS uses two bytes for each of these two-cell characters, so the byte count is also the
  // width: 23 characters and two blanks make 48, which starts at column 16 on an 80-column screen.
  const std::string box = Sjis(" 回線がつながっていないので、メールは送れません ");
  EXPECT_TRUE(frames.EverShown((kScreenColumns - static_cast<int>(box.size())) / 2, 12, box, kWhite));
  EXPECT_TRUE(peer.Lines().empty());
}

TEST_F(SendMailMenuTest, F9OpensTheMenu) {
  // Typed before F9 is handled, because CommandKeys returns only after the menu it opens has been
  // left.
  Type(kKeyEsc);
  CommandKeys(program, {.program = ProgramKey::kF9});
  EXPECT_TRUE(frames.EverShown(61, 6, " Binary MAIL ", kWhite));
}

}  // namespace
}  // namespace rumo
