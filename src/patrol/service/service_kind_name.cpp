/*
 * Maps a kind byte to a fixed name by table index, after a bounds check.
 */
#include "patrol/service/service_kind_name.h"

#include <array>

namespace rumo {

std::string_view ServiceKindName(std::uint8_t kind) {
  constexpr std::array<std::string_view, 6> kNames = {"SIG", "VAP", "CIRCLE", "CLUB", "BBS", "CUG"};
  return kind < kNames.size() ? kNames[kind] : std::string_view();
}

}  // namespace rumo
