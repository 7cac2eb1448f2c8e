// The host that the session and server tests talk to: one user of every
// kind and a few notices; and a world of services to walk through.
#pragma once

#include "host/host_data.h"

namespace rumo::host::testing {

[[nodiscard]] HostData TestHostData();
// User USER0002 (password pw2) and a service of every kind, read from a data
// file text so that the reader is part of what the tests walk through.
[[nodiscard]] HostData TestWorld();

}  // namespace rumo::host::testing
