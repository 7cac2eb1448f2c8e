// Choosing a stored run pattern from the names of the twenty RUMO.APT
// records, ten a page.
#pragma once

#include "core/program.h"

namespace rumo {

// The pattern's number, 1..20: → shows patterns 11 to 20, ← 1 to 10, the
// highlight staying on its row; 0 for ESC.
int ChoosePattern(Program& program);

}  // namespace rumo
