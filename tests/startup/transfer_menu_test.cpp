/*
 * Checks the transfer menu and the text upload: how the host is held, what each row starts, how
 * lines are paced and what the screen looks like afterwards. The keys for the menu and the file
 * selector are typed first, then TransferMenu, TextUpload or CommandKeys is called directly. Plain
 * functions take the place of the protocol routines through TransferTools and report through
 * gCalls and gPeer, which the fixture sets and clears. Real files in a temporary UP directory feed
 * the selector, and a copy of the screen made at setup is what must come back.
 */
#include "startup/transfer_menu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogue/host_wait.h"
#include "platform/utilities/sjis_text.h"
#include "programs/quick_van_program.h"
#include "programs/qv_on_path.h"
#include "startup/command_keys.h"
#include "startup/fork_exec_spawner.h"
#include "startup/terminal_fixture.h"
#include "startup/text_upload.h"

namespace rumo {
namespace {

using Argv = std::vector<std::string>;

// What the own Quick VAN routines were asked to do, and whether the host
// was let go (RTS on) when they started.
struct ProtocolCalls {
  std::vector<std::string> sent;
  int received = 0;
  bool rtsOnAtStart = false;
};
// A plain function pointer carries no state, so the fakes find the running test's records through
// these two. Both are null unless a TransferMenuTest is alive, and the fakes may run only then.
ProtocolCalls* gCalls = nullptr;
const ScriptedPeer* gPeer = nullptr;

void FakeSend(Program& /*program*/, const std::string& path) {
  gCalls->sent.push_back(path);
  // Read during the call itself, because the state of RTS after the menu has returned says nothing
  // about how the transfer began.
  gCalls->rtsOnAtStart = gPeer->Rts();
}
void FakeReceive(Program& /*program*/) {
  ++gCalls->received;
  gCalls->rtsOnAtStart = gPeer->Rts();
}

// A directory whose one file cannot be opened: it went while it was listed.
class VanishingFile final : public DirectorySource {
 public:
  // The listing succeeds and names a file that was never created, so the failure comes when the
  // file is opened and not while the directory is read.
  [[nodiscard]] DirectoryListing Read(const std::string& /*dir*/) const override {
    return {.readable = true,
            .entries = {{".", kDirectoryColour}, {"..", kDirectoryColour}, {"gone.txt", kFileColour}}};
  }
  [[nodiscard]] std::optional<std::string> DriveRoot(char /*letter*/) const override { return std::nullopt; }
  [[nodiscard]] char DriveOf(const std::string& /*dir*/) const override { return 'C'; }
};

// Records whether RTS was on whenever the screen was shown.
class RtsWatch final : public Display {
 public:
  explicit RtsWatch(const ScriptedPeer& peer) : peer_(peer) {}
  // One entry per Render lets a test check RTS for each frame shown instead of only at the end.
  void Render(const Screen& /*screen*/) override { rtsShown.push_back(peer_.Rts()); }
  void Bell() override {}
  void Suspend() override {}
  void Resume() override {}
  std::vector<bool> rtsShown;

 private:
  // Held by reference, so the peer must outlive this display.
  const ScriptedPeer& peer_;
};

// The UP directory holds ".", "..", "a.txt" and "it's $HOME;`x`.txt".
class TransferMenuTest : public TerminalFixture, public ::testing::Test {
 protected:
  const test::QvOnPath qvOnPath;
  // The TerminalFixture base is built first, so dir, peer, program and machine can be used here.
  TransferMenuTest() {
    gCalls = &calls;
    gPeer = &peer;
    std::filesystem::create_directory(upDir);
    // The unnamed stream closes at the end of the statement, so the file is complete before a menu
    // lists it.
    std::ofstream(upDir + "a.txt") << "a\r\n";
    std::ofstream(upDir + hostile) << "h\r\n";
    ConfigRecord& config = program.config.config;
    config.upDir = upDir;
    config.qvSendOptions = "-s -p2";
    config.qvReceiveOptions = "-r -d/tmp/down";
    config.transferOption = 1;
    DefineFunctionKeys(machine);
    WriteText(machine.screen, 0, 5, "terminal text", kWhite);
    SetCursor(machine.screen, 13, 5);
    // Copied last, so it holds the text and the cursor set above. Both differ from a blank screen,
    // which makes a missing restore show up.
    before = machine.screen;
  }
  // The body runs before the members are destroyed, so the globals never point at a dead calls or
  // peer.
  ~TransferMenuTest() override {
    gCalls = nullptr;
    gPeer = nullptr;
  }

  void TypeAll(const std::vector<std::string_view>& typed) {
    for (const std::string_view key : typed) Type(key);
  }

