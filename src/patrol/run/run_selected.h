// A run over the line that is up, of the services the user numbers in the
// selection list.
#pragma once

#include "core/program.h"

namespace rumo {

// withReading: the selection list with the steps, whether to stay on line
// (asked whatever the list's end; ESC there means log out), the PAD check,
// the patrol and its digest. Otherwise the list without the steps and the unread
// pointer setting over the services chosen. F9's idle label at the end.
void RunSelected(Program& program, bool withReading);

}  // namespace rumo
