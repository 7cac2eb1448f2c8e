// Waiting for the host's command prompt while looking at each line the host
// completes on the way: the dialogues of entering a service and of capturing
// its menus.
#pragma once

#include <optional>
#include <string_view>

#include "dialogue/host_wait.h"

namespace rumo {

// A completed line (with its CR LF): nothing to go on, an end to stop.
using LineTest = FunctionRef<std::optional<WaitEnd>(std::string_view)>;

// Until the command prompt stands in currentLine (kMatched), a line test
// ends the wait, or a stop, a lost line or the host's silence does. Pages
// are answered with an empty line. eachByte, when given, looks at
// currentLine after every byte (a prompt to answer).
WaitEnd WaitPromptLines(Program& program, LineTest eachLine, WaitTest eachByte = {});

}  // namespace rumo
