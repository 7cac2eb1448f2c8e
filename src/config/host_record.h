// HostRecord: one access point of RUMO.HOS (70 bytes; records 0..9 are
// access points 1..10).
#pragma once

#include <cstdint>

#include "config/record_codec.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// Sizes both the table in memory and the file, 10 x 70 = 700 bytes; a file made with another count
// fails the start-up size check.
inline constexpr int kAccessPoints = 10;

struct HostRecord {
  static constexpr std::size_t kSize = 70;

  ShortString<20> apName;
  std::uint8_t userSlot = 0;
  std::uint8_t modemSlot = 0;
  // Holds byte 23 so that phone can start at 24 without a gap.
  std::uint8_t spare23 = 0;
  ShortString<15> phone;
  ShortString<19> lastAccess;  // "yyyy/mm/dd hh:mm:ss"
  std::uint16_t redialCount = 0;
  std::uint16_t redialInterval = 0;
  std::uint32_t callCount = 0;
  std::uint16_t feePer3Min = 0;
};

// These offsets are the file format. A ShortString<20> takes 21 bytes, its capacity plus one,
// hence userSlot at 21.
template <typename Codec, typename Record>
requires std::same_as<std::remove_const_t<Record>, HostRecord>
constexpr void MapFields(Codec& c, Record& r) {
  c.Field(0, r.apName);
  c.Field(21, r.userSlot);
  c.Field(22, r.modemSlot);
  c.Field(23, r.spare23);
  c.Field(24, r.phone);
  c.Field(40, r.lastAccess);
  c.Field(60, r.redialCount);
  c.Field(62, r.redialInterval);
  c.Field(64, r.callCount);
  c.Field(68, r.feePer3Min);
}
// A gap or overlap makes the checked size 0, which stops the build.
static_assert(CheckedRecordSize<HostRecord>() == HostRecord::kSize);

HostRecord DefaultHostRecord();

}  // namespace rumo
