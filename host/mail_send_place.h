// Sending mail ("J SEND"): addresses at "宛先コードまたはコマンド=" and
// "追加宛先コードまたはコマンド=", then an empty line for a text mail (title,
// body up to "..", "G") or "UP" for a binary mail whose file comes by Quick
// VAN; the mail goes into every accepted recipient's box, unread.
#pragma once

#include <memory>

#include "host/place.h"

namespace rumo::host {

[[nodiscard]] std::unique_ptr<Place> MakeMailSending();

}  // namespace rumo::host
