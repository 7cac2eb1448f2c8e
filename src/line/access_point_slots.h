// The user and modem slots an access point names, safe to index with: a
// slot outside 0..4 (a damaged RUMO.HOS) is taken as slot 0.
#pragma once

#include <cstddef>

#include "config/config_record.h"
#include "config/host_record.h"

namespace rumo {

[[nodiscard]] constexpr std::size_t SlotIndex(std::uint8_t slot) { return slot < kSlots ? slot : 0; }
[[nodiscard]] constexpr std::size_t UserSlot(const HostRecord& ap) { return SlotIndex(ap.userSlot); }
[[nodiscard]] constexpr std::size_t ModemSlot(const HostRecord& ap) { return SlotIndex(ap.modemSlot); }

}  // namespace rumo
