// F1: the forced hang-up, asked first.
#pragma once

#include "core/program.h"

namespace rumo {

// " 強制切断を行ないますか(Yes/No) "; "Y" or Return hangs up (HangUpCall: the
// call, if one is up, ends), "N", Space or ESC leaves the line as it is.
void ForcedHangUp(Program& program);

}  // namespace rumo
