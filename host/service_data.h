// The host's services as the data file gives them: SIGs, VAPs, CUGs, BBSs,
// circles and clubs, their sub-services, levels, rooms and what rooms hold.
// Texts are Shift-JIS; numbers of messages and files rise within a room.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/download_file.h"

namespace rumo::host {

enum class ServiceKind { kSig, kVap, kCug, kBbs, kCircle, kClub };

// What a sub-service of a service's main menu offers.
enum class CornerKind { kForum, kConference, kOsl, kLibrary, kOlt };

struct Message {
  int number = 0;      // 1..9999, as title lists show it in four columns
  std::string date;    // as shown, e.g. "95/03/20"
  std::string author;  // the writer's ID
  std::string title;
  std::vector<std::string> body;
};

struct LibraryFile {
  int number = 0;  // 1..9999
  int sheets = 0;  // the size column of the listing
  std::string title;
  // What a download of the entry offers, chosen by its number; none: the
  // entry is listed only.
  std::vector<DownloadFile> parts;
};

// A room, an OSL or library entry or a board; with rooms of its own it is a
// level of a top list instead (levels hold rooms only).
struct Room {
  std::string name;
  bool bookmark = false;  // the status line carries "<BM>" until RV
  std::vector<Message> messages;
  std::vector<LibraryFile> files;
  std::vector<Room> rooms;

  [[nodiscard]] bool IsLevel() const { return !rooms.empty(); }
};

struct Corner {
  CornerKind kind = CornerKind::kForum;
  std::vector<Room> entries;  // the top list; the OLT plaza has none
  Room board;                 // the OLT plaza's board
};

struct Service {
  ServiceKind kind = ServiceKind::kSig;
  std::string code;  // printable ASCII in capitals
  std::string title;
  std::string password;  // empty: none asked
  std::vector<std::string> entryText;
  // SIG, VAP, CUG: the main menu's sub-services in menu order.
  std::vector<Corner> corners;
  // A CUG whose main menu is its forum's top list.
  bool mfForum = false;
  // BBS, circle, club: the board; a club's library.
  Room board;
  std::vector<LibraryFile> library;
  // A circle whose members' menu is reached through its organizer's menu.
  bool organizerMenu = false;
};

// The service a code names (case is ignored), or nullptr.
[[nodiscard]] const Service* FindService(const std::vector<Service>& services, std::string_view code);

// Words the host reads after "J" itself; no service may take them as code.
[[nodiscard]] bool IsReservedCode(std::string_view code);

}  // namespace rumo::host
