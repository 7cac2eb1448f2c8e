// CallJournalRecord: RUMO.CAL, the call in progress as its TELFEE.TEL line
// needs it (34 bytes): kept from the carrier to the end of the call, so that
// a call whose process ended without writing its line (SIGKILL, a power
// loss) still gets one at the next start.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "config/record_codec.h"
#include "platform/utilities/short_string.h"

namespace rumo {

inline constexpr std::string_view kCallJournalTag = "RUMO.CAL";

struct CallJournalRecord {
  static constexpr std::size_t kSize = 34;

  ShortString<8> tag;            // kCallJournalTag
  std::uint8_t accessPoint = 1;  // 1..10
  std::uint16_t startYear = 0;   // when the carrier came up
  std::uint8_t startMonth = 1;
  std::uint8_t startDay = 1;
  std::uint8_t startHour = 0;
  std::uint8_t startMinute = 0;
  std::uint8_t startSecond = 0;
  std::uint16_t hours = 0;  // the call clock when the journal was written
  std::uint8_t minutes = 0;
  std::uint8_t seconds = 0;
  std::uint16_t feePer3Min = 0;
  ShortString<10> speed;  // the carrier speed as the line shows it; empty: none shown
};

template <typename Codec, typename Record>
requires std::same_as<std::remove_const_t<Record>, CallJournalRecord>
constexpr void MapFields(Codec& c, Record& r) {
  c.Field(0, r.tag);
  c.Field(9, r.accessPoint);
  c.Field(10, r.startYear);
  c.Field(12, r.startMonth);
  c.Field(13, r.startDay);
  c.Field(14, r.startHour);
  c.Field(15, r.startMinute);
  c.Field(16, r.startSecond);
  c.Field(17, r.hours);
  c.Field(19, r.minutes);
  c.Field(20, r.seconds);
  c.Field(21, r.feePer3Min);
  c.Field(23, r.speed);
}
static_assert(CheckedRecordSize<CallJournalRecord>() == CallJournalRecord::kSize);

// The record a file holds, when it is one: the size, the tag, the access
// point, a date and times that exist, a speed of digits. A damaged or
// foreign file gives nothing.
[[nodiscard]] std::optional<CallJournalRecord> DecodeCallJournal(std::span<const std::uint8_t> bytes);

}  // namespace rumo