  void ExpectScreenAsBefore() {
    EXPECT_EQ(machine.screen.text, before.text);
    EXPECT_EQ(machine.screen.attributes, before.attributes);
    EXPECT_EQ(CursorX(machine.screen), 13);
    EXPECT_EQ(CursorY(machine.screen), 5);
    // An empty stack shows that each saved screen was taken back, which equal cells alone would
    // not prove.
    EXPECT_TRUE(machine.screen.saved.empty());
  }

  // Set before the constructor's body, which creates the folder. The slash at the end lets file
  // names be appended as they are.
  std::string upDir = dir.Dir() + "up/";
  std::string hostile = "it's $HOME;`x`.txt";
  ProtocolCalls calls;
  // Only the address of host is taken here, as host is declared below and built later. It is read
  // through when a test calls the menu.
  TransferTools tools{.protocol = {.send = &FakeSend, .receive = &FakeReceive}, .directories = &host};
  HostDirectories host;
  Screen before;
  // Cleared so that the expected "/bin/sh -c" does not depend on the environment of the test run.
  ScopedEnv comspec{"COMSPEC", nullptr};
};

TEST_F(TransferMenuTest, ShowsItsFourRowsWithTheHostHeldAndEscLeavesEverythingAsBefore) {
  RtsWatch watch(peer);
  // Takes the display's place for this test, so that each Render samples RTS.
  machine.display = &watch;
  TypeAll({kKeyDown, kKeyEsc});
  TransferMenu(program, tools);
  // Without this, the loop below would pass unchecked if no frame had been shown.
  ASSERT_FALSE(watch.rtsShown.empty());
  for (const bool rts : watch.rtsShown) EXPECT_FALSE(rts);
  EXPECT_TRUE(peer.Rts());
  ExpectScreenAsBefore();
  EXPECT_TRUE(calls.sent.empty());
  EXPECT_EQ(calls.received, 0);
  EXPECT_TRUE(spawner.runs.empty());
}

TEST_F(TransferMenuTest, TheRowsInTheirColoursAndTheBarOnTheChosenOne) {
  TypeAll({kKeyDown, kKeyEsc});
  TransferMenu(program, tools);
  EXPECT_TRUE(frames.EverShown(56, 16, Sjis(" Quick VAN  送信"), 6));
  EXPECT_TRUE(frames.EverShown(56, 18, Sjis("低速テキスト送信"), 6));
  EXPECT_TRUE(frames.EverShown(56, 19, Sjis("高速テキスト送信"), 6));
  // The bar, 16 cells in the row's colour: on row 16 first, then on row 17.
  bool barOnFirst = false;
  bool barOnSecond = false;
  // The bar moves and the menu is gone at the end, so each position is looked for in all frames
  // and not in the last one.
  for (const Screen& frame : frames.frames) {
    // Column 71 is the bar's last cell: 56 + 16 - 1.
    barOnFirst |= frame.attributes[16 * kScreenColumns + 71] == (ColourAttribute(6) | kAttrReverse);
    barOnSecond |= frame.attributes[17 * kScreenColumns + 56] == (ColourAttribute(5) | kAttrReverse) &&
                   frame.attributes[17 * kScreenColumns + 71] == (ColourAttribute(5) | kAttrReverse);
  }
  EXPECT_TRUE(barOnFirst);
  EXPECT_TRUE(barOnSecond);
  // The cell one row above and one column left of the first label, already drawn in the first
  // frame.
  EXPECT_EQ(frames.frames.front().text[15 * kScreenColumns + 55], 0x9C);
}

struct ChoiceCase {
  const char* name;
  bool internal;
  std::vector<std::string_view> keys;  // the menu's, then the selector's
  std::vector<std::string> sent;       // by the own routine, from the UP directory
  int received;
  std::vector<Argv> runs;  // of QV.EXE
};

// The bar starts on the first of the four rows each time, so Return alone sends and Down with
// Return receives. Three Ups wrap round, from row 0 to 3, 2 and 1, and receive as well. In the
// selector two Downs pass "." and ".." and reach "a.txt".
TEST_F(TransferMenuTest, EachRowRunsItsTransfer) {
  const std::vector<ChoiceCase> cases = {
      {"own send of the chosen file", true, {"\r", kKeyDown, kKeyDown, "\r"}, {"a.txt"}, 0, {}},
      {"own send, no file chosen", true, {"\r", kKeyEsc}, {}, 0, {}},
      {"own receive", true, {kKeyDown, "\r"}, {}, 1, {}},
      {"QV.EXE sends the chosen file, its path quoted",
       false,
       {"\r", kKeyDown, kKeyDown, "\r"},
       {},
       0,
       {{"/bin/sh", "-c", "QV.EXE -s -p2 '" + upDir + "a.txt'"}}},
      {"QV.EXE sends nothing when no file was chosen", false, {"\r", kKeyEsc}, {}, 0, {}},
      {"QV.EXE receives with its options",
       false,
       {kKeyUp, kKeyUp, kKeyUp, "\r"},
       {},
       0,
       {{"/bin/sh", "-c", "QV.EXE -r -d/tmp/down"}}},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so what the previous case recorded must go before the next one
    // runs.
    calls = {};
    spawner.runs.clear();
    program.config.config.internalQuickVan = c.internal ? 1 : 0;
    TypeAll(c.keys);
    TransferMenu(program, tools);
    std::vector<std::string> sent;
    for (const std::string& path : c.sent) sent.push_back(upDir + path);
    EXPECT_EQ(calls.sent, sent);
    EXPECT_EQ(calls.received, c.received);
    // RTS is sampled only when an own routine ran; in the other cases the flag still has its reset
    // value.
    if (!calls.sent.empty() || calls.received > 0) {
      EXPECT_TRUE(calls.rtsOnAtStart);
    }
    EXPECT_EQ(spawner.runs, c.runs);
    EXPECT_TRUE(peer.Rts());
    ExpectScreenAsBefore();
  }
}

TEST_F(TransferMenuTest, F8OpensTheMenuWithTheStopCleared) {
  gAbortRequested = true;
  Type(kKeyEsc);
  // The key is built by hand instead of being typed, so the ESC above is left for the menu.
  CommandKeys(program, {.program = ProgramKey::kF8});
  EXPECT_FALSE(gAbortRequested);
  EXPECT_TRUE(frames.EverShown(56, 17, Sjis(" Quick VAN  受信"), 5));
  ExpectScreenAsBefore();
}

// Single quotes keep the shell from reading anything inside them. A quote in the name ends the
// quoting, adds an escaped quote and starts the quoting again, so it's becomes it'\''s, and two
// quotes in a row are each replaced on their own.
TEST(QvSendCommandLine, QuotesTheFileWhateverItsName) {
  struct QuoteCase {
    std::string file;
    std::string line;
  };
  const std::vector<QuoteCase> cases = {
      {"/up/a.txt", "/C QV.EXE -s '/up/a.txt'"},
      {"/up/a b.txt", "/C QV.EXE -s '/up/a b.txt'"},
      {"/up/it's.txt", "/C QV.EXE -s '/up/it'\\''s.txt'"},
      {"/up/$(rm -rf ~);`x`|y&z>w", "/C QV.EXE -s '/up/$(rm -rf ~);`x`|y&z>w'"},
      {"/up/''", "/C QV.EXE -s '/up/'\\'''\\'''"},
  };
  for (const QuoteCase& c : cases) EXPECT_EQ(QvSendCommandLine("-s", c.file), c.line);
}

TEST_F(TransferMenuTest, QvExeGetsAHostileFileNameAsOneArgument) {
  const std::string bin = dir.Dir() + "bin/";
  std::filesystem::create_directory(bin);
  const std::string record = dir.File("args");
  // The script writes its argument count and its first two arguments, one to a line. A name that
  // the shell had split would give a count above 2.
  std::ofstream(bin + "QV.EXE") << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" \"$2\" > '" + record + "'\n";
  chmod((bin + "QV.EXE").c_str(), 0700);
  // The script's folder comes first, without its final slash, so that this QV.EXE is found before
  // any other.
  const ScopedEnv path("PATH", (bin.substr(0, bin.size() - 1) + ":/usr/bin:/bin").c_str());
  ForkExecSpawner real;
  // Only a real shell shows how the quoting is read, so the recording spawner is replaced here.
  program.spawner = &real;
  RunQvSend(program, upDir + hostile, "-s");
  // Reading at once relies on RunQvSend coming back only after the script has ended.
  std::ifstream in(record);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"2", "-s", upDir + hostile}));
}

