// The command interpreter: the argv a DOS command line becomes on the host,
// shell quoting for the paths the program puts on one, and the run with the
// STOP key given back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/program.h"

namespace rumo {

// The interpreter is comspec when set, else /bin/sh. "/c X" (any case, blanks
// before it) becomes {interpreter, "-c", X}; an empty or blank command line
// an interactive shell, shell when set, else the interpreter; any other text
// is run as a command. Null or empty values count as unset.
[[nodiscard]] std::vector<std::string> InterpreterArgv(const char* comspec, const char* shell,
                                                       std::string_view commandLine);

// text as one word of a shell command line, whatever bytes it holds.
[[nodiscard]] std::string QuoteForShell(std::string_view text);

// Runs the interpreter of $COMSPEC and $SHELL with commandLine and waits for
// it; the STOP key is unhooked meanwhile and hooked again if it was. Gives
// the interpreter's exit status as the spawner does (kNotStarted without
// one).
int RunInterpreter(Program& program, std::string_view commandLine);

}  // namespace rumo
