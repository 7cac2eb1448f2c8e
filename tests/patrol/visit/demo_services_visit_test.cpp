// A visit to each kind of service of the demo host's world, in process on
// the virtual clock: each is entered, captures its structure once where its
// kind has one, and writes its records back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/host_data_file.h"
#include "line/dial_access_point.h"
#include "line/login.h"
#include "line/vanhost_line.h"
#include "patrol/service/service_log.h"
#include "patrol/service/structure_set_aside.h"
#include "patrol/structure/structure_file.h"
#include "patrol/visit/service_visit.h"
#include "patrol/visit/visit_world.h"
#include "platform/utilities/number_text.h"

namespace rumo {
namespace {

// The position of an entry doubles as its record number in RUMO.SEV and RUMO.FRM, and the tests
// pick entries by position (0, 3 and 4), so a new service belongs at the end.
struct DemoService {
  const char* code;
  std::uint8_t kind;
  const char* password;
  bool capturesStructure;  // a BBS gets its file from the pointer setting, a CUG never
};

const std::vector<DemoService>& DemoServices() {
  static const std::vector<DemoService> services = {
      {"PCSOFT", kSig, "", true},  {"TETSUDO", kVap, "", true},      {"WAKABA", kCug, "midori", false},
      {"DENGON", kBbs, "", false}, {"C0001", kCircle, "maru", true}, {"K0001", kClub, "shashin", true},
  };
  return services;
}

// VisitWorld starts with a call already up on a scripted peer. This world takes both away: the
// line gets the demo host's modem and the carrier flag is cleared, so a test has to dial and log
// in before its first ServiceVisit.
struct DemoWorld : ::testing::Test, VisitWorld {
  DemoWorld() {
    // The backend is exchanged before OpenLine because opening is what raises DTR and RTS on the
    // backend in place at that moment.
    machine.line.backend = &line.modem;
    OpenLine(machine.line);
    program.call.carrierPresent = false;
    program.config.config.userId[0] = "RUM00002";
    // GlobalLogSoFar reads LOG/VAN0304.LOG under this directory; VisitWorld's call date is 4
    // March.
    program.config.config.logDir = dir.Dir() + "LOG/";
    for (std::size_t n = 0; n < DemoServices().size(); ++n) {
      const DemoService& s = DemoServices()[n];
      // The pointer is set for every service, so the zero pointer guard does not ask and hold up
      // the visit.
      AddService(static_cast<int>(n), s.code, s.kind, true, 1, s.password);
    }
  }
  [[nodiscard]] std::string StructurePath(const DemoService& s) const {
    return StructureFilePath(program.config.config.wallDir.View(), s.code);
  }

  // As a member it is constructed before the constructor body runs, which is why &line.modem can
  // be handed over there.
  VanhostLine line{Ap().phone.View(), host::LoadHostData(RUMO_DEMO_DATA)};
};

TEST_F(DemoWorld, EveryKindIsEnteredCapturesItsStructureOnceAndWritesItsRecords) {
  // Dialling and login are asserted, not expected: the visits below all run over this one call and
  // would only add follow-up failures without it.
  ASSERT_TRUE(DialAccessPoint(program, 1));
  ASSERT_EQ(Login(program), WaitEnd::kMatched);
  ASSERT_FALSE(program.call.loginFailed);

  for (std::size_t n = 0; n < DemoServices().size(); ++n) {
    const DemoService& s = DemoServices()[n];
    SCOPED_TRACE(s.code);
    // A fresh CurrentService, so that no structure or record of the service before can pass for
    // this one's.
    current = CurrentService{};
    ServiceVisit(program, current, static_cast<int>(n));
    EXPECT_FALSE(gAbortRequested);
    EXPECT_TRUE(program.call.carrierPresent);
    // StoredService reads RUMO.SEV again, so a date here shows that the record reached the file
    // and not just memory.
    EXPECT_NE(StoredService(static_cast<int>(n)).lastVisit.date, 0) << "the records are written back";
    EXPECT_EQ(std::filesystem::exists(StructurePath(s)), s.capturesStructure);
  }
  // The SIG's file, line by line as the host showed its menus (two items a
  // line, the second at byte 41).
  const std::string sig =
      FileText("WALL/" + std::filesystem::path(StructurePath(DemoServices()[0])).filename().string());
  std::vector<std::string> lines;
  // Text after the last CR LF still becomes a line: find gives npos, the oversized count makes
  // substr take the rest, and at moves to the end, which stops the loop.
  for (std::size_t at = 0; at < sig.size();) {
    const std::size_t end = sig.find("\r\n", at);
    lines.push_back(sig.substr(at, end - at));
    at = end == std::string::npos ? sig.size() : end + 2;
  }
  // The width is counted in bytes after S has converted the text. A short first item is filled
  // with blanks to 40 bytes, so the second starts at offset 40, the 41st byte.
  const auto packed = [](std::string_view first, std::string_view second) {
    std::string text = S(first);
    text.resize(40, ' ');
    return text + S(second);
  };
  // Must stop the test when it fails, since lines[0] and lines.begin() + 1 below need at least one
  // line.
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines[0].starts_with("[@NAME=") && lines[0].find("(PCSOFT)") != std::string::npos) << lines[0];
  // An odd last item stands alone without padding, as the third forum item does. That item has a
  // menu of its own, whose two entries follow under the heading with the suffix -3.
  const std::vector<std::string> expected = {
      "[@SERVICE=1,2,3,4,5]",
      S("[@ﾌｫｰﾗﾑ]"),
      packed("　１．自動巡回ソフト", "　２．通信全般"),
      S("　３．機種別"),
      S("[@ﾌｫｰﾗﾑ-3]"),
      packed("　１．ＰＣ－９８０１", "　２．ＤＯＳ／Ｖ"),
      S("[@電子会議室]"),
      packed("　１．定例会議", "　２．新人歓迎室"),
      "[@OSL]",
      packed("　１．ソフト紹介", "　２．催し物案内"),
      S("[@ﾗｲﾌﾞﾗﾘ]"),
      packed("　１．通信ソフト", "　２．ユーティリティ"),
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);

