// The room readers' family: the forum, the conference rooms and a CUG's MF
// forum walk their rooms alike and differ in the points a RoomFamily names;
// and the tables of one service that a family reads and moves on.
#pragma once

#include <cstdint>

#include "config/dos_date_time.h"
#include "config/room_array.h"
#include "patrol/service/current_service.h"
#include "patrol/service/service_log.h"

namespace rumo {

enum class BodyBatches : std::uint8_t {
  kUntilNewest,  // batch after batch; each moves the pointer, a stop keeps what the host showed
  kWhileGood,    // the same, but only a batch with its status line moves the pointer
  kSingle,       // one batch, to the newest in "全て読み取る"
};

struct RoomFamily {
  SubService sub;        // whose tables, and whose menu number leads in
  bool fromMainMenu;     // the rooms are selected at the service's main menu: nothing leads in
  bool selectByNumber;   // the room's number opens it, then "SC" selects it
  bool latestCountRule;  // a room without a pointer starts latestCount before the newest
  // "SC n" and "RB" start a reading on the host that one "F" more ends.
  bool readingNeedsLeaving;
  // A later reader of the service that makes the final "M" needed.
  bool conferenceFollows;
  LogKind logKind;
  bool bodyLogsAtLevelZero;  // the body logs of all levels share level character 0
  BodyBatches batches;
};

inline constexpr RoomFamily kForumRooms = {.sub = SubService::kForum,
                                           .fromMainMenu = false,
                                           .selectByNumber = false,
                                           .latestCountRule = true,
                                           .readingNeedsLeaving = false,
                                           .conferenceFollows = true,
                                           .logKind = LogKind::kForum,
                                           .bodyLogsAtLevelZero = true,
                                           .batches = BodyBatches::kUntilNewest};
inline constexpr RoomFamily kConferenceRooms = {.sub = SubService::kConference,
                                                .fromMainMenu = false,
                                                .selectByNumber = true,
                                                .latestCountRule = false,
                                                .readingNeedsLeaving = true,
                                                .conferenceFollows = false,
                                                .logKind = LogKind::kConference,
                                                .bodyLogsAtLevelZero = false,
                                                .batches = BodyBatches::kWhileGood};
inline constexpr RoomFamily kMfForumRooms = {.sub = SubService::kForum,
                                             .fromMainMenu = true,
                                             .selectByNumber = false,
                                             .latestCountRule = false,
                                             .readingNeedsLeaving = false,
                                             .conferenceFollows = true,
                                             .logKind = LogKind::kForum,
                                             .bodyLogsAtLevelZero = true,
                                             .batches = BodyBatches::kSingle};

// The family's four tables in the current service's records.
struct RoomTables {
  const RoomArray<std::uint8_t>& interval;
  const RoomArray<std::uint8_t>& action;  // 0 bodies, otherwise titles only
  RoomArray<std::uint16_t>& pointer;      // the last message read
  RoomArray<DosDateTime>& lastRead;
};

[[nodiscard]] RoomTables TablesOf(CurrentService& current, const RoomFamily& family);

}  // namespace rumo
