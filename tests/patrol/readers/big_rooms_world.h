// A call to the demo host in process whose rooms hold 250 messages each: the
// SIG BIG (forum rooms 1 and 3 full, room 2 bookmarked, conference rooms 1
// and 2 full), the BBS BIGBBS (a full board) and the SIG NEXT (one small
// room), for the readers' command sequences, logs and pointers.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "host/in_process_host.h"
#include "line/dial_access_point.h"
#include "line/login.h"
#include "line/vanhost_line.h"
#include "patrol/readers/reader_world.h"
#include "patrol/service/reading_schedule.h"
#include "platform/line/virtual_modem.h"

namespace rumo {

// Message n of a room: its title "T0n" and body "B0n" tell it in the logs.
inline host::Message Numbered(int n) {
  return {n, "95/03/01", "RUM00002", "T" + ReaderWorld::Four(n), {"B" + ReaderWorld::Four(n)}};
}

inline host::Room FullRoom(std::string name, int first, int last, bool bookmark = false) {
  host::Room room;
  room.name = std::move(name);
  room.bookmark = bookmark;
  for (int n = first; n <= last; ++n) room.messages.push_back(Numbered(n));
  return room;
}

inline host::HostData BigRoomsData() {
  host::HostData data;
  data.users = CallHostData().users;
  data.host.pageLines = 60;
  data.host.bodyBatch = 100;
  host::Service big;
  big.code = "BIG";
  big.title = "BIG";
  big.corners = {{.kind = host::CornerKind::kForum,
                  .entries = {FullRoom("R1", 1, 250), FullRoom("R2", 1, 3, true), FullRoom("R3", 1, 250)},
                  .board = {}},
                 {.kind = host::CornerKind::kConference,
                  .entries = {FullRoom("C1", 1, 250), FullRoom("C2", 1, 250)},
                  .board = {}}};
  host::Service bbs;
  bbs.kind = host::ServiceKind::kBbs;
  bbs.code = "BIGBBS";
  bbs.title = "BIGBBS";
  bbs.board = FullRoom("BOARD", 1, 250);
  host::Service next;
  next.code = "NEXT";
  next.title = "NEXT";
  next.corners = {{.kind = host::CornerKind::kForum, .entries = {FullRoom("N1", 1, 2)}, .board = {}}};
  data.services = {big, bbs, next};
  return data;
}

struct BigRoomsWorld : ReaderWorld {
  // The host holds the rooms above, or a test's own world.
  explicit BigRoomsWorld(host::HostData data = BigRoomsData()) : host(std::move(data), Ap().phone.View()) {
    program.call.carrierPresent = false;
    machine.line.backend = &modem;
    OpenLine(machine.line);
    program.run.latestCount = 100;
    program.config.config.readAllUnread = 1;
  }
  void Call() {
    ASSERT_TRUE(DialAccessPoint(program, 1));
    ASSERT_EQ(Login(program), WaitEnd::kMatched);
  }
  // Service record n without pointers, its structure file: the forum at 1
  // and the conference rooms at 2 of the main menu.
  void AddSig(int n, const std::string& code) {
    AddService(n, code, kSig, false);
    std::ofstream(dir.File("WALL/" + code + ".---"), std::ios::binary)
        << "[@NAME=x]\r\n[@SERVICE=1,2,0,0,0]\r\n";
  }
  template <typename Change>
  void ChangeService(int n, Change change) {
    ServiceRecord service = StoredService(n);
    change(service);
    WriteRecordAt(program.config.files.sev, static_cast<std::size_t>(n), service);
  }
  template <typename Change>
  void ChangeForum(int n, Change change) {
    ForumRecord forum = StoredForum(n);
    change(forum);
    WriteRecordAt(program.config.files.frm, static_cast<std::size_t>(n), forum);
  }
  [[nodiscard]] ForumRecord StoredForum(int n) const {
    return ReadRecordAt<ForumRecord>(program.config.files.frm, static_cast<std::size_t>(n));
  }
  // What the caller sent in this call, from the line after the last `from`.
  [[nodiscard]] std::vector<std::string> SentAfter(const std::string& from) const {
    const std::vector<std::string> lines = CallerLines(host.FindTranscript(host.CallsAnswered()));
    auto start = std::find(lines.rbegin(), lines.rend(), from).base();
    return {start, lines.end()};
  }
  [[nodiscard]] std::string LogOf(int n, LogKind kind, int level, int room, bool bodies) {
    LoadCurrentService(program, current, n);
    return Log(kind, level, room, bodies);
  }
  [[nodiscard]] bool HasLogOf(int n, LogKind kind, int level, int room, bool bodies) {
    LoadCurrentService(program, current, n);
    return HasLog(kind, level, room, bodies);
  }

  host::InProcessHost host;
  VirtualModem modem{host, false};
};

}  // namespace rumo
