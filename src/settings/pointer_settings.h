// The FRM settings: the unread pointer of every room, board and library of
// a service, shown and typed directly.
#pragma once

namespace rumo {

struct Program;

// Runs the service list until ESC; a service's ForumRecord is written back
// whole when it is left (its ServiceRecord never is). Does not open without
// RUMO.SEV or RUMO.FRM.
void PointerSettings(Program& program);

}  // namespace rumo
