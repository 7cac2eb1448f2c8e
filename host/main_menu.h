// The host's top menu, where every caller arrives after the log-in; its
// service entries lead to the corners' lists and code prompts.
#pragma once

#include <memory>

#include "host/place.h"

namespace rumo::host {

[[nodiscard]] std::unique_ptr<Place> MakeMainMenu(const Session& session);

}  // namespace rumo::host
