// The six service kinds, in the order of the kind bytes: how the visit enters
// the service, whether a missing structure file is captured from its
// main menu, and its readers in the order they run.
#pragma once

#include <array>
#include <cstdint>

#include "patrol/service/service_reader.h"

namespace rumo {

enum class ServiceEntry : std::uint8_t {
  kByCode,  // "J " + code
  kCircle,  // "J CIRCLE", "2", code
  kClub,    // "J CLUB", "4", code
};

struct ServiceKindEntry {
  ServiceEntry entry;
  bool capturesMainMenu;                 // a SIG or VAP gets its structure file on its first visit
  std::array<ServiceReader, 4> readers;  // null behind the last
};

// The kind's entry; null for a kind byte outside 0..5.
[[nodiscard]] const ServiceKindEntry* ServiceKindOf(std::uint8_t kind);

}  // namespace rumo
