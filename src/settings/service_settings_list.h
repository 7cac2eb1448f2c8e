// The list of the hundred services that the service and pointer settings
// start from: ten a page, ten pages.
#pragma once

#include <cstddef>

#include "platform/utilities/function_ref.h"

namespace rumo {

struct Program;

// Runs the list until ESC; Return on a registered service calls open with
// its record number. False when RUMO.SEV
// cannot be opened: nothing was shown.
bool RunServiceSettingsList(Program& program, FunctionRef<void(std::size_t record)> open);

}  // namespace rumo
