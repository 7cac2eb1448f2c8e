// A service's main menu by its kind: the sub-services of a SIG, VAP or CUG
// (a CUG's forum list itself for the MF variant), the board menus of a BBS,
// a circle and a club. Its title line ends with "(" + the code + ")".
#pragma once

#include <memory>
#include <string>

#include "host/place.h"
#include "host/service_data.h"

namespace rumo::host {

// service must outlive the place (it lives in the session's data).
[[nodiscard]] std::unique_ptr<Place> MakeServiceMenu(const Service& service);
[[nodiscard]] std::string ServiceTitleLine(const Service& service);

}  // namespace rumo::host
