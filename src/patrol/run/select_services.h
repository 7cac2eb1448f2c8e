// The service selection list: a fresh run pattern built from the steps and
// the services the user numbers, in the order numbered.
#pragma once

#include "config/apt_record.h"
#include "core/program.h"

namespace rumo {

// 100 rows in five pages of 20: "PAD", "MAIL", "BILL" (read "-----" and not
// choosable without allowSteps), then the code of every service record 0 to
// 96 whose code is not empty. Space numbers a row 1, 2, 3 ... or takes its
// number away, the numbers above it closing up; a row that cannot be chosen
// rings the bell. Return with a row numbered confirms (true); ESC does not.
// Either way the pattern's positions are the rows' numbers afterwards (0
// where none); its name is left as it was.
bool SelectServices(Program& program, AptRecord& pattern, bool allowSteps);

}  // namespace rumo
