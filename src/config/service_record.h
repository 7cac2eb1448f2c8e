// ServiceRecord: one entry of the service table RUMO.SEV (1791 bytes,
// records 0..99): the service's code, kind, and per-room reading settings.
#pragma once

#include <cstdint>

#include "config/dos_date_time.h"
#include "config/record_codec.h"
#include "config/room_array.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// Also the record count of RUMO.FRM, so changing it alters the expected size of both files.
inline constexpr int kServiceRecords = 100;

// The numbers are stored in the file's kind byte; renumbering would change what existing records
// mean.
enum ServiceKind : std::uint8_t { kSig = 0, kVap = 1, kCircle = 2, kClub = 3, kBbs = 4, kCug = 5 };

struct ServiceRecord {
  static constexpr std::size_t kSize = 1791;

  ShortString<20> code;  // upper case
  DosDateTime lastVisit;
  // A plain byte rather than the enum: reading does not check that it is one of the ServiceKind
  // values.
  std::uint8_t kind = 0;
  std::uint8_t spare26 = 0;
  // Each of these arrays has 15 x 14 = 210 one-byte cells. Cell [2][3] is index 2 x 14 + 2 = 30,
  // so in forumInterval it lies at record byte 27 + 30 = 57.
  RoomArray<std::uint8_t> forumInterval{};
  RoomArray<std::uint8_t> conferenceInterval{};
  RoomArray<std::uint8_t> oslInterval{};
  RoomArray<std::uint8_t> libraryInterval{};  // a club's library uses [0][1]
  RoomArray<std::uint8_t> forumAction{};
  RoomArray<std::uint8_t> conferenceAction{};
  RoomArray<std::uint8_t> oslAction{};
  RoomArray<std::uint8_t> libraryAction{};
  std::uint8_t boardInterval = 0;
  std::uint8_t boardAction = 0;
  ShortString<40> servicePassword;
  ShortString<40> reserved;
};

// Fields are copied byte by byte at these offsets, so odd positions such as 21 need no alignment
// and padding in the struct never reaches the file.
template <typename Codec, typename Record>
requires std::same_as<std::remove_const_t<Record>, ServiceRecord>
constexpr void MapFields(Codec& c, Record& r) {
  c.Field(0, r.code);
  c.Field(21, r.lastVisit);
  c.Field(25, r.kind);
  c.Field(26, r.spare26);
  c.Field(27, r.forumInterval);
  c.Field(237, r.conferenceInterval);
  c.Field(447, r.oslInterval);
  c.Field(657, r.libraryInterval);
  c.Field(867, r.forumAction);
  c.Field(1077, r.conferenceAction);
  c.Field(1287, r.oslAction);
  c.Field(1497, r.libraryAction);
  c.Field(1707, r.boardInterval);
  c.Field(1708, r.boardAction);
  c.Field(1709, r.servicePassword);
  // Its 41 bytes end the record: 1750 + 41 = 1791.
  c.Field(1750, r.reserved);
}
static_assert(CheckedRecordSize<ServiceRecord>() == ServiceRecord::kSize);

ServiceRecord DefaultServiceRecord();

}  // namespace rumo
