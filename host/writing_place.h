// Writing a message into a room or a board: the title, the body up to "..",
// then "G" stores it under the number the host gives (or "A" drops it), and
// the caller is back at the place the writing started from.
#pragma once

#include <memory>

#include "host/place.h"
#include "host/service_data.h"

namespace rumo::host {

// room must outlive the place.
[[nodiscard]] std::unique_ptr<Place> MakeWriting(const Room& room);

}  // namespace rumo::host
