// Reading the mail that has arrived: the patrol's MAIL step, and the
// automatic reception after the log-in.
#pragma once

#include "core/program.h"

namespace rumo {

// The mail reader (mail/read_mail.h) at a command prompt of the host.
void ReadMailStep(Program& program);

}  // namespace rumo
