// The OSL search reader and the SIG library reader: the new entries of the
// due OSL and library entries into the service logs.
#pragma once

#include "core/program.h"
#include "patrol/current_service.h"

namespace rumo {

void ReadOsl(Program& program, CurrentService& current);
void ReadSigLibrary(Program& program, CurrentService& current);

}  // namespace rumo
