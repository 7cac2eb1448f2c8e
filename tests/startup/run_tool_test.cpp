// The viewer's tools: the interpreter's command line with the log's path
// quoted, the console handed over for the run, a tool this machine lacks
// replaced by the pager on a copy of the log in the terminal's character set.
#include "startup/run_tool.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/utilities/sjis_text.h"
#include "programs/console_handover.h"
#include "startup/pager_copy.h"
#include "startup/terminal_fixture.h"

namespace rumo {
namespace {

// Sends logs through RunTool with a spawner that records the command line instead of starting a
// child, then checks what the child would have met. The handed-over console and the pager's
// temporary copy exist only during the run, so the constructor installs a hook that notes both in
// handedOver and copied at that moment. After the call the tests look at the recorded arguments
// and at the restored keys and scroll region. Loops clear the records before each call, so that
// one row cannot pass on the results of another. The lookup of a tool and the conversion of a log
// are also tested directly, without a terminal.
class RunToolTest : public TerminalFixture, public ::testing::Test {
 protected:
  RunToolTest() {
    // The keys have to be defined beforehand; otherwise finding them undefined during the run
    // would prove nothing about the hand-over.
    DefineFunctionKeys(machine);
    spawner.whileRunning = [this] {
      handedOver = !machine.keyboard.functionKeysDefined && machine.screen.scrollTop == 0;
      if (!spawner.runs.back().empty()) copied = ReadShellWord(spawner.runs.back().back());
    };
    // The lookup asks the file system, so the tool must exist and be executable, although the
    // recording spawner does not start it.
    test::WriteBytes(dir.File("tool"), {'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n'});
    std::filesystem::permissions(dir.File("tool"), std::filesystem::perms::owner_all);
  }

  // The text of the file a pager's command line names as its last, quoted word.
  [[nodiscard]] static std::string ReadShellWord(const std::string& commandLine) {
    // Takes what lies between the first quote and the closing one. In "less '/a/b'" the quote is
    // at 5 and the size is 11, which leaves 11 - 5 - 2 = 4 characters, "/a/b". Escaped quotes
    // within a path are not undone.
    const std::size_t open = commandLine.find('\'');
    if (open == std::string::npos || commandLine.back() != '\'') return {};
    const std::string path = commandLine.substr(open + 1, commandLine.size() - open - 2);
    const std::vector<unsigned char> bytes = test::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
  }

