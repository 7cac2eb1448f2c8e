// The world of the "nothing lost, nothing twice" sweep: the demo host in
// process (two messages a batch) behind a line that a test cuts or damages,
// a stored pattern over a SIG, a VAP, an MF CUG, a BBS, a circle and a club
// with every room due, and the tally of the logs against the host's
// messages. A row of the sweep arms a fault for the first patrol, runs it
// and a clean one, and looks at the tally.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/in_process_host.h"
#include "line/vanhost_call.h"
#include "patrol/run/faulty_line.h"
#include "patrol/service/service_log.h"

namespace rumo {

// The documented line that closes a copy the lost line cut short.
inline const std::string kLineLostMarker = Sjis("---/ 回線が切れました /");

// A room the patrol reads, where its log is and what the host holds in it.
struct CheckedRoom {
  std::string code;
  LogKind kind = LogKind::kForum;
  int logLevel = 0;  // the level the log is named by (0 for every forum body log)
  int room = 0;
  bool titles = false;  // read as titles only
  const host::Room* hostRoom = nullptr;
};

struct Tally {
  int lost = 0;                    // messages (titles) above the starting pointers with no whole copy
  int doubled = 0;                 // ... with more than one
  int noCarrier = 0;               // service or MAIL logs holding the modem's "NO CARRIER"
  int halfChars = 0;               // ... or a line that ends in the first byte of a two-byte character
  int markers = 0;                 // logs closed by the marker (twice in one log is noted)
  std::vector<std::string> notes;  // which ones, for the failure message
};

struct IntegrityWorld : CallFixture {
  // The structure files start as a clean patrol captures them (captured
  // once for every world: each capture is written whole and synced to the
  // disk), unless `capturedBefore` is clear. A row may change the host's
  // data (host.Data()) before the first call, but not its menus.
  explicit IntegrityWorld(bool capturedBefore = true);

  // One run of the stored pattern with the fault on its call, which ends
  // the call; false when the call did not end.
  bool Patrol(const LineFault& fault = {});
  // The same with a fault on each of the run's first calls in turn (a
  // patrol that resumes makes more than one).
  bool PatrolWithFaults(std::vector<LineFault> faults);
  // Every room of the pattern's services against its log.
  [[nodiscard]] Tally Count() const;

  [[nodiscard]] std::string StructurePath(const std::string& code) const;
  [[nodiscard]] std::string LogText(const CheckedRoom& room) const;

  host::InProcessHost host;
  FaultyLine line{host};
  VirtualModem modem{line, false};
  std::vector<CheckedRoom> rooms;
};

// The text of a message as the host shows it in a batch: its header, its
// body and the empty line after it, each line with CR LF.
[[nodiscard]] std::string MessageBlock(const host::Message& message, int newest);
// A title as the host lists it.
[[nodiscard]] std::string TitleLine(const host::Message& message);

}  // namespace rumo
