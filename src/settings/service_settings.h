// The service settings: per service, the reading interval and reading
// action of every room, board and library the patrol reads.
#pragma once

namespace rumo {

struct Program;

// Runs the service list until ESC; a service's record is written back whole
// when its editor is left. Does not open without RUMO.SEV.
void ServiceSettings(Program& program);

}  // namespace rumo
