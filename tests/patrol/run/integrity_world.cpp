// The sweep world's services and rooms, and the tally of copies in the logs.
#include "patrol/run/integrity_world.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "host/host_data_file.h"
#include "host/menu_lines.h"
#include "patrol/run/patrol_files.h"
#include "patrol/run/stored_pattern_run.h"
#include "patrol/structure/structure_file.h"
#include "platform/utilities/sjis_chars.h"

namespace rumo {
namespace {

struct Registered {
  const char* code;
  std::uint8_t kind;
  const char* password;
};

// Record n, visited at step n + 1.
constexpr std::array<Registered, 6> kServices = {{
    {"PCSOFT", kSig, ""},
    {"TETSUDO", kVap, ""},
    {"WAKABA", kCug, "midori"},
    {"DENGON", kBbs, ""},
    {"C0001", kCircle, "maru"},
    {"K0001", kClub, "shashin"},
}};

// The program never captures a CUG's structure: the user writes it.
constexpr std::string_view kMfStructure = "[@NAME=WAKABA]\r\n[@SERVICE=X,0,0,0,0]\r\n";

host::Message SweepMessage(int number, const std::vector<std::string>& utf8Body) {
  host::Message message{number, "95/03/25", "RUM00009", Sjis("追加") + std::to_string(number), {}};
  for (const std::string& line : utf8Body) message.body.push_back(Sjis(line));
  return message;
}

// The demo's rooms, with more batches: PCSOFT's forum room 2 and its first
// conference room get three messages more each (bodies with empty lines in
// them), and the level 3 room 2 a message longer than the host's page.
host::HostData SweepHostData() {
  host::HostData data = host::LoadHostData(RUMO_DEMO_DATA);
  data.host.bodyBatch = 2;
  host::Service& pcsoft = data.services.front();
  std::vector<host::Room>& forum = pcsoft.corners[0].entries;
  std::vector<host::Room>& conference = pcsoft.corners[1].entries;
  for (int n = 13; n <= 15; ++n) forum[1].messages.push_back(SweepMessage(n, {"　一行目", "", "　三行目"}));
  for (int n = 23; n <= 25; ++n) conference[0].messages.push_back(SweepMessage(n, {"", "　議事の続き"}));
  std::vector<std::string> longBody;
  for (int line = 1; line <= 30; ++line) longBody.push_back("　長い本文の" + std::to_string(line) + "行目");
  forum[2].rooms[1].messages.push_back(SweepMessage(3, longBody));
  return data;
}

LogKind BoardLogKind(std::uint8_t kind) {
  switch (kind) {
    case kCircle: return LogKind::kCircleBoard;
    case kClub: return LogKind::kClubBoard;
    default: return LogKind::kBbsBoard;
  }
}

// The rooms of a SIG's, VAP's or CUG's forum and conference rooms, each made
// due in the record; TETSUDO's forum is read as titles.
void AddRooms(std::vector<CheckedRoom>& rooms, ServiceRecord& record, const host::Service& service) {
  for (const host::Corner& corner : service.corners) {
    const bool forum = corner.kind == host::CornerKind::kForum;
    if (!forum && corner.kind != host::CornerKind::kConference) continue;
    const bool titles = forum && service.code == "TETSUDO";
    const auto add = [&](int level, int room, const host::Room& hostRoom) {
      At(forum ? record.forumInterval : record.conferenceInterval, level, room) = 1;
      At(forum ? record.forumAction : record.conferenceAction, level, room) = titles ? 1 : 0;
      rooms.push_back({service.code, forum ? LogKind::kForum : LogKind::kConference,
                       forum && !titles ? 0 : level, room, titles, &hostRoom});
    };
    for (std::size_t e = 0; e < corner.entries.size(); ++e) {
      const host::Room& entry = corner.entries[e];
      const int number = static_cast<int>(e + 1);
      if (!entry.IsLevel()) {
        add(0, number, entry);
        continue;
      }
      for (std::size_t r = 0; r < entry.rooms.size(); ++r)
        add(number, static_cast<int>(r + 1), entry.rooms[r]);
    }
  }
}

// How many whole copies of text stand in log at a line's start. A message
// is whole when the next message or the host's prompt came behind it: a
// copy that the marker follows was cut (a title is one line, whole with its
// line end).
int WholeCopies(const std::string& log, const std::string& text, bool markerCuts) {
  int copies = 0;
  for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
    if (at != 0 && log[at - 1] != '\n') continue;
    if (markerCuts && log.compare(at + text.size(), kLineLostMarker.size(), kLineLostMarker) == 0) continue;
    ++copies;
  }
  return copies;
}

// A line ends after the first byte of a two-byte character.
bool HasHalfCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsSjisLead(static_cast<std::uint8_t>(text[i]))) continue;
    if (i + 1 == text.size() || text[i + 1] == '\r' || text[i + 1] == '\n') return true;
    ++i;
  }
  return false;
}

// The WALL directory after a clean patrol: name and bytes of each file.
const std::vector<std::pair<std::string, std::string>>& CapturedStructures() {
  static const std::vector<std::pair<std::string, std::string>> files = [] {
    IntegrityWorld world(false);
    EXPECT_TRUE(world.Patrol());
    std::vector<std::pair<std::string, std::string>> captured;
    for (const auto& entry : std::filesystem::directory_iterator(world.dir.File("WALL"))) {
      const auto bytes = test::ReadBytes(entry.path().string());
      captured.emplace_back(entry.path().filename().string(), std::string(bytes.begin(), bytes.end()));
    }
    return captured;
  }();
  return files;
}