// The text uploads: the file is the only one in the UP directory.
class TextUploadTest : public TransferMenuTest {
 protected:
  // With the base's two files gone the list is ".", ".." and "up.txt", so the two Downs in Upload
  // land on it.
  TextUploadTest() {
    std::filesystem::remove(upDir + "a.txt");
    std::filesystem::remove(upDir + hostile);
  }
  void Upload(const std::string& text, bool fast) {
    // Binary mode keeps the line ends just as the test gives them.
    std::ofstream(upDir + "up.txt", std::ios::binary) << text;
    TypeAll({kKeyDown, kKeyDown, "\r"});
    TextUpload(program, host, fast);
  }
  // The six cells over F8 as WriteText and the reverse bar drew them.
  [[nodiscard]] static bool KeyLabelShown(std::string_view utf8, int barColour, const Screen& screen) {
    // The label is drawn on a blank screen by the same calls, and only cells 56 to 61 of the key
    // row are compared, so the rest of the two screens may differ.
    Screen expected;
    WriteText(expected, 56, kKeyRow, Sjis(utf8), kWhite);
    ReverseBar(expected, 56, kKeyRow, 5, barColour);
    for (int i = kKeyRow * kScreenColumns + 56; i <= kKeyRow * kScreenColumns + 61; ++i) {
      if (screen.text[i] != expected.text[i] || screen.attributes[i] != expected.attributes[i]) return false;
    }
    return true;
  }
};

