// The log viewer (F4): the list of the patrol's logs and registered
// services, each opened with the configured tools.
#pragma once

#include "core/program.h"
#include "viewer/log_tool_runner.h"

namespace rumo {

// The whole screen until ESC; the screen and the cursor as before afterwards.
// NEWS, MAIL and BILL open with the LOG tool when they exist in the LOG
// directory, the global log chosen with the GLOG tool, a service shows its
// view (log_viewer_service.h). It writes nothing.
void LogViewer(Program& program, LogToolRunner runTool);

}  // namespace rumo
