// The external Quick VAN program QV.EXE: its command lines for sending and
// receiving, run through the command interpreter on the user's terminal.
#pragma once

#include <string>
#include <string_view>

#include "core/program.h"
#include "widgets/directory_source.h"

namespace rumo {

// The command interpreter's line for sending file: "/C QV.EXE " + options +
// " " + the file quoted for the shell. options are the user's own and stay
// as they are.
[[nodiscard]] std::string QvSendCommandLine(std::string_view options, std::string_view file);

// QV.EXE sends file; the screen, the cursor and an empty type-ahead as
// before. Its exit status is not looked at.
void RunQvSend(Program& program, std::string_view file, std::string_view options);
// A file chosen from dir (capitals for the selector's small-letter switch),
// then RunQvSend; nothing runs when none was chosen.
void ChooseAndRunQvSend(Program& program, const DirectorySource& directories, const std::string& dir,
                        std::string_view options, bool capitals);
// QV.EXE receives: "/C QV.EXE " + options; QV.EXE takes its directory from
// the options.
void RunQvReceive(Program& program, std::string_view options);

}  // namespace rumo
