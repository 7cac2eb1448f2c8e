// The PAD interpreter: a PAD file's lines sent to the host as they stand,
// sent with a wait for the next prompt, or carried out as "#" commands.
#pragma once

#include <string_view>

#include "core/program.h"
#include "pad/script/pad_journal.h"
#include "pad/script/pad_line_reader.h"

namespace rumo {

// Runs the lines to the end of the file, to a "#LOGOUT" (then the program
// logs out) or to a stop, which ends the run where it is: a line beginning
// with "*" is sent with SendAndWaitPrompt, a line beginning with none of
// "#", "*" and "/" (an empty one included) with SendCommand, and a "#"
// command of the table is carried out. An empty file sends one lone CR.
// Both status fields are cleared at the end, except when a circle or club
// ended the run at once. True when the run reached the file's end or its
// "#LOGOUT": false when a stop, a lost line or a refusing circle or club
// left lines of it undone.
// With a journal, the lines it has taken are read past (the PAD log and
// "#FASTTEXT" set up again, nothing sent; the status row and the logs say
// where the run goes on, and a red box names a block whose store was not
// answered), and each line or command done, and each store, is recorded in
// it as it happens.
bool InterpretPad(Program& program, PadLineReader& lines, PadJournal* journal = nullptr);

// padFile empty: the patrol's PAD step, "START.PAD" of the UP directory
// when it exists, then "PAD" there, each after what an earlier run cut
// short had the host take (their journals); START.PAD's journal goes when
// it has run to its end, PAD's stays for the disposal that follows.
// Otherwise padFile alone, from its first line. A PAD file that cannot be
// opened is shown in a red box. A PAD log still open is closed first, and
// one the files leave open is closed at the end. PAD is not run once the
// stop is raised. A file holding a line no PAD line may be (PadLineFault) is
// not run at all: a red box names the line. True when PAD (or padFile) was
// opened and run to its end.
bool RunPad(Program& program, std::string_view padFile);

}  // namespace rumo
