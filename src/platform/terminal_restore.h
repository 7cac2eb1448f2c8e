// The one place every way out of the process passes: whoever owns the
// terminal registers how to give it back, and exits call RestoreTerminal.
#pragma once

namespace rumo {

using TerminalRestorer = void (*)();

// Registers the owner's restorer (nullptr when the owner has let go).
void SetTerminalRestorer(TerminalRestorer restorer);

// Gives the terminal back at most once per registration; safe to call from
// any exit path, including a signal handler's.
void RestoreTerminal();

}  // namespace rumo
