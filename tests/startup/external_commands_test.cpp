/*
 * Checks that the terminal is handed to a child program and taken back unchanged, for a tool
 * picked from the list, the editor of the pad and an interactive shell. The fixture sets up a
 * screen, a cursor and a hooked STOP key and keeps a copy of the screen. Its spawner records the
 * argument lists and calls a hook while the child would be running, which is where the handed-over
 * state is observed. Keys have to be queued before the call under test, because that call returns
 * only when the child is done. One case uses a real process instead, to see what a shell makes of
 * the quoting.
 */
#include "startup/external_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/machine/key_wait.h"
#include "platform/utilities/sjis_text.h"
#include "startup/dos_shell.h"
#include "startup/edit_pad.h"
#include "startup/fork_exec_spawner.h"
#include "startup/terminal_fixture.h"

namespace rumo {
namespace {

using Argv = std::vector<std::string>;

// Each test gets a fresh terminal whose state while the child runs is noted in handedOver;
// ExpectTakenBack then compares the state afterwards with the copy in before.
class ExternalCommandsTest : public TerminalFixture, public ::testing::Test {
 protected:
  ExternalCommandsTest() {
    DefineFunctionKeys(machine);
    frames.resumes = 0;
    WriteText(machine.screen, 0, 5, "terminal text", kWhite);
    SetCursor(machine.screen, 13, 5);
    // The copy must come after the text and the cursor are set, since it is what the screen has to
    // look like again once the child has ended.
    before = machine.screen;
    HookStopKey(machine.stopKey);
    // What the machine looks like while the child runs.
    spawner.whileRunning = [this] {
      // One suspend more than resumes means the terminal is given up and not yet taken back. The
      // scroll area then runs from row 0 to just above the key row, while in normal use it starts
      // at row 1.
      handedOver = !machine.keyboard.functionKeysDefined && frames.suspends == frames.resumes + 1 &&
                   !machine.stopKey.hooked && ScrollBottom(machine.screen) == kKeyRow - 1 &&
                   machine.screen.scrollTop == 0;
    };
  }
  ~ExternalCommandsTest() override { UnhookStopKey(machine.stopKey); }

  // Taken back: keys, labels, terminal, STOP key, and rows 0..24 and the
  // cursor as they were.
  void ExpectTakenBack() {
    // Set only from the spawner's hook, so this also fails when no child was run at all.
    EXPECT_TRUE(handedOver);
    EXPECT_TRUE(machine.keyboard.functionKeysDefined && machine.keyboard.editKeysDefined);
    EXPECT_EQ(frames.suspends, frames.resumes);
    EXPECT_TRUE(machine.stopKey.hooked);
    EXPECT_EQ(machine.screen.text, before.text);
    EXPECT_EQ(machine.screen.attributes, before.attributes);
    EXPECT_EQ(machine.screen.scrollTop, 1);
    EXPECT_EQ(CursorX(machine.screen), 13);
    EXPECT_EQ(CursorY(machine.screen), 5);
    EXPECT_TRUE(machine.screen.saved.empty());
  }

