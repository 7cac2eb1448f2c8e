// A call up through the built-in modem to the demo host in process, with a
// world of rooms to read: the SIG ROOMS (a bookmarked forum room, a level,
// conference rooms, one of them empty) and the MF CUG MFCUG, host batches of
// two messages; and the records of the services to set up and look at.
#pragma once

#include <string>

#include "host/in_process_host.h"
#include "patrol/visit/visit_world.h"
#include "platform/line/virtual_modem.h"

namespace rumo {

struct RoomWorld : VisitWorld {
  RoomWorld();

  // Dials access point 1 and logs in: the host is at its main menu.
  void Call();

  // Service record n of the code and kind, its structure file in the WALL
  // directory; the board pointer set so that the zero pointer guard does
  // not ask.
  void AddRoomService(int n, const std::string& code, std::uint8_t kind, const std::string& structure);
  // The records as the visit left them.
  [[nodiscard]] ForumRecord StoredForum(int n) const;
  void StoreService(int n, const ServiceRecord& service) const;
  void StoreForum(int n, const ForumRecord& forum) const;

  // What the caller sent in the call, from the first line after `from`.
  [[nodiscard]] std::vector<std::string> SentAfter(const std::string& from) const;
  [[nodiscard]] std::string Log(const std::string& name) const { return FileText("LOG/" + name); }

  host::InProcessHost host;
  VirtualModem modem{host, false};
};

}  // namespace rumo
