// Reading one's mail ("J READ"): the arrival list a page at a time, then
// "RB<range>" shows mails oldest first and marks them read, "DL<n>" sends a
// binary mail's file by Quick VAN, "D<n>" deletes a mail after a "Y".
#pragma once

#include <memory>

#include "host/place.h"

namespace rumo::host {

[[nodiscard]] std::unique_ptr<Place> MakeMailReading();

// Back to a fresh main menu, whose mail line then says what the box holds.
void ReturnToMainMenu(Session& session);

}  // namespace rumo::host
