// Setting the unread pointers of the services a selection list chose, from
// the on-line run menu.
#pragma once

#include "config/apt_record.h"
#include "core/program.h"

namespace rumo {

// For every service slot of the pattern with a position. Until the pointer
// setting is part of the program this sets nothing.
void UnreadPointerSetting(Program& program, const AptRecord& pattern);

}  // namespace rumo
