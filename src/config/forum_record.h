// ForumRecord: the unread state of one service in RUMO.FRM (5046 bytes;
// record n belongs to service record n): pointers and last-read dates.
#pragma once

#include <cstdint>

#include "config/dos_date_time.h"
#include "config/record_codec.h"
#include "config/room_array.h"

namespace rumo {

struct ForumRecord {
  static constexpr std::size_t kSize = 5046;

  RoomArray<std::uint16_t> forumPointer{};
  RoomArray<std::uint16_t> conferencePointer{};
  RoomArray<std::uint16_t> oslPointer{};
  RoomArray<std::uint16_t> libraryPointer{};  // a club's library uses [0][1]
  RoomArray<DosDateTime> forumLastRead{};
  RoomArray<DosDateTime> conferenceLastRead{};
  RoomArray<DosDateTime> oslLastRead{};
  RoomArray<DosDateTime> libraryLastRead{};
  std::uint16_t boardPointer = 0;
  DosDateTime boardLastRead;
};

template <typename Codec, typename Record>
requires std::same_as<std::remove_const_t<Record>, ForumRecord>
constexpr void MapFields(Codec& c, Record& r) {
  c.Field(0, r.forumPointer);
  c.Field(420, r.conferencePointer);
  c.Field(840, r.oslPointer);
  c.Field(1260, r.libraryPointer);
  c.Field(1680, r.forumLastRead);
  c.Field(2520, r.conferenceLastRead);
  c.Field(3360, r.oslLastRead);
  c.Field(4200, r.libraryLastRead);
  c.Field(5040, r.boardPointer);
  c.Field(5042, r.boardLastRead);
}
static_assert(CheckedRecordSize<ForumRecord>() == ForumRecord::kSize);

}  // namespace rumo
