// The host's top menu, where every caller arrives after the log-in. Later
// services plug in here: an entry's choose pushes the service's place.
#pragma once

#include <memory>

#include "host/place.h"

namespace rumo::host {

[[nodiscard]] std::unique_ptr<Place> MakeMainMenu(const Session& session);

}  // namespace rumo::host
