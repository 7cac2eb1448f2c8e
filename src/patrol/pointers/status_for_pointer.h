// Reading a room's status line for the unread pointer setting: the newest
// message number the pointer is set from.
#pragma once

#include "core/program.h"

namespace rumo {

// After a selection ("SC" ...): waits for the command prompt and reads the
// status line into firstNumber and lastNumber. A bookmarked room's mark is
// cleared with "RV". True only when a status line came and no error line
// followed it; a stop, a lost line or a silent host give false, the stop left
// raised.
[[nodiscard]] bool StatusForPointer(Program& program);

}  // namespace rumo