// The logs of the host's text: the service logs in their directories, and
// MAIL, BILL, PROF and NEWS beside them (not the global logs, nor the
// digest's pages in LOG/DIGEST).
bool IsTextLog(const std::filesystem::path& path) {
  const std::string dir = path.parent_path().filename().string();
  const std::string name = path.filename().string();
  if (dir == "DIGEST") return false;
  return dir != "LOG" || name == "MAIL" || name == "BILL" || name == "PROF" || name == "NEWS";
}

}  // namespace

std::string MessageBlock(const host::Message& message, int newest) {
  std::string block = "#" + host::FourDigits(message.number) + "/" + host::FourDigits(newest) + Sjis("　") +
                      message.date + " " + message.author + " " + message.title + "\r\n";
  for (const std::string& line : message.body) block += line + "\r\n";
  return block + "\r\n";
}

std::string TitleLine(const host::Message& message) {
  return host::FourColumns(message.number) + " " + message.date + " " + message.author + " " + message.title +
         "\r\n";
}

IntegrityWorld::IntegrityWorld(bool capturedBefore) : host(SweepHostData(), Ap().phone.View()) {
  machine.line.backend = &modem;
  OpenLine(machine.line);
  ConfigRecord& config = program.config.config;
  config.globalLogName = "G$M$D$H.LOG";
  config.sigRecording = 0;
  config.readAllUnread = 1;    // a clean patrol reads every room to its newest message
  config.autoMailReceive = 0;  // no mail step in these rows
  config.wallDir = dir.Dir() + "WALL/";
  std::filesystem::create_directories(dir.File("WALL"));
  CreatePatrolFiles(program, dir);

  std::vector<std::pair<int, int>> steps;
  for (std::size_t n = 0; n < kServices.size(); ++n) {
    const Registered& r = kServices[n];
    const host::Service* service = host::FindService(host.Data().services, r.code);
    ServiceRecord record = DefaultServiceRecord();
    record.code = r.code;
    record.kind = r.kind;
    record.servicePassword = r.password;
    if (r.kind == kBbs || r.kind == kCircle || r.kind == kClub) {
      record.boardInterval = 1;
      rooms.push_back({r.code, BoardLogKind(r.kind), 0, 0, false, &service->board});
    } else {
      AddRooms(rooms, record, *service);
    }
    WriteRecordAt(program.config.files.sev, n, record);
    ForumRecord forum;
    At(forum.oslPointer, 14, 14) = 1;  // a pointer no reader uses: the zero pointer guard does not ask
    WriteRecordAt(program.config.files.frm, n, forum);
    steps.emplace_back(kFirstServiceSlot + static_cast<int>(n), static_cast<int>(n + 1));
  }
  AptRecord pattern = DefaultAptRecord();
  pattern.name = "SWEEP";
  for (const auto& [slot, step] : steps)
    pattern.position[static_cast<std::size_t>(slot - 1)] = static_cast<std::uint8_t>(step);
  StorePattern(program, 1, pattern);
  std::ofstream(StructurePath("WAKABA"), std::ios::binary) << kMfStructure;
  if (!capturedBefore) return;
  for (const auto& [name, bytes] : CapturedStructures()) {
    std::ofstream(dir.File("WALL/" + name), std::ios::binary) << bytes;
  }
}

bool IntegrityWorld::Patrol(const LineFault& fault) { return PatrolWithFaults({fault}); }

bool IntegrityWorld::PatrolWithFaults(std::vector<LineFault> faults) {
  line.Arm(std::move(faults));
  RunStoredPattern(program, keys, clock.Now());
  // The run ends the call it logs out of or loses.
  return !program.call.carrierPresent;
}

std::string IntegrityWorld::StructurePath(const std::string& code) const {
  return StructureFilePath(program.config.config.wallDir.View(), code);
}

std::string IntegrityWorld::LogText(const CheckedRoom& room) const {
  const std::optional<ServiceLogPath> path =
      ServiceLogName(program.config.config, room.code, room.kind, room.logLevel, room.room, !room.titles);
  if (!path) return {};
  const auto bytes = test::ReadBytes(path->file);
  return {bytes.begin(), bytes.end()};
}

Tally IntegrityWorld::Count() const {
  Tally tally;
  for (const CheckedRoom& room : rooms) {
    const std::string log = LogText(room);
    const std::vector<host::Message>& messages = room.hostRoom->messages;
    const int newest = messages.empty() ? 0 : messages.back().number;
    for (const host::Message& message : messages) {
      const int copies = room.titles ? WholeCopies(log, TitleLine(message), false)
                                     : WholeCopies(log, MessageBlock(message, newest), true);
      if (copies == 1) continue;
      (copies == 0 ? tally.lost : tally.doubled) += 1;
      tally.notes.push_back(room.code + " " + std::to_string(room.logLevel) + ":" +
                            std::to_string(room.room) + " #" + std::to_string(message.number) + " x" +
                            std::to_string(copies));
    }
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.File("LOG"))) {
    if (!entry.is_regular_file() || !IsTextLog(entry.path())) continue;
    const auto bytes = test::ReadBytes(entry.path().string());
    const std::string text(bytes.begin(), bytes.end());
    const std::string name = entry.path().filename().string();
    if (text.find("NO CARRIER") != std::string::npos) {
      ++tally.noCarrier;
      tally.notes.push_back("NO CARRIER in " + name);
    }
    const std::size_t marker = text.find(kLineLostMarker);
    if (marker != std::string::npos) {
      ++tally.markers;
      if (text.find(kLineLostMarker, marker + 1) != std::string::npos)
        tally.notes.push_back("two markers in " + name);
    }
    if (HasHalfCharacter(text)) {
      ++tally.halfChars;
      tally.notes.push_back("half a character in " + name);
    }
  }
  return tally;
}

}  // namespace rumo
