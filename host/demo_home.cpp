// vanhost_demo_home: prepares a RUMO home folder for the demo, so that its
// access point 1 dials a running vanhost with a demo user (access point 2
// with a user whose first call is cut, and one new call allowed), the demo host's
// services are registered with rooms to read every run, and run pattern 1
// ("デモ巡回") runs the UP directory's PAD file (a posting to PCSOFT), collects
// the billing and visits the services; F8's Quick VAN runs the program's own
// transfer, and downloads land in DOWN/; F9 offers the addresses of RUMO.USR
// and the text UP/MAIL.TXT.
// Usage: vanhost_demo_home DIR HOST:PORT USER_ID PASSWORD
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "config/apt_record.h"
#include "config/config_state.h"
#include "config/forum_record.h"
#include "config/host_extras.h"
#include "config/load_configuration.h"
#include "config/record_file.h"
#include "config/service_record.h"
#include "line/password_scramble.h"
#include "platform/utilities/sjis_text.h"

namespace {

struct DemoService {
  const char* code;
  std::uint8_t kind;
  const char* password;
  std::vector<std::pair<int, int>> forumRooms;       // level, room read every run
  std::vector<std::pair<int, int>> conferenceRooms;  // likewise
};

// The demo host's world (host/demo.json): the rooms that hold messages.
const std::vector<DemoService>& DemoServices() {
  static const std::vector<DemoService> services = {
      {"PCSOFT", rumo::kSig, "", {{0, 1}, {0, 2}, {3, 1}, {3, 2}}, {{0, 1}, {0, 2}}},
      {"TETSUDO", rumo::kVap, "", {{0, 1}, {0, 2}}, {{0, 1}}},
      {"DENGON", rumo::kBbs, "", {}, {}},
      {"C0001", rumo::kCircle, "maru", {}, {}},
      {"K0001", rumo::kClub, "shashin", {}, {}},
  };
  return services;
}

constexpr std::uint8_t kEveryRun = 1;

// The PAD file of the pattern's first step: a message posted to room 1 of
// PCSOFT's forum, the room's messages (the new one among them) read into a
// file of the LOG directory, and what the host said kept in the PAD log;
// then the PAD sample of PCSOFT's library fetched into DOWN/ and the user's
// own profile read into the PROF log. (A PAD posting names its room by
// number; the demo's boards take a bare "W".)
constexpr std::string_view kDemoPad =
    "#LOGOPEN=PADLOG.TXT\r\n"
    "#POST\r\n#JUMP=PCSOFT,1\r\n#MES=1\r\n#TITLE=ＰＡＤから\r\n"
    "巡回の最初にＰＡＤで書き込みました。\r\n#END\r\n"
    "#DOWNMES\r\n#JUMP=PCSOFT,1\r\n#MES=1\r\n#FILE=PCSOFT.TXT\r\n#NO=1-\r\n"
    "#LOGCLOSE\r\n"
    "#DOWNLOAD\r\n#JUMP=PCSOFT,4\r\n#OSL=1\r\n#NO=41\r\n"
    "#PROF\r\n#ID=rum00002\r\n#END\r\n";

// F9's address list (in the folder that RUMO names: the home) and a text to
// send from the UP directory.
// The ID of access point 2, "断線デモ", and its redial pause in seconds.
constexpr const char* kCutUser = "RUM00010";
constexpr const char* kCutUserPassword = "wakaba";
constexpr std::uint16_t kCutRedialSeconds = 10;

constexpr std::string_view kDemoAddresses = "RUM00001 山田　一郎\r\nRUM00008 田中　三郎\r\n";
constexpr std::string_view kDemoMailText = "デモのメールです。\r\nRUMO から送りました。\r\n";

bool WriteDemoFile(const std::string& path, std::string_view utf8) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << rumo::Sjis(utf8);
  return static_cast<bool>(out.flush());
}

