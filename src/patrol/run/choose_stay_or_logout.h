// Whether the line stays up when the patrol ends.
#pragma once

#include "platform/machine/machine.h"

namespace rumo {

inline constexpr int kStayOnLine = 1;  // "通信 継続"
inline constexpr int kLogOut = 2;      // "回線 切断"

// kStayOnLine or kLogOut; 0 for ESC.
int ChooseStayOrLogout(Machine& machine);

}  // namespace rumo
