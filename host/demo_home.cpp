// vanhost_demo_home: prepares a RUMO home folder for the demo, so that its
// access point 1 dials a running vanhost with a demo user.
// Usage: vanhost_demo_home DIR HOST:PORT USER_ID PASSWORD
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/config_state.h"
#include "config/load_configuration.h"
#include "line/password_scramble.h"
#include "platform/sjis_text.h"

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
  rumo::WriteConfigRecord(state);

  rumo::HostRecord& ap = rumo::AccessPoint(state, 1);
  ap.apName = rumo::Sjis("デモホスト");
  ap.phone = argv[2];
  rumo::WriteHostRecords(state);
  std::printf("vanhost_demo_home: %s dials %s as %s\n", dir.c_str(), argv[2], argv[3]);
  return 0;
}
