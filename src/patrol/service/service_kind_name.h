// The name of a service kind as the record headers of its logs show it.
#pragma once

#include <cstdint>
#include <string_view>

namespace rumo {

// "SIG", "VAP", "CIRCLE", "CLUB", "BBS" or "CUG" for the kind bytes 0..5;
// empty for an unknown kind.
[[nodiscard]] std::string_view ServiceKindName(std::uint8_t kind);

}  // namespace rumo