  // The second visit navigates by the file: nothing is captured again.
  const auto before = std::filesystem::last_write_time(StructurePath(DemoServices()[0]));
  // Starts empty, so the topCount of 3 checked below, the three forum items, has to come from the
  // file on disk.
  CurrentService again;
  ServiceVisit(program, again, 0);
  EXPECT_EQ(std::filesystem::last_write_time(StructurePath(DemoServices()[0])), before);
  EXPECT_EQ(again.structure.List(SubService::kForum).topCount, 3);
}

// The global log as far as it is written, and the lines still held for it.
std::string GlobalLogSoFar(DemoWorld& world) {
  world.program.logs.global.Flush();  // what the log holds in memory
  std::string text = world.FileText("LOG/VAN0304.LOG");
  const ReceptionState& r = world.program.reception;
  for (int i = 0; i < r.captureCount; ++i) text += r.captureLines[static_cast<std::size_t>(i)].View();
  return text;
}

TEST_F(DemoWorld, ABrokenStructureFileIsSetAsideCapturedAgainWhereTheKindCapturesAndTold) {
  struct Case {
    std::size_t service;  // in DemoServices()
    std::string bytes;
    bool capturedAgain;
  };
  // PCSOFT and C0001 get a new file from the visit. DENGON is a BBS, whose visit captures none, so
  // its path stays empty once the broken file has been moved.
  const std::vector<Case> cases = {
      {0, "", true},                                        // PCSOFT, empty
      {4, "\x8e\x7f\x01[x\r\n\xff\xfe\r\n", true},          // C0001, random
      {3, "[@NAME=x]\r\n[@SERVICE=1,1,0,0,0]\r\n", false},  // DENGON, two under one number
  };
  ASSERT_TRUE(DialAccessPoint(program, 1));
  ASSERT_EQ(Login(program), WaitEnd::kMatched);
  for (const Case& c : cases) {
    const DemoService& s = DemoServices()[c.service];
    SCOPED_TRACE(s.code);
    const std::string path = StructurePath(s);
    // Drops the four characters of ".---", so PCSOFT.--- becomes PCSOFT.BAD.
    const std::string bad = path.substr(0, path.size() - 4) + ".BAD";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // visit reads them. Binary mode keeps them exact for the comparison below.
    std::ofstream(path, std::ios::binary) << c.bytes;
    current = CurrentService{};
    ServiceVisit(program, current, static_cast<int>(c.service));
    EXPECT_EQ(FileText("WALL/" + std::filesystem::path(bad).filename().string()), c.bytes)
        << "kept for the user";
    EXPECT_EQ(std::filesystem::exists(path), c.capturedAgain);
    if (c.capturedAgain) {
      EXPECT_EQ(current.structure.MenuNumber(SubService::kForum), 1) << "read by the new file";
    }
    const std::string name = std::string(s.code) + ".---";
    EXPECT_TRUE(screens.ShowedMessage(S("構造ファイル ") + name + S(" が壊れています")));
    EXPECT_NE(GlobalLogSoFar(*this).find(S("*** RUMO: 構造ファイル ") + name + S(" が壊れていたので ") +
                                         s.code + S(".BAD に移しました\r\n")),
              std::string::npos);
    EXPECT_NE(StoredService(static_cast<int>(c.service)).lastVisit.date, 0) << "the visit went on";
  }
}

// The order is .BAD, then .B01 to .B99. Existence alone makes a name taken, so empty files are
// enough here.
TEST(StructureSetAside, TakesTheFirstFreeName) {
  test::TempDir dir;
  const std::string path = dir.File("PCSOFT.---");
  EXPECT_EQ(SetAsideName(path), dir.File("PCSOFT.BAD"));
  std::ofstream(dir.File("PCSOFT.BAD")) << "";
  EXPECT_EQ(SetAsideName(path), dir.File("PCSOFT.B01"));
  // Fills .B01 to .B98 and leaves .B99 as the one free name. With that taken too, SetAsideName
  // returns .B99 again instead of failing.
  for (int n = 1; n <= 98; ++n) std::ofstream(dir.File("PCSOFT.B" + ZeroPad2(n).Str())) << "";
  EXPECT_EQ(SetAsideName(path), dir.File("PCSOFT.B99"));
  std::ofstream(dir.File("PCSOFT.B99")) << "";
  EXPECT_EQ(SetAsideName(path), dir.File("PCSOFT.B99")) << "the last one is replaced";
}

}  // namespace
}  // namespace rumo
