// The service registration screen: the hundred places of RUMO.SEV and
// RUMO.FRM, each given a code and kind, emptied, or exchanged with another.
#pragma once

namespace rumo {

struct Program;

// Runs until ESC; every change is on disk when its key has been answered.
// Does not open when RUMO.SEV or RUMO.FRM cannot be opened.
void ServiceRegistration(Program& program);

}  // namespace rumo
