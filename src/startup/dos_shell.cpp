#include "startup/dos_shell.h"

#include "programs/console_handover.h"

namespace rumo {

void DosShell(Program& program) { RunInteractive(program, ""); }

}  // namespace rumo
