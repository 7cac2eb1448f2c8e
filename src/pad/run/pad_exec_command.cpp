/*
 * Runs a command line from the PAD file in a command interpreter and then sets the terminal up
 * again. The guards are nested so that the line is held for the whole time, the screen is saved
 * inside that, and the STOP key is handed back only around the spawned command.
 */
#include "pad/run/pad_exec_command.h"

#include <cstdlib>

#include "core/held_log_lines.h"
#include "core/rts_hold.h"
#include "core/spawner.h"
#include "core/stop_key_handed_back.h"
#include "platform/machine/keyboard.h"
#include "platform/screen/console.h"
#include "platform/screen/screen_draw.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

constexpr std::string_view kExec = "#EXEC=";
constexpr std::string_view kDefaultInterpreter = "/bin/sh";

}  // namespace

std::vector<std::string> PadExecArgv(const char* comspec, std::string_view command) {
  const bool set = comspec != nullptr && comspec[0] != '\0';
  // The command stays one argument, so splitting and quoting are left to the interpreter.
  return {set ? std::string(comspec) : std::string(kDefaultInterpreter), "-c", std::string(command)};
}

void ExecCommand(PadRun& run, std::string_view line) {
  Program& program = run.program;
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  // The command may read the logs: it finds what they still held in them.
  WriteDeferredLines(program);
  const RtsHold held(machine.line);
  FlushKeys(machine);
  const int x = CursorX(screen);
  const int y = CursorY(screen);
  {
    const SavedScreenGuard saved(screen);
    RestoreKeyDefinitions(machine);
    ClearScreen(machine.console);
    // Without a spawner nothing is run, but screen and keys go through the same steps.
    if (program.spawner != nullptr) {
      const StopKeyHandedBack handedBack(machine.stopKey);
      // The line must be at least as long as "#EXEC=", since substr throws when it starts past the
      // end.
      program.spawner->Run(PadExecArgv(std::getenv("COMSPEC"), line.substr(kExec.size())));
    }
    DefineFunctionKeys(machine);
    DefineEditKeys(machine);
  }
  SetCursor(screen, x, y);
}

}  // namespace rumo
