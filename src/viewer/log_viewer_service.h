// The log viewer's view of one service: its rooms, boards and libraries
// with their unread pointers, page by page, and the log of the chosen one
// opened with the viewer's tools.
#pragma once

#include "core/program.h"
#include "viewer/log_tool_runner.h"

namespace rumo {

// The view of service record recordNumber until ESC. A circle, club or BBS
// shows its board (and a club its library); a SIG, VAP or CUG five pages,
// forum, conference rooms, OSL, library and OLT plaza, with the levels of a
// page entered by Return and left by ESC or BS. Return on a room opens its
// log when the file exists, the title list with SHIFT held (Shift+Tab, then
// Return), with the OSL tool on the OSL page and the LOG tool elsewhere. The
// view's title stays on the top line; the caller blanks it.
void ViewServiceLogs(Program& program, int recordNumber, LogToolRunner runTool);

}  // namespace rumo
