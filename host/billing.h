// "J RYOKIN": the billing service, whose second entry shows the caller's
// charges as a table between its column header and its closing line.
#pragma once

#include <memory>

#include "host/place.h"

namespace rumo::host {

[[nodiscard]] std::unique_ptr<Place> MakeBillingMenu();

}  // namespace rumo::host
