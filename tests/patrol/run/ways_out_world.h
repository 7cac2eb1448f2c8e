// A patrol of the demo host in process with rooms of 250 numbered messages
// (the SIG BIG's forum and conference rooms, bodies and titles, and the BBS
// BIGBBS's board), whose process may end in the middle: an orderly exit
// begun when the caller has sent a line and the host has sent so many bytes
// after it, or a log's disk full. Then what each log holds of each message.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "dialogue/fatal_report.h"
#include "line/end_of_call.h"
#include "line/ending_host.h"
#include "line/logout.h"
#include "line/vanhost_call.h"
#include "patrol/readers/big_rooms_world.h"
#include "patrol/visit/service_visit.h"
#include "platform/utilities/signal_table.h"
#include "platform/utilities/way_out.h"
#include "process_end.h"

namespace rumo {

inline constexpr int kBig = 0;
inline constexpr int kBoard = 1;

// A room's log and the marks of its messages: "B0151" for a body, "T0001"
// for a title.
struct RoomLog {
  const char* name;
  int service;
  LogKind kind;
  int room;
  bool bodies;
  int first;  // the first message due: the pointer rules of an empty record
};

inline const std::vector<RoomLog> kRoomLogs = {
    {"forum 1", kBig, LogKind::kForum, 1, true, 151},  // latestCount 100
    {"forum 3", kBig, LogKind::kForum, 3, false, 1},
    {"conference 1", kBig, LogKind::kConference, 1, true, 1},
    {"conference 2", kBig, LogKind::kConference, 2, false, 1},
    {"board", kBoard, LogKind::kBbsBoard, 0, true, 1},
};

// How often each room's log holds a message, by name: those logged more
// than once, and those never logged.
struct LogCount {
  std::map<std::string, std::vector<int>> twice;
  std::map<std::string, std::vector<int>> missing;
  [[nodiscard]] int TwiceInAll() const {
    int n = 0;
    for (const auto& [room, numbers] : twice) n += static_cast<int>(numbers.size());
    return n;
  }
};

struct WaysOutWorld : BigRoomsWorld {
  WaysOutWorld() {
    machine.line.backend = &endingModem;
    OpenLine(machine.line);
    AddSig(kBig, "BIG");
    AddService(kBoard, "BIGBBS", kBbs, false, 1);
    ChangeService(kBig, [](ServiceRecord& s) {
      At(s.forumInterval, 0, 1) = 1;
      At(s.forumInterval, 0, 3) = 1;
      At(s.forumAction, 0, 3) = 1;
      At(s.conferenceInterval, 0, 1) = 1;
      At(s.conferenceInterval, 0, 2) = 1;
      At(s.conferenceAction, 0, 2) = 1;
    });
  }

  // One call: the dial, the log-in, both services, the log-out and the end
  // of the call.
  void Patrol() {
    Call();
    ServiceVisit(program, current, kBig);
    ServiceVisit(program, current, kBoard);
    static_cast<void>(Logout(program));
    ASSERT_TRUE(TerminalUntilLineLoss(*this));
  }

  // SIGTERM noted, as the handler notes it, when the caller has sent line
  // and the host so many bytes after it.
  void TermAfter(const std::string& line, int occurrence, std::size_t hostBytes) {
    far.EndAfter(line, occurrence, hostBytes, [] { gExitSignal = SIGTERM; });
  }

  [[nodiscard]] LogCount CountLogs() {
    LogCount count;
    for (const RoomLog& room : kRoomLogs) {
      const std::string log = LogOf(room.service, room.kind, 0, room.room, room.bodies);
      for (int n = room.first; n <= 250; ++n) {
        const std::string mark = (room.bodies ? "B" : "T") + ReaderWorld::Four(n) + "\r\n";
        std::size_t times = 0;
        for (std::size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) ++times;
        if (times == 0) count.missing[room.name].push_back(n);
        if (times > 1) count.twice[room.name].push_back(n);
      }
    }
    return count;
  }

  [[nodiscard]] std::vector<std::string> TelfeeLines() const {
    std::vector<std::string> lines;
    const std::string text = FileText("TEL/TELFEE.TEL");
    for (std::size_t from = 0; from < text.size();) {
      const std::size_t end = text.find("\r\n", from);
      lines.push_back(text.substr(from, end - from));
      from = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
  }

  // The host took "Q" and said goodbye in call n.
  [[nodiscard]] bool LoggedOut(int call) const {
    const std::vector<std::string> sent = CallerLines(host.FindTranscript(call));
    if (sent.empty() || sent.back() != "Q") return false;
    for (const host::TranscriptEntry& entry : host.FindTranscript(call)->Entries()) {
      if (entry.party == host::Party::kHost && entry.text.starts_with(S("  ご利用ありがとう"))) return true;
    }
    return false;
  }

  [[nodiscard]] bool JournalLeft() const { return std::filesystem::exists(program.config.files.cal); }

  test::EndsByUnwinding unwinding;
  // As the program's run registers them.
  FatalReportOwner fatalReport{.program = program, .unattended = false};
  WayOutGuard fatalLog{WayOut::kReport, &LogFatalReport, &fatalReport};
  WayOutGuard fatalNotice{WayOut::kNotice, &ShowFatalReport, &fatalReport};
  EndingHost far{host};
  VirtualModem endingModem{far, false};
};

}  // namespace rumo