TEST_F(TextUploadTest, FastSendsEveryLineAtOnceWithoutWaitingForEchoes) {
  const std::string longLine(300, 'x');
  // CR LF, LF and CR each end a line and go out as one CR. The empty line is sent as a bare CR,
  // the last line gets a CR though the file has none, and the 300 characters are cut at
  // kMaxUploadLine with the rest dropped.
  Upload("first\r\n\r\n" + longLine + "\r\nlf\ncr\rlast", true);
  EXPECT_EQ(peer.Transmitted(), "first\r\r" + std::string(kMaxUploadLine, 'x') + "\rlf\rcr\rlast\r");
  // Only the keys' second apart: no echo was awaited.
  EXPECT_LT(clock.Now(), 4 * kSecond);
  // An upload that ran rings once; with no file chosen the bell stays silent.
  EXPECT_EQ(machine.console.BellCount(), 1);
  ExpectScreenAsBefore();
}

TEST_F(TextUploadTest, SlowWaitsForEachLinesEchoAndEndsWhenTheHostFallsSilent) {
  // Only "one" gets an echo, two seconds after it was sent. The "OK" behind it is no echo and ends
  // up as the last line received.
  peer.Send(AfterLine("one", 2 * kSecond), "one\r\nOK\r\n");
  Upload("one\r\ntwo\r\nthree\r\n", false);
  // "two" was never echoed: the upload waited for it until the host's
  // silence ended the wait, and "three" never went.
  EXPECT_EQ(peer.Lines(), (std::vector<std::string>{"one", "two"}));
  EXPECT_GE(clock.Now(), kHostSilenceLimit);
  EXPECT_EQ(program.reception.lastLine.Str(), "OK\r\n");
  // Silence ends the upload without raising the stop, unlike a lost carrier.
  EXPECT_FALSE(gAbortRequested);
}

TEST_F(TextUploadTest, TheKeyRowShowsTheUploadWhileItRuns) {
  peer.Send(AfterLine("one", 2 * kSecond), "one\r\n");
  peer.Send(AfterLine("two", 2 * kSecond), "two\r\n");
  Upload("one\r\ntwo\r\n", false);
  bool shownWhileRunning = false;
  for (const Screen& frame : frames.frames) shownWhileRunning |= KeyLabelShown(" 送信 ", 5, frame);
  EXPECT_TRUE(shownWhileRunning);
  // Once the upload is over the key has its usual label and bar colour again.
  EXPECT_TRUE(KeyLabelShown(" Tran ", 7, machine.screen));
  EXPECT_EQ(peer.Lines(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(TextUploadTest, ALostCarrierEndsTheUploadAndItsStopStays) {
  peer.SetCarrier(true);
  program.call.carrierPresent = true;
  // No echo is scripted, so the upload is still waiting after its first line when the carrier
  // falls a second later.
  peer.SetCarrier(AfterLine("one", kSecond), false);
  Upload("one\r\ntwo\r\n", false);
  EXPECT_EQ(peer.Lines(), std::vector<std::string>{"one"});
  EXPECT_TRUE(gAbortRequested);
  EXPECT_TRUE(KeyLabelShown(" Tran ", 7, machine.screen));
}

TEST_F(TextUploadTest, AFileThatCannotBeOpenedIsReportedAndNothingSent) {
  const VanishingFile vanishing;
  TypeAll({kKeyDown, kKeyDown, "\r"});
  TextUpload(program, vanishing, true);
  const std::string message = Sjis("ファイルがありません");
  // The size in bytes serves as the width in cells, because a double-byte character has two bytes
  // and fills two cells: 10 characters, 20 cells.
  EXPECT_TRUE(frames.EverShown((kScreenColumns - static_cast<int>(message.size())) / 2, 12, message, kWhite));
  EXPECT_EQ(peer.Transmitted(), "");
  ExpectScreenAsBefore();
}

TEST_F(TextUploadTest, NoFileChosenSendsNothing) {
  TypeAll({kKeyEsc});
  TextUpload(program, host, true);
  EXPECT_EQ(peer.Transmitted(), "");
  EXPECT_EQ(machine.console.BellCount(), 0);
  ExpectScreenAsBefore();
}

}  // namespace
}  // namespace rumo
