// A generated host world for the unpaced patrol: kBigServices SIGs, each
// with a forum of kBigRooms rooms of kBigMessages messages of ten body
// lines, and one user without mail; and RUMO's side of it, the services
// registered with every room due each run.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "config/apt_record.h"
#include "config/forum_record.h"
#include "config/record_file.h"
#include "config/room_array.h"
#include "config/service_record.h"
#include "core/program.h"
#include "host/host_data.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {

inline constexpr int kBigServices = 8;
inline constexpr int kBigRooms = 10;
inline constexpr int kBigMessages = 2000;
inline constexpr int kBigBodyLines = 10;

inline std::string BigServiceCode(int n) { return "BIG" + std::to_string(n + 1); }

inline host::HostData BigWorldData(const std::string& user, const std::string& password) {
  host::HostData data;
  data.users = {{user, password, host::Refusal::kNone, {}, Sjis("若葉　次郎"), {}, {}}};
  std::vector<std::string> body;
  for (int line = 1; line <= kBigBodyLines; ++line) {
    body.push_back(Sjis("巡回の速さを測るための本文です。この行は第") + std::to_string(line) +
                   Sjis("行で、三十文字ほどあります。"));
  }
  for (int s = 0; s < kBigServices; ++s) {
    host::Service service;
    service.code = BigServiceCode(s);
    service.title = Sjis("大きな会議室 ") + std::to_string(s + 1);
    host::Corner forum;
    for (int r = 1; r <= kBigRooms; ++r) {
      host::Room room;
      room.name = Sjis("部屋 ") + std::to_string(r);
      room.messages.reserve(kBigMessages);
      for (int m = 1; m <= kBigMessages; ++m)
        room.messages.push_back(
            {m, "95/03/01", "RUM00001", Sjis("試験の書き込み ") + std::to_string(m), body});
      forum.entries.push_back(std::move(room));
    }
    service.corners.push_back(std::move(forum));
    data.services.push_back(std::move(service));
  }
  return data;
}

// Service records 0.. with every forum room due and read from its first
// message, their structure files (the forum at 1 of the main menu), and
// pattern 1 visiting them one a step.
inline void RegisterBigWorld(const Program& program) {
  const ConfigState& state = program.config;
  AptRecord pattern = DefaultAptRecord();
  pattern.name = "BIG";
  for (int s = 0; s < kBigServices; ++s) {
    ServiceRecord service = DefaultServiceRecord();
    service.code = BigServiceCode(s);
    service.kind = kSig;
    for (int r = 1; r <= kBigRooms; ++r) At(service.forumInterval, 0, r) = 1;
    WriteRecordAt(state.files.sev, static_cast<std::size_t>(s), service);
    // A board pointer keeps the zero pointer guard from asking.
    ForumRecord forum;
    forum.boardPointer = 1;
    WriteRecordAt(state.files.frm, static_cast<std::size_t>(s), forum);
    pattern.position[static_cast<std::size_t>(kFirstServiceSlot - 1) + static_cast<std::size_t>(s)] =
        static_cast<std::uint8_t>(s + 1);
    std::ofstream(state.config.wallDir.Str() + service.code.Str() + ".---", std::ios::binary)
        << "[@NAME=x]\r\n[@SERVICE=1,0,0,0,0]\r\n";
  }
  WriteRecordAt(state.files.apt, 0, pattern);
}

}  // namespace rumo
