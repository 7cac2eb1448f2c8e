/*
 * Lends the terminal to another program and restores the screen afterwards. RunHandedOver brackets
 * the interpreter with HandConsoleOver and TakeConsoleBack, and RunInteractive adds the hint on
 * how to return.
 */
#include "programs/console_handover.h"

#include <string>

#include "core/spawner.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/terminal_charset.h"
#include "programs/run_interpreter.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {

void HandConsoleOver(Machine& machine) {
  RestoreKeyDefinitions(machine);
  SetScrollRegion(machine.screen, 1, ScrollBottom(machine.screen) + 1);
  ClearScreen(machine.console);
}

void TakeConsoleBack(Machine& machine) {
  // The region starts at row 2 here, against row 1 in the hand-over, which keeps the status row
  // from scrolling.
  SetScrollRegion(machine.screen, 2, ScrollBottom(machine.screen) + 1);
  DefineFunctionKeys(machine);
  DefineEditKeys(machine);
}

int RunHandedOver(Program& program, std::string_view commandLine, std::string_view hint) {
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  FlushKeys(machine);
  const int x = CursorX(screen);
  const int y = CursorY(screen);
  int status = kNotStarted;
  {
    // The inner block ends the guard after TakeConsoleBack, which clears the screen, and before
    // the cursor is set back to x and y.
    const SavedScreenGuard saved(screen);
    HandConsoleOver(machine);
    if (program.spawner != nullptr && !hint.empty()) program.spawner->Print(hint);
    status = RunInterpreter(program, commandLine);
    TakeConsoleBack(machine);
  }
  FlushKeys(machine);
  SetCursor(screen, x, y);
  return status;
}

void RunInteractive(Program& program, std::string_view commandLine) {
  // The terminal is the user's by then: its own character set, not the
  // screen model's Shift-JIS.
  static const std::string hint = Sjis("EXITで復帰");
  RunHandedOver(program, commandLine, TerminalText(hint, program.machine.display->Charset()));
}

}  // namespace rumo
