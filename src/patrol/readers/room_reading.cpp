// The walk over levels 0..14 and rooms 1..14, and one room's reading: its
// selection, where its pointer starts, then titles, bodies or, with nothing
// new, the catch-up that tells the host the room has been read.
#include "patrol/readers/room_reading.h"

#include <algorithm>
#include <string>

#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "dialogue/wait_status.h"
#include "line/fee_cap.h"
#include "patrol/readers/places_read.h"
#include "patrol/readers/reader_steps.h"
#include "patrol/readers/room_bodies.h"
#include "patrol/readers/room_selection.h"
#include "patrol/readers/room_titles.h"
#include "patrol/service/current_service.h"
#include "patrol/service/reading_schedule.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

// "SC" with a number the host does not take is tried with the numbers below
// it this often.
constexpr int kCatchUpTries = 3;

enum class RoomEnd : std::uint8_t {
  kLeft,   // the host is back at the family's list
  kEnded,  // the reader ends at once: the room could not be selected, or was stopped
};

bool TitlesOnly(const RoomReading& r) {
  return At(TablesOf(r.current, r.family).action, r.level, r.room) != 0;
}

void ShowReading(const RoomReading& r, bool titles) {
  static const std::string titleText = Sjis("タイトル読みだし(");
  static const std::string bodyText = Sjis("本文読みだし(");
  std::string text = titles ? titleText : bodyText;
  text += BlankPad2(r.level).View();
  text += ":";
  text += BlankPad2(r.room).View();
  text += ")";
  StatusLeft(r.program.machine, text);
}

// A room without a pointer starts before its oldest message, or with
// latestCount set latestCount before its newest where the family says so.
// An oldest number above the newest is nonsense and is not taken.
void StartPointer(const RoomReading& r, bool titles) {
  const auto first = static_cast<std::uint16_t>(r.program.dialogue.firstNumber);
  const auto last = static_cast<std::uint16_t>(r.program.dialogue.lastNumber);
  const std::uint16_t latest = r.program.run.latestCount;
  std::uint16_t& pointer = r.Pointer();
  if (pointer != 0) return;
  if (!titles && r.family.latestCountRule && latest != 0 && last > latest) {
    pointer = last - latest;
  } else if (first > 1 && first <= last) {
    pointer = first - 1;
  }
}

// Nothing new: "SC" with the newest number marks the room read on the host
// and takes the pointer there, never back; a number the host refuses is
// tried lower.
void CatchUp(const RoomReading& r) {
  auto number = static_cast<std::uint16_t>(r.program.dialogue.lastNumber);
  bool taken = false;
  for (int tries = 0; tries < kCatchUpTries; ++tries) {
    static_cast<void>(SendCommand(r.program, "SC" + std::to_string(number)));
    r.Pointer() = std::max(r.Pointer(), number);
    const StatusWait status = WaitStatus(r.program);
    taken = status.statusRead;
    if (taken || !Arrived(status.end) || number == 0) break;
    --number;
  }
  LeaveRoom(r, taken);
}

RoomEnd ReadRoom(const RoomReading& r) {
  const bool titles = TitlesOnly(r);
  ShowReading(r, titles);
  switch (SelectRoom(r)) {
    case Selection::kFailed: return RoomEnd::kEnded;
    case Selection::kEmpty: return RoomEnd::kLeft;
    case Selection::kSelected: break;
  }
  StartPointer(r, titles);
  if (r.Pointer() >= static_cast<std::uint16_t>(r.program.dialogue.lastNumber)) {
    CatchUp(r);
  } else if (titles) {
    ReadTitles(r);
    LeaveRoom(r, false);
  } else {
    if (ReadBodies(r) == BodiesEnd::kStopped) return RoomEnd::kEnded;
    LeaveRoom(r, true);
  }
  return RoomEnd::kLeft;
}

bool RunsFor(const CurrentService& current, const RoomFamily& family) {
  const RoomArray<std::uint8_t>& intervals = family.sub == SubService::kConference
                                                 ? current.service.conferenceInterval
                                                 : current.service.forumInterval;
  if (family.fromMainMenu) return AnyInterval(intervals) || current.structure.HasMfRooms();
  return current.structure.MenuNumber(family.sub) != 0 && AnyInterval(intervals);
}

// A later reader of the service starts from its main menu.
bool MenuNeeded(const CurrentService& current, const RoomFamily& family) {
  const ServiceRecord& s = current.service;
  return (family.conferenceFollows && AnyInterval(s.conferenceInterval)) || AnyInterval(s.oslInterval) ||
         AnyInterval(s.libraryInterval) || s.boardInterval != 0;
}

}  // namespace

CaptureRoute RoomReadingRoute(const Program& program, bool titleList) {
  CaptureRoute route = ReadingRoute(program, titleList);
  route.global = GlobalRecordingMode(program);
  return route;
}

void ReadRooms(Program& program, CurrentService& current, const RoomFamily& family) {
  ClearStop(program);
  if (!RunsFor(current, family)) return;
  if (!family.fromMainMenu &&
      !Arrived(SendAndWaitPrompt(program, std::to_string(current.structure.MenuNumber(family.sub))))) {
    return;
  }
  program.dialogue.firstNumber = 0;
  program.dialogue.lastNumber = 0;
  const RoomTables tables = TablesOf(current, family);
  const ReadingTable table =
      family.sub == SubService::kConference ? ReadingTable::kConference : ReadingTable::kForum;
  bool endedAtOnce = false;
  for (int level = 0; level < kLevels && !endedAtOnce && !NoMoreRooms(program); ++level) {
    for (int room = 1; room <= kRoomsPerLevel && !endedAtOnce && !NoMoreRooms(program); ++room) {
      if (!DueInPatrol(program, current, table, level, room, At(tables.interval, level, room),
                       At(tables.lastRead, level, room))) {
        continue;
      }
      endedAtOnce = ReadRoom({program, current, family, level, room}) == RoomEnd::kEnded;
      if (!endedAtOnce && !gAbortRequested) {
        At(tables.lastRead, level, room) = ReadStamp(current.today);
        StoreProgress(program, current);
        NotePlaceRead(program, current, table, level, room);
      }
    }
  }
  StatusLeft(program.machine, "");
  if (!endedAtOnce && MenuNeeded(current, family)) static_cast<void>(SendAndWaitPrompt(program, "M"));
}

}  // namespace rumo
