// AptRecord: one run pattern of RUMO.APT (121 bytes; records 0..19 are
// patterns 1..20): for each slot the step at which the run visits it.
#pragma once

#include <array>
#include <cstdint>

#include "config/record_codec.h"
#include "platform/utilities/short_string.h"

namespace rumo {

inline constexpr int kRunPatterns = 20;
inline constexpr int kPatternSlots = 100;
// Slot 1 the PAD script, 2 mail, 3 billing, 4..100 service records 0..96.
inline constexpr int kPadSlot = 1;
inline constexpr int kMailSlot = 2;
inline constexpr int kBillSlot = 3;
inline constexpr int kFirstServiceSlot = 4;

struct AptRecord {
  static constexpr std::size_t kSize = 121;

  ShortString<20> name;
  std::array<std::uint8_t, kPatternSlots> position{};  // slot s at [s - 1]; 0 = not in the run
};

template <typename Codec, typename Record>
requires std::same_as<std::remove_const_t<Record>, AptRecord>
constexpr void MapFields(Codec& c, Record& r) {
  c.Field(0, r.name);
  c.Field(21, r.position);
}
static_assert(CheckedRecordSize<AptRecord>() == AptRecord::kSize);

AptRecord DefaultAptRecord();

// The highest step of the pattern; 0 for a pattern that runs nothing.
[[nodiscard]] int LastStep(const AptRecord& pattern);

// Whether the slot (1..100) has a step.
[[nodiscard]] bool InRun(const AptRecord& pattern, int slot);

}  // namespace rumo
