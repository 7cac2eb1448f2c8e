// Handing the console to another program and taking it again: the key
// definitions (and with them the user's terminal) and the scroll region.
#pragma once

#include <string_view>

#include "core/program.h"
#include "platform/machine/machine.h"

namespace rumo {

// The key definitions given back (the terminal in the user's mode, nothing
// drawn or read), the whole screen scrolling, cleared.
void HandConsoleOver(Machine& machine);
// The scroll region below the status row, the function keys (which takes
// the terminal again and clears the screen) and the edit keys defined.
void TakeConsoleBack(Machine& machine);

// Another program on the user's terminal: the console handed over, with
// hint (in the terminal's character set) on it when not empty, the
// interpreter run with commandLine, then the screen, the cursor and an empty
// type-ahead as before. Gives the interpreter's exit status (RunInterpreter).
int RunHandedOver(Program& program, std::string_view commandLine, std::string_view hint);

// An interactive program (the shell, the editor) from the terminal, handed
// over with "EXITで復帰" on the terminal.
void RunInteractive(Program& program, std::string_view commandLine);

}  // namespace rumo
