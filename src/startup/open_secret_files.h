// The start-up warning, as ssh gives one, about the record files that hold
// passwords (RUMO.CFG scrambled, RUMO.SEV in clear) when others than their
// owner may read them.
#pragma once

#include <string>
#include <vector>

#include "config/config_state.h"
#include "platform/machine/machine.h"

namespace rumo {

// RUMO.CFG and RUMO.SEV, those of them whose mode gives the group or others
// any access.
[[nodiscard]] std::vector<std::string> OpenSecretFiles(const ConfigFileNames& files);

// Each such file named in the terminal's text with the chmod that closes
// it, and a bell. Nothing waits for a key: a reserved start goes on.
void WarnOfOpenSecretFiles(Machine& machine, const ConfigFileNames& files);

}  // namespace rumo
