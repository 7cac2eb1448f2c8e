// The end of every call, by log-out or by a lost carrier: the TELFEE.TEL
// line with the call's fee, the access point's last access in RUMO.HOS, the
// global log's last lines (and how the program hung up, when it did), and
// the message that the line is down.
#pragma once

#include "core/program.h"

namespace rumo {

// Also notes how the call ended (CallState::lastEnd).
void EndOfCall(Program& program);

// For the terminal loop: the line-loss handling. When the call is up but the
// line is gone (CarrierLost: CD off, "NO CARRIER", the program's own
// hang-up), EndOfCall; true when it ran.
bool CheckLineLoss(Program& program);

}  // namespace rumo