  bool handedOver = false;
  std::string copied;  // what the pager was given
  // With both variables cleared, the tests can expect /bin/sh and less whatever the environment of
  // the test run holds.
  ScopedEnv comspec{"COMSPEC", nullptr};
  ScopedEnv pager{"PAGER", nullptr};
};

TEST_F(RunToolTest, AToolThisMachineHasRunsOnTheQuotedPath) {
  const std::string tool = dir.File("tool");
  struct Case {
    const char* name;
    std::string command;
    std::string logName;
    std::string quoted;  // the path as the shell is given it
  };
  // A quote inside a name cannot be escaped within single quotes, so the quoting is closed, an
  // escaped quote added and the quoting opened again: it's becomes 'it'\''s'.
  const std::vector<Case> cases = {
      {"plain", tool, "NEWS", "'" + dir.File("NEWS") + "'"},
      {"with options", tool + " -r", "MAIL", "'" + dir.File("MAIL") + "'"},
      {"a quote in the name", tool, "it's", "'" + dir.File("it") + "'\\''s'"},
      {"shell syntax stays text", tool, "$(rm -rf x);`id`|&", "'" + dir.File("$(rm -rf x);`id`|&") + "'"},
      {"a dot as 0xA5 and a leading dash", tool,
       "-\xA5"
       "x",
       "'" + dir.File("-\xA5x") + "'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spawner.runs.clear();
    handedOver = false;
    RunTool(program, c.command, dir.File(c.logName));
    ASSERT_EQ(spawner.runs.size(), 1U);
    // Only the path is quoted. The command goes to the shell as it stands, so that "-r" stays a
    // separate word.
    EXPECT_EQ(spawner.runs[0], (std::vector<std::string>{"/bin/sh", "-c", c.command + " " + c.quoted}));
    EXPECT_TRUE(handedOver);
    EXPECT_TRUE(machine.keyboard.functionKeysDefined && machine.keyboard.editKeysDefined);
    EXPECT_EQ(machine.screen.scrollTop, 1);
  }
}

TEST_F(RunToolTest, AToolThisMachineLacksGivesThePagerACopyInUtf8) {
  const std::string log = dir.File("VAN0304.LOG");
  const std::string text =
      Sjis("ログ：テスト") + "\r\nline 2\r\n\x81";  // a lead byte without its partner at the end
  test::WriteBytes(log, {text.begin(), text.end()});
  // The bare names rely on PATH holding no program called VZ or OSLVIEW. Empty and blank commands
  // take the same way to the pager.
  for (const char* tool : {"VZ", "OSLVIEW /R", "", "  ", "/no/such/viewer"}) {
    SCOPED_TRACE(tool);
    spawner.runs.clear();
    copied.clear();
    RunTool(program, tool, log);
    ASSERT_EQ(spawner.runs.size(), 1U);
    const std::string& line = spawner.runs[0][2];
    EXPECT_TRUE(line.starts_with("less '")) << line;
    // Each CR LF has become LF, and the lone lead byte at the end has become U+FFFD, which is EF
    // BF BD in UTF-8.
    EXPECT_EQ(copied, "ログ：テスト\nline 2\n\xEF\xBF\xBD");
    EXPECT_TRUE(handedOver);
    // "less '" is 6 characters long; taking off the closing quote as well makes 7, which leaves
    // the bare path.
    const std::string copy = line.substr(6, line.size() - 7);
    EXPECT_FALSE(std::filesystem::exists(copy)) << "the copy is removed after the run";
  }
}

// What the user's terminal shows reaches the pager and the hand-over's hint.
TEST_F(RunToolTest, ThePagerAndTheHintAreInTheTerminalsCharacterSet) {
  const std::string log = dir.File("VAN0304.LOG");
  const std::string text = Sjis("ログ") + "\r\n";
  test::WriteBytes(log, {text.begin(), text.end()});
  frames.charset = TerminalCharset::kEucJp;
  RunTool(program, "VZ", log);
  EXPECT_EQ(copied, "\xA5\xED\xA5\xB0\n");
  frames.charset = TerminalCharset::kShiftJis;
  RunInteractive(program, "/c true");
  // The list holds the hint alone, so the RunTool call before it printed nothing.
  EXPECT_EQ(spawner.printed, std::vector<std::string>{Sjis("EXITで復帰")});
}

TEST_F(RunToolTest, ThePagerIsTheUsersAndAMissingLogRunsNothing) {
  // Overrides the fixture's cleared PAGER until the end of this test; the option in it must reach
  // the command line too.
  const ScopedEnv users{"PAGER", "more -d"};
  const std::string log = dir.File("BILL");
  test::WriteBytes(log, {'b', '\r', '\n'});
  RunTool(program, "VZ", log);
  ASSERT_EQ(spawner.runs.size(), 1U);
  EXPECT_TRUE(spawner.runs[0][2].starts_with("more -d '"));
  EXPECT_EQ(copied, "b\n");
  spawner.runs.clear();
  RunTool(program, "VZ", dir.File("MISSING"));
  EXPECT_TRUE(spawner.runs.empty());
  ASSERT_FALSE(spawner.printed.empty());
  EXPECT_TRUE(machine.keyboard.functionKeysDefined);
}

TEST(ToolFound, LooksAtTheCommandsFirstWord) {
  test::TempDir dir;
  test::WriteBytes(dir.File("viewer"), {'x'});
  test::WriteBytes(dir.File("plain"), {'x'});
  std::filesystem::permissions(dir.File("viewer"), std::filesystem::perms::owner_all);
  std::filesystem::create_directory(dir.File("sub"));
  // The first directory does not exist, so the search has to go on to the second to find anything.
  const std::string path = "/nonexistent:" + dir.Dir();
  struct Case {
    std::string command;
    bool found;
  };
  // A directory normally has execute permission as well, so the "sub" row shows that this
  // permission alone is not enough.
  const std::vector<Case> cases = {
      {"viewer", true},
      {"  viewer -x file", true},
      {"plain", false},  // not executable
      {"sub", false},
      {"VZ", false},
      {"", false},
      {dir.File("viewer"), true},
      {dir.File("plain") + " -x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(ToolFound(c.command, path), c.found);
  }
  EXPECT_FALSE(ToolFound("viewer", "/nonexistent"));
}

TEST(PagerCopy, ConvertsLongLinesAcrossItsBlocksWhole) {
  test::TempDir dir;
  // No LF for longer than a block, and characters that straddle every block boundary.
  std::string text = "x";
  while (text.size() < 200000) text += Sjis("漢字かな");
  // The text is 200001 bytes long here: the x and 25000 repeats of 8 bytes. The x puts the lead
  // bytes at odd offsets, so a block boundary at an even offset splits a character.
  text += "\r\nend\r\n";
  const std::string log = dir.File("LONG");
  test::WriteBytes(log, {text.begin(), text.end()});
  for (const TerminalCharset charset : {TerminalCharset::kUtf8, TerminalCharset::kEucJp}) {
    const std::optional<PrivateTempFile> copy = MakePagerCopy(log, charset);
    ASSERT_TRUE(copy.has_value());
    const std::vector<unsigned char> bytes = test::ReadBytes(copy->Path());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), PagerText(text, charset));
  }
  EXPECT_EQ(PagerText(text, TerminalCharset::kUtf8).find("\xEF\xBF\xBD"), std::string::npos);
  EXPECT_EQ(PagerText(text, TerminalCharset::kEucJp).find("\xA2\xAE"), std::string::npos);
}

// One log line in each character set a terminal may have: the backslash
// stays the byte 0x5C, a character the set lacks is its stand-in.
TEST(PagerCopy, TheLogInEachCharacterSet) {
  // The circled digit has no place in the EUC-JP set used here and becomes A2 AE. In ASCII the
  // full-width colon and A turn into their plain forms, while the katakana and the digit become
  // one "?" each. The CR between a and b has no LF after it and stays.
  const std::string log = Sjis("ログ：Ａ①") + "\\x\r\n" + "a\rb\r\n";
  const std::vector<std::pair<TerminalCharset, std::string>> cases = {
      {TerminalCharset::kUtf8, "ログ：Ａ①\\x\na\rb\n"},
      {TerminalCharset::kShiftJis, Sjis("ログ：Ａ①") + "\\x\na\rb\n"},
      {TerminalCharset::kEucJp, "\xA5\xED\xA5\xB0\xA1\xA7\xA3\xC1\xA2\xAE\\x\na\rb\n"},
      {TerminalCharset::kAscii, "??:A?\\x\na\rb\n"},
  };
  for (const auto& [charset, shown] : cases) {
    SCOPED_TRACE(static_cast<int>(charset));
    EXPECT_EQ(PagerText(log, charset), shown) << "only CR LF pairs become LF";
  }
}

}  // namespace
}  // namespace rumo
