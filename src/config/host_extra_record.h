// HostExtraRecord: what an access point has beyond its RUMO.HOS record, in
// the side file RUMO.HOX (10 records of 16 bytes; record n - 1 belongs to
// access point n): the fee cap and the calls a patrol cut by a lost line may
// make to go on, with a version and room for later settings.
#pragma once

#include <array>
#include <cstdint>

#include "config/record_codec.h"

namespace rumo {

struct HostExtraRecord {
  static constexpr std::size_t kSize = 16;
  // The layout this program writes; a record of 0 was never written and
  // reads as the defaults.
  static constexpr std::uint8_t kVersion = 1;

  std::uint8_t version = kVersion;
  std::uint8_t resumeCalls = 0;  // new calls after a lost line in a patrol; 0 = none
  std::uint16_t feeCap = 0;      // yen a patrol's call may cost; 0 = no cap
  // Kept as read, so that what a later version stores there survives a write.
  std::array<std::uint8_t, 12> spare{};
};

template <typename Codec, typename Record>
requires std::same_as<std::remove_const_t<Record>, HostExtraRecord>
constexpr void MapFields(Codec& c, Record& r) {
  c.Field(0, r.version);
  c.Field(1, r.resumeCalls);
  c.Field(2, r.feeCap);
  c.Field(4, r.spare);
}
static_assert(CheckedRecordSize<HostExtraRecord>() == HostExtraRecord::kSize);

}  // namespace rumo