// Records 0.. of RUMO.SEV and RUMO.FRM, and pattern 1 in RUMO.APT: the PAD
// step first, the billing next, then each service in turn. A board pointer of 1 keeps the
// zero pointer guard from asking on the first run.
void RegisterDemoServices(const rumo::ConfigState& state) {
  rumo::AptRecord pattern;
  pattern.name = rumo::Sjis("デモ巡回");
  pattern.position[rumo::kPadSlot - 1] = 1;
  pattern.position[rumo::kBillSlot - 1] = 2;
  for (std::size_t n = 0; n < DemoServices().size(); ++n) {
    const DemoService& d = DemoServices()[n];
    rumo::ServiceRecord service = rumo::DefaultServiceRecord();
    service.code = d.code;
    service.kind = d.kind;
    service.servicePassword = d.password;
    for (const auto& [level, room] : d.forumRooms) rumo::At(service.forumInterval, level, room) = kEveryRun;
    for (const auto& [level, room] : d.conferenceRooms) {
      rumo::At(service.conferenceInterval, level, room) = kEveryRun;
    }
    if (d.kind == rumo::kBbs || d.kind == rumo::kCircle || d.kind == rumo::kClub)
      service.boardInterval = kEveryRun;
    rumo::WriteRecordAt(state.files.sev, n, service);
    rumo::ForumRecord forum;
    forum.boardPointer = 1;
    rumo::WriteRecordAt(state.files.frm, n, forum);
    pattern.position[rumo::kFirstServiceSlot - 1 + n] = static_cast<std::uint8_t>(n + 3);
  }
  rumo::WriteRecordAt(state.files.apt, 0, pattern);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s DIR HOST:PORT USER_ID PASSWORD\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  if (!std::filesystem::is_directory(dir)) {
    std::fprintf(stderr, "vanhost_demo_home: %s is no directory\n", dir.c_str());
    return 1;
  }
  if (dir.back() != '/') dir += '/';
  if (std::string(argv[2]).size() > rumo::ShortString<15>::kCapacity) {
    std::fprintf(stderr, "vanhost_demo_home: %s is longer than a telephone number may be (15)\n", argv[2]);
    return 1;
  }
  const auto key = rumo::ScrambleKeyFromSetting(std::getenv("RUMO_PASSWORD_KEY"));
  if (!key) {
    std::fprintf(stderr, "vanhost_demo_home: RUMO_PASSWORD_KEY must be exactly %zu bytes\n",
                 rumo::kScrambleKeyLength);
    return 1;
  }

  rumo::ConfigState state;
  rumo::CapturedConsole quiet;
  rumo::LoadConfiguration(state, rumo::ProgramPath{dir, "RUMO"}, rumo::MachineSettings{}, quiet);
  state.config.userId[0] = argv[3];
  state.config.password[0] = rumo::ScramblePassword(*key, argv[4]);
  // The second ID's line drops in its first call's first service (see demo.json).
  state.config.userId[1] = kCutUser;
  state.config.password[1] = rumo::ScramblePassword(*key, kCutUserPassword);
  // The demo's downloads go by the program's own Quick VAN into DOWN/.
  const std::string downDir = dir + "DOWN/";
  if (downDir.size() > rumo::ShortString<80>::kCapacity) {
    std::fprintf(stderr, "vanhost_demo_home: %s is longer than a directory setting may be (80)\n",
                 downDir.c_str());
    return 1;
  }
  std::filesystem::create_directories(downDir);
  state.config.downDir = downDir;
  state.config.internalQuickVan = 1;
  // A PAD that has run is appended to PAD.OLD, so its postings stay at hand.
  state.config.padDisposal = static_cast<std::uint8_t>(rumo::PadDisposalMethod::kAppendToOld);
  rumo::WriteConfigRecord(state);
  const std::string upDir = state.config.upDir.Str();
  for (const auto& [path, text] :
       {std::pair{upDir + "PAD", kDemoPad}, std::pair{upDir + "MAIL.TXT", kDemoMailText},
        std::pair{dir + "RUMO.USR", kDemoAddresses}}) {
    if (!WriteDemoFile(path, text)) {
      std::fprintf(stderr, "vanhost_demo_home: cannot write %s\n", path.c_str());
      return 1;
    }
  }

  rumo::HostRecord& ap = rumo::AccessPoint(state, 1);
  ap.apName = rumo::Sjis("デモホスト");
  ap.phone = argv[2];
  // The same host as that ID, with one new call to go on with a cut patrol.
  rumo::HostRecord& cut = rumo::AccessPoint(state, 2);
  cut.apName = rumo::Sjis("断線デモ");
  cut.phone = argv[2];
  cut.userSlot = 1;
  cut.redialInterval = kCutRedialSeconds;
  rumo::WriteHostRecords(state);
  // No fee cap from an earlier demo: the home is prepared afresh.
  state.hostExtras = {};
  state.hostExtras[1].resumeCalls = 1;
  rumo::WriteHostExtras(state);
  RegisterDemoServices(state);
  std::printf("vanhost_demo_home: %s dials %s as %s\n", dir.c_str(), argv[2], argv[3]);
  return 0;
}
