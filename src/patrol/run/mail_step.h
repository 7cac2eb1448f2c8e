// Reading the mail that has arrived: the patrol's MAIL step, and the
// automatic reception after the log-in.
#pragma once

#include "core/program.h"

namespace rumo {

// The mail reader (mail/read_mail.h) at a command prompt of the host.
void ReadMailStep(Program& program);

// Right after the log-in, with automatic mail reception on: the mail reader
// when the host announced mail or a reading cut short left mail of the box
// in the mail journal (the host no longer announces mail it has shown).
void ReceiveMailAtLogin(Program& program);

}  // namespace rumo
