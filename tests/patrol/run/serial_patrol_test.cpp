// The demo patrol over the serial port, to a Hayes modem on a pseudo-terminal
// with honest lines, leaves the same logs and unread pointers byte for byte
// as over the built-in modem.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "host/host_data_file.h"
#include "host/in_process_host.h"
#include "line/call_fixture.h"
#include "line/pty_modem.h"
#include "patrol/run/patrol_files.h"
#include "patrol/run/stored_pattern_run.h"
#include "platform/line/virtual_modem.h"

namespace rumo {
namespace {

// The demo world with billing, a SIG, a VAP and a BBS in its pattern.
struct DemoPatrol : CallFixture {
  DemoPatrol() {
    ConfigRecord& config = program.config.config;
    config.globalRecording = 1;
    config.wallDir = dir.Dir() + "WALL/";
    std::filesystem::create_directories(dir.File("WALL"));
    CreatePatrolFiles(program, dir);
    StoreDemoPatrol(program);
  }

  // Runs the pattern, which ends the call; every file the run left in
  // LOG, WALL and the service records, by name.
  std::map<std::string, std::string> Run(LineBackend& line) {
    machine.line.backend = &line;
    OpenLine(machine.line);
    RunStoredPattern(program, keys, clock.Now());
    EXPECT_FALSE(program.call.carrierPresent);  // the run has ended the call
    std::map<std::string, std::string> files;
    for (const char* folder : {"LOG", "WALL"}) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.File(folder))) {
        if (entry.is_regular_file())
          files[entry.path().lexically_relative(dir.Dir())] = FileText(entry.path());
      }
    }
    for (const char* records : {"RUMO.SEV", "RUMO.FRM"}) files[records] = FileText(dir.File(records));
    return files;
  }

  host::InProcessHost host{host::LoadHostData(RUMO_DEMO_DATA), Ap().phone.View()};
};

TEST(SerialPatrol, LeavesTheSameLogsAndPointersAsTheBuiltInModem) {
  DemoPatrol builtIn;
  VirtualModem modem(builtIn.host, false);
  const std::map<std::string, std::string> expected = builtIn.Run(modem);
  ASSERT_GT(expected.size(), 4U);
  ASSERT_NE(expected.at("LOG/BILL").size(), 0U);

  DemoPatrol serial;
  PtyModem pty(serial.clock, serial.host);
  if (!pty.Ready()) GTEST_SKIP() << "no pseudo-terminals here";
  serial.machine.line.name = pty.Device();
  const std::map<std::string, std::string> got = serial.Run(pty);
  EXPECT_EQ(got.size(), expected.size());
  for (const auto& [name, bytes] : expected) {
    const auto it = got.find(name);
    ASSERT_NE(it, got.end()) << name;
    EXPECT_TRUE(it->second == bytes) << name << " differs";
  }
  EXPECT_EQ(serial.FileText("TEL/TELFEE.TEL").size(), builtIn.FileText("TEL/TELFEE.TEL").size());
}

}  // namespace
}  // namespace rumo
