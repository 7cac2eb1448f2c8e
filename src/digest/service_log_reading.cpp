/*
 * Sorts the lines of service logs into services, rooms and entries. Read takes one log at a time:
 * a record header picks the room through PlaceFor, and AddLine puts the lines below it into
 * entries there. The two index maps last from one Read to the next, so later logs add to rooms
 * already met. Finish comes once, after the last Read, because it reorders what the maps point to.
 */
#include "digest/service_log_reading.h"

#include <algorithm>

#include "digest/log_lines.h"
#include "digest/message_lines.h"
#include "digest/record_header_fields.h"

namespace rumo {
namespace {

bool HoldsNothing(const DigestEntry& e) {
  return e.number.empty() && e.date.empty() && e.sender.empty() && e.title.empty() && e.lines.empty();
}

}  // namespace

ServiceLogReader::Place ServiceLogReader::PlaceFor(bool file, std::string_view code,
                                                   std::string_view kindName, const LogNameKind& kind,
                                                   int level, int room) {
  // The current size is the index a new service will get; an existing key keeps its old index.
  // Indexes stay valid when the vectors grow, where references might not.
  const auto [service, newService] =
      serviceIndex_.try_emplace(ServiceKey{file, std::string(code)}, services_.size());
  if (newService) {
    DigestService& added = services_.emplace_back();
    added.file = file;
    added.code = code;
    added.kindName = kindName;
  }
  const RoomArea area = file ? RoomArea::kText : kind.area;
  // The titles flag is part of the key, so a room's title list and its messages become two
  // separate rooms.
  const auto [at, newRoom] = roomIndex_.try_emplace(RoomKey{service->second, area, level, room, kind.titles},
                                                    services_[service->second].rooms.size());
  if (newRoom) {
    DigestRoom& added = services_[service->second].rooms.emplace_back();
    added.area = area;
    added.level = level;
    added.room = room;
    added.titlesOnly = kind.titles;
  }
  return {.service = service->second, .room = at->second};
}

// A line that starts a message or title opens a new entry, and any other line joins the open one.
// entry is an index into this room's entries, so it must be reset whenever the place changes.
void ServiceLogReader::AddLine(const Place& place, std::optional<std::size_t>& entry, std::string_view line) {
  DigestRoom& room = RoomAt(place);
  std::optional<DigestEntry> start = room.titlesOnly ? ReadTitleLine(line) : ReadMessageStart(line);
  if (start) {
    entry = room.entries.size();
    room.entries.push_back(std::move(*start));
    return;
  }
  // Text ahead of the reading's first message is an entry of its own.
  if (!entry) {
    entry = room.entries.size();
    room.entries.emplace_back();
  }
  room.entries[*entry].lines.emplace_back(line);
}

void ServiceLogReader::Read(std::string_view name, const LogNameKind& kind, std::string_view bytes) {
  std::optional<Place> place;
  std::optional<std::size_t> entry;  // the reading's entry that takes the next lines
  for (const std::string_view line : LogLines(bytes)) {
    if (const std::optional<RecordHeaderFields> header = ReadRecordHeader(line)) {
      place = PlaceFor(false, header->code, header->kindName, kind, header->level, header->room);
      // Without this, text ahead of the new reading's first message would join an entry of the
      // reading before.
      entry.reset();
      DigestRoom& room = RoomAt(*place);
      // The first header with a date sets it; later readings of the room do not change it.
      if (room.readAt.empty()) room.readAt = header->date;
      continue;
    }
    if (!place) {
      // Blank lines before any header do not make the file a service of its own.
      if (TrimBlanks(line).empty()) continue;
      place = PlaceFor(true, name, "", kind, 0, 0);
    }
    AddLine(*place, entry, line);
  }
}

void ServiceLogReader::Finish() {
  for (DigestService& service : services_) {
    for (DigestRoom& room : service.rooms) {
      // Trimming comes first, so that an entry of nothing but blank lines counts as empty below.
      // Rooms left without entries go next, then services left without rooms.
      for (DigestEntry& e : room.entries) TrimBlankLines(e.lines);
      std::erase_if(room.entries, HoldsNothing);
    }
    std::erase_if(service.rooms, [](const DigestRoom& r) { return r.entries.empty(); });
    // In the order a visit reads them, whatever log each went to.
    std::ranges::stable_sort(service.rooms, {}, [](const DigestRoom& r) {
      return std::tuple(r.area, r.level, r.room, r.titlesOnly);
    });
  }
  std::erase_if(services_, [](const DigestService& s) { return s.rooms.empty(); });
  // The texts of other files after the services' readings.
  std::stable_partition(services_.begin(), services_.end(), [](const DigestService& s) { return !s.file; });
  // Erasing and sorting have moved the services and rooms, so the stored indexes no longer fit.
  serviceIndex_.clear();
  roomIndex_.clear();
}

}  // namespace rumo
