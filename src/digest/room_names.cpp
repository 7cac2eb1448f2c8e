/*
 * Builds two separate parts of a room's label. RoomPlace makes the area and numbers from the
 * digest alone, while NameFromStructure fills in the host's own titles and names from a service's
 * structure. The two are kept apart because the labels here are UTF-8 and the names are still host
 * text.
 */
#include "digest/room_names.h"

#include <optional>
#include <string>

#include "digest/log_lines.h"

namespace rumo {
namespace {

// Areas without a room list in the structure give nothing, and NameFromStructure then leaves the
// room's name alone.
std::optional<SubService> SubServiceOf(RoomArea area) {
  switch (area) {
    case RoomArea::kForum: return SubService::kForum;
    case RoomArea::kConference: return SubService::kConference;
    case RoomArea::kOsl: return SubService::kOsl;
    case RoomArea::kLibrary: return SubService::kLibrary;
    case RoomArea::kBoard:
    case RoomArea::kClubLibrary:
    case RoomArea::kText: return std::nullopt;
  }
  return std::nullopt;
}

// Level 0 has no name of its own to put in front. Otherwise the blank between the names is added
// only when both are there.
std::string RoomName(const StructureList& list, int level, int room) {
  std::string roomName(TrimBlanks(list.RoomName(level, room).View()));
  if (level == 0) return roomName;
  const std::string levelName(TrimBlanks(NameAt(list.topNames, level).View()));
  if (levelName.empty() || roomName.empty()) return levelName + roomName;
  return levelName + " " + roomName;
}

std::string_view AreaLabel(RoomArea area) {
  switch (area) {
    case RoomArea::kForum: return "フォーラム";
    case RoomArea::kConference: return "電子会議室";
    case RoomArea::kOsl: return "ＯＳＬ";
    case RoomArea::kLibrary: return "ライブラリ";
    case RoomArea::kBoard: return "掲示板";
    case RoomArea::kClubLibrary: return "クラブライブラリ";
    case RoomArea::kText: return "";
  }
  return "";
}

}  // namespace

// Level 3, room 2 gives "3-2" after the label, and level 0, room 2 just "2". Room 0 shows the
// label alone, whatever its level.
std::string RoomPlace(const DigestRoom& room) {
  std::string place(AreaLabel(room.area));
  if (room.room != 0) {
    place += ' ';
    if (room.level != 0) place += std::to_string(room.level) + "-";
    place += std::to_string(room.room);
  }
  return place;
}

void NameFromStructure(DigestService& service, const ServiceStructure& structure) {
  const std::string_view title = structure.title.View();
  // The last match counts, so the same bracketed code earlier in the title stays part of it.
  // Without a match the service keeps the title it had.
  const std::size_t code = title.rfind("(" + service.code + ")");
  if (code != std::string_view::npos) service.title = TrimTitleFrame(title.substr(0, code));
  for (DigestRoom& room : service.rooms) {
    const std::optional<SubService> sub = SubServiceOf(room.area);
    if (sub) room.name = RoomName(structure.List(*sub), room.level, room.room);
  }
}

}  // namespace rumo