  Screen before;
  bool handedOver = false;
  // Cleared for each test, so that the expected /bin/sh does not depend on the environment the
  // tests are started from.
  ScopedEnv comspec{"COMSPEC", nullptr};
};

TEST_F(ExternalCommandsTest, ReturnRunsTheChosenToolThroughTheInterpreter) {
  struct ToolCase {
    const char* name;
    std::vector<std::string_view> keys;
    int tool;
  };
  // The selection wraps over five rows, 0 to 4. In the last case it goes up from 0 to 4, down to 0
  // and down again to 1.
  const std::vector<ToolCase> cases = {
      {"first row", {"\r"}, 0},
      {"down twice", {kKeyDown, kKeyDown, "\r"}, 2},
      {"up from the first row wraps to the last", {kKeyUp, "\r"}, 4},
      {"down from the last row wraps to the first", {kKeyUp, kKeyDown, kKeyDown, "\r"}, 1},
  };
  // Each slot has its own command, so the recorded run tells which row was chosen; the quoted
  // blank shows that the command reaches the interpreter as one unsplit argument.
  for (int i = 0; i < kSlots; ++i)
    program.config.config.externalTool[i] = "tool" + std::to_string(i) + " -x 'a b'";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    spawner.runs.clear();
    // Reset for each case, or a true left by the one before would hide a child that never ran.
    handedOver = false;
    for (const std::string_view key : c.keys) Type(key);
    ExternalCommands(program);
    EXPECT_EQ(spawner.runs,
              (std::vector<Argv>{{"/bin/sh", "-c", "tool" + std::to_string(c.tool) + " -x 'a b'"}}));
    ExpectTakenBack();
  }
}

TEST_F(ExternalCommandsTest, ComspecNamesTheInterpreter) {
  ScopedEnv zsh("COMSPEC", "/usr/bin/zsh");
  program.config.config.externalTool[0] = "make test";
  Type("\r");
  ExternalCommands(program);
  EXPECT_EQ(spawner.runs, (std::vector<Argv>{{"/usr/bin/zsh", "-c", "make test"}}));
}

TEST_F(ExternalCommandsTest, TheListShowsNumberAndNineteenWholeCharacters) {
  program.config.config.externalTool[1] = "abcdefghijklmnopqrstuvwxyz";
  // The kanji would straddle the 19th byte.
  program.config.config.externalTool[2] = std::string(18, 'k') + Sjis("漢");
  Type(kKeyEsc);
  ExternalCommands(program);
  // Row 10 carries the selection bar from column 39.
  EXPECT_TRUE(frames.EverShown(37, 10, "1:", kWhite));
  EXPECT_TRUE(frames.EverShown(37, 11, "2:abcdefghijklmnopqrs", kWhite));
  // The 18 letters and a two-byte kanji make 20 bytes. A cut at 19 would leave half a character,
  // so a blank takes its place.
  EXPECT_TRUE(frames.EverShown(37, 12, "3:" + std::string(18, 'k') + " ", kWhite));
  EXPECT_TRUE(frames.EverShown(37, 14, "5:" + std::string(19, ' '), kWhite));
}

TEST_F(ExternalCommandsTest, EscRunsNothingAndLeavesTheScreen) {
  program.config.config.externalTool[0] = "tool";
  Type(kKeyDown);
  Type(kKeyEsc);
  ExternalCommands(program);
  EXPECT_TRUE(spawner.runs.empty());
  EXPECT_EQ(machine.screen.text, before.text);
  EXPECT_EQ(machine.screen.attributes, before.attributes);
  EXPECT_TRUE(machine.screen.saved.empty());
  // The list alone never gives up the terminal; that happens only when something is run.
  EXPECT_EQ(frames.suspends, 0);
}

TEST_F(ExternalCommandsTest, EditPadCreatesAnEmptyPadAndQuotesItsPath) {
  const std::string padDir = dir.Dir() + "my pad's dir/";
  std::filesystem::create_directory(padDir);
  const std::string pad = padDir + "PAD";
  bool emptyPadBeforeTheEditor = false;
  // Replaces the fixture's hook, so it has to set handedOver itself for ExpectTakenBack to pass.
  // The pad is looked at here, while the editor would be running, to prove it was created
  // beforehand.
  spawner.whileRunning = [&] {
    emptyPadBeforeTheEditor = std::filesystem::exists(pad) && std::filesystem::file_size(pad) == 0;
    handedOver = !machine.keyboard.functionKeysDefined && !machine.stopKey.hooked;
  };
  EditPad(program, "ed", padDir);
  EXPECT_TRUE(emptyPadBeforeTheEditor);
  // Inside single quotes an apostrophe cannot be escaped, so the quoting is closed, an escaped
  // apostrophe added and the quoting opened again.
  EXPECT_EQ(spawner.runs,
            (std::vector<Argv>{{"/bin/sh", "-c", "ed '" + dir.Dir() + "my pad'\\''s dir/PAD'"}}));
  EXPECT_EQ(spawner.printed, std::vector<std::string>{"EXITで復帰"});
  ExpectTakenBack();
}

TEST_F(ExternalCommandsTest, EditPadKeepsAnExistingPad) {
  const std::string pad = dir.Dir() + "PAD";
  std::ofstream(pad) << "#MAIL\r\n";
  chmod(pad.c_str(), 0200);  // not readable: still never truncated
  EditPad(program, "ed", dir.Dir());
  chmod(pad.c_str(), 0600);
  std::ifstream in(pad);
  std::string text;
  std::getline(in, text);
  // getline drops the line feed but keeps the carriage return.
  EXPECT_EQ(text, "#MAIL\r");
  EXPECT_EQ(spawner.runs.size(), 1U);
}

TEST_F(ExternalCommandsTest, EditPadWithoutAnEditorUsesEditorElseVi) {
  struct EditorCase {
    const char* editorSetting;
    const char* editorVariable;
    std::string command;
  };
  // The setting comes first, then EDITOR, then vi. A setting of blanks counts as none, and so does
  // an empty EDITOR.
  const std::vector<EditorCase> cases = {
      {"", "nano -w", "nano -w"}, {"   ", "nano -w", "nano -w"}, {"", nullptr, "vi"}, {"", "", "vi"},
      {"jove", "nano", "jove"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    ScopedEnv editor("EDITOR", c.editorVariable);
    spawner.runs.clear();
    EditPad(program, c.editorSetting, dir.Dir());
    EXPECT_EQ(spawner.runs, (std::vector<Argv>{{"/bin/sh", "-c", c.command + " '" + dir.Dir() + "PAD'"}}));
  }
}

TEST_F(ExternalCommandsTest, TheEditorGetsThePadPathAsOneArgument) {
  // A blank, both kinds of quote and a dollar sign: each would split or change the path if the
  // shell saw it unquoted.
  const std::string padDir = dir.Dir() + "a b'c\"$d/";
  std::filesystem::create_directory(padDir);
  const std::string record = dir.File("args");
  const std::string editor = dir.File("editor.sh");
  std::ofstream(editor) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " + record + "\n";
  chmod(editor.c_str(), 0700);
  ForkExecSpawner real;
  program.spawner = &real;
  EditPad(program, editor, padDir);
  std::ifstream in(record);
  std::string count;
  std::string path;
  std::getline(in, count);
  std::getline(in, path);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(path, padDir + "PAD");
}

TEST_F(ExternalCommandsTest, DosShellRunsAnInteractiveShell) {
  struct ShellCase {
    const char* shell;
    const char* comspec;
    Argv argv;
  };
  // SHELL is taken first, then COMSPEC, then /bin/sh. The shell is run without arguments, in
  // contrast to the tools, which go through -c.
  const std::vector<ShellCase> cases = {
      {"/bin/bash", nullptr, {"/bin/bash"}},
      {nullptr, nullptr, {"/bin/sh"}},
      {nullptr, "/bin/dash", {"/bin/dash"}},
  };
  for (const auto& c : cases) {
    ScopedEnv shell("SHELL", c.shell);
    ScopedEnv interpreter("COMSPEC", c.comspec);
    spawner.runs.clear();
    spawner.printed.clear();
    Type("typed ahead");
    clock.Advance(2 * kSecond);
    DosShell(program);
    EXPECT_EQ(spawner.runs, std::vector<Argv>{c.argv});
    EXPECT_EQ(spawner.printed, std::vector<std::string>{"EXITで復帰"});
    // Keys typed before the shell was started must be gone afterwards, or the terminal would take
    // them as fresh input.
    EXPECT_FALSE(KeyWaiting(machine));
    ExpectTakenBack();
  }
}

}  // namespace
}  // namespace rumo
