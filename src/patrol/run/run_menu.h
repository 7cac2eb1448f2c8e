// The run menu of F7 with the line down: the free-space check of the LOG
// directory, the choice of the run, the dial and log-in, and the run.
#pragma once

#include "core/program.h"

namespace rumo {

// "アクセスのみ" dials the chosen access point, logs in and returns at the
// host's main menu with the line up. "指定パターン実行" runs the services the
// user numbers in the selection list, "巡回パターン実行" a stored pattern;
// both ask whether to stay on line afterwards, and ESC in any chooser
// abandons the run before the dial. A LOG file system with less than
// minFreeKb free starts nothing.
void RunMenu(Program& program);

}  // namespace rumo
