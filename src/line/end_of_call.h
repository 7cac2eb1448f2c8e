// The end of every call, by log-out or by a lost carrier: the TELFEE.TEL
// line with the call's fee, the access point's last access in RUMO.HOS, the
// global log's last lines, and the message that the line is down.
#pragma once

#include "core/program.h"

namespace rumo {

void EndOfCall(Program& program);

// For the terminal loop: the line-loss handling. When the modem reports no
// carrier while the call is up, EndOfCall; true when it ran.
bool CheckLineLoss(Program& program);

}  // namespace rumo
