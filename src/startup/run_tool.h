// The log viewer's tools: a configured command run on a log through the
// command interpreter, or, where this machine lacks the tool (the DOS
// viewers the settings name by default), the user's pager on a copy in the
// terminal's character set.
#pragma once

#include <string>
#include <string_view>

#include "core/program.h"

namespace rumo {

// The command's first word names a program that can run here: an
// executable file at that path when it holds a "/", else one found on
// searchPath (":"-separated, an empty entry the current directory).
[[nodiscard]] bool ToolFound(std::string_view toolCommand, std::string_view searchPath);

// The console handed over, then " /C " + toolCommand + " " + the quoted path
// through the interpreter; without the tool, $PAGER (else less) on the
// log's copy in the terminal's character set. The console is taken back afterwards; the tool's exit
// status is not looked at.
void RunTool(Program& program, std::string_view toolCommand, const std::string& path);

}  // namespace rumo
