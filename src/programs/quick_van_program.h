// The external Quick VAN program QV.EXE: its command lines for sending and
// receiving, run through the command interpreter on the user's terminal,
// and what its run says of the transfer.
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
// before. True when it ran and ended with exit status 0. When QV.EXE is not
// found on PATH, or file is not there, a red box says so before anything
// runs and the host's transfer is cancelled.
bool RunQvSend(Program& program, std::string_view file, std::string_view options);
// A file chosen from dir (capitals for the selector's small-letter switch),
// then RunQvSend; nothing runs when none was chosen.
void ChooseAndRunQvSend(Program& program, const DirectorySource& directories, const std::string& dir,
                        std::string_view options, bool capitals);
// QV.EXE receives: "/C QV.EXE " + options (QV.EXE takes its directory from
// the options). True when it ended with exit status 0 and a file in the
// DOWN directory was written meanwhile. Not found, as for RunQvSend.
bool RunQvReceive(Program& program, std::string_view options);

}  // namespace rumo
