// The host that the session and server tests talk to: one user of every
// kind and a few notices.
#pragma once

#include "host/host_data.h"

namespace rumo::host::testing {

[[nodiscard]] HostData TestHostData();

}  // namespace rumo::host::testing
