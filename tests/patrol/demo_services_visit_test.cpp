// A visit to each kind of service of the demo host's world, in process on
// the virtual clock: each is entered, captures its structure once where its
// kind has one, and writes its records back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/host_data_file.h"
#include "line/dial_access_point.h"
#include "line/login.h"
#include "patrol/service_log.h"
#include "patrol/service_visit.h"
#include "patrol/structure_file.h"
#include "vanhost_line.h"
#include "visit_world.h"

namespace rumo {
namespace {

struct DemoService {
  const char* code;
  std::uint8_t kind;
  const char* password;
  bool capturesStructure;  // a BBS gets its file from the pointer setting, a CUG never
};

const std::vector<DemoService>& DemoServices() {
  static const std::vector<DemoService> services = {
      {"PCSOFT", kSig, "", true},  {"TETSUDO", kVap, "", true},        {"WAKABA", kCug, "wakaba", false},
      {"DENGON", kBbs, "", false}, {"C0001", kCircle, "wakaba", true}, {"K0001", kClub, "wakaba", true},
  };
  return services;
}

struct DemoWorld : ::testing::Test, VisitWorld {
  DemoWorld() {
    machine.line.backend = &line.modem;
    OpenLine(machine.line);
    program.call.carrierPresent = false;
    program.config.config.userId[0] = "RUM00002";
    program.config.config.logDir = dir.Dir() + "LOG/";
    for (std::size_t n = 0; n < DemoServices().size(); ++n) {
      const DemoService& s = DemoServices()[n];
      AddService(static_cast<int>(n), s.code, s.kind, true, 1, s.password);
    }
  }
  [[nodiscard]] std::string StructurePath(const DemoService& s) const {
    return StructureFilePath(program.config.config.wallDir.View(), s.code);
  }

  VanhostLine line{Ap().phone.View(), host::LoadHostData(RUMO_DEMO_DATA)};
};

TEST_F(DemoWorld, EveryKindIsEnteredCapturesItsStructureOnceAndWritesItsRecords) {
  ASSERT_TRUE(DialAccessPoint(program, 1));
  ASSERT_EQ(Login(program), WaitEnd::kMatched);
  ASSERT_FALSE(program.call.loginFailed);

  for (std::size_t n = 0; n < DemoServices().size(); ++n) {
    const DemoService& s = DemoServices()[n];
    SCOPED_TRACE(s.code);
    current = CurrentService{};
    ServiceVisit(program, current, static_cast<int>(n));
    EXPECT_FALSE(gAbortRequested);
    EXPECT_TRUE(program.call.carrierPresent);
    EXPECT_NE(StoredService(static_cast<int>(n)).lastVisit.date, 0) << "the records are written back";
    EXPECT_EQ(std::filesystem::exists(StructurePath(s)), s.capturesStructure);
  }
  const std::string sig =
      FileText("WALL/" + std::filesystem::path(StructurePath(DemoServices()[0])).filename().string());
  for (const char* name : {"自動巡回ソフト", "定例会議", "ソフト紹介", "通信ソフト"}) {
    EXPECT_NE(sig.find(S(name)), std::string::npos) << name << " in the SIG's structure file";
  }

  // The second visit navigates by the file: nothing is captured again.
  const auto before = std::filesystem::last_write_time(StructurePath(DemoServices()[0]));
  CurrentService again;
  ServiceVisit(program, again, 0);
  EXPECT_EQ(std::filesystem::last_write_time(StructurePath(DemoServices()[0])), before);
  EXPECT_EQ(again.structure.List(SubService::kForum).topCount, 3);
}

}  // namespace
}  // namespace rumo
