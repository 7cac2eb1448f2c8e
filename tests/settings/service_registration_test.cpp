// The service registration screen: key scripts over the list and what
// lands in RUMO.SEV, RUMO.FRM and RUMO.APT.
#include <gtest/gtest.h>

#include "config/unused_entry.h"
#include "settings/settings_files_fixture.h"

namespace rumo {
namespace {

struct RegistrationCase {
  const char* what;
  Keys keys;
  std::size_t record;
  std::string code;
  std::uint8_t kind;
  std::string password;
};

TEST_F(SettingsFilesTest, RegistrationStoresTheCodeInCapitalsWithItsKind) {
  const std::string& unused = UnusedEntryName();
  const std::vector<RegistrationCase> cases = {
      {"a SIG in lower case", {kR, "sigpc\r", kR}, 0, "SIGPC", kSig, ""},
      {"a CUG asks for its password, twice",
       {kD, kR, "cugx\r", kU, kR, "Pw1\r", "Pw1\r"},
       1,
       "CUGX",
       kCug,
       "Pw1"},
      {"two typings that differ keep the stored one",
       {kD, kR, std::string(kKeyClr) + "cugz\r", kR, "Pw2\r", "Pw3\r"},
       1,
       "CUGZ",
       kCug,
       "Pw1"},
      {"the password left with ESC",
       {kD, kR, std::string(kKeyClr) + "cugy\r", kR, "zz", kE},
       1,
       "CUGY",
       kCug,
       "Pw1"},
      {"the second typing left with ESC",
       {kD, kR, std::string(kKeyClr) + "cugy\r", kR, "zz\r", "zz", kE},
       1,
       "CUGY",
       kCug,
       "Pw1"},
      {"a club on the second page, with its password",
       {kRight, kR, "club1\r", kD, kD, kD, kR, "shashin\r", "shashin\r"},
       20,
       "CLUB1",
       kClub,
       "shashin"},
      {"an empty code stays unregistered", {kD, kD, kR, kR}, 2, unused, kSig, ""},
      {"ESC on the kinds changes nothing", {kD, kD, kR, "bbs\r", kE}, 2, unused, kSig, ""},
  };
  for (const RegistrationCase& c : cases) {
    SCOPED_TRACE(c.what);
    Run(kRegistrationRow, c.keys);
    const ServiceRecord service = Service(c.record);
    EXPECT_EQ(service.code.Str(), c.code);
    EXPECT_EQ(service.kind, c.kind);
    EXPECT_EQ(service.servicePassword.Str(), c.password);
  }
}

TEST_F(SettingsFilesTest, RegistrationKeepsTheReadingSettings) {
  ServiceRecord service = DefaultServiceRecord();
  service.code = "SIGA";
  At(service.forumInterval, 2, 3) = 4;
  service.boardAction = 1;
  Store(0, service);
  Run(kRegistrationRow, {kR, std::string(kKeyClr) + "sigb\r", kR});
  service.code = "SIGB";
  EXPECT_EQ(Serialize(Service(0)), Serialize(service));
}

TEST_F(SettingsFilesTest, DeletingAServiceEmptiesBothRecordsAndKeepsPatternSteps) {
  ServiceRecord service = DefaultServiceRecord();
  service.code = "SIGA";
  service.kind = kCug;
  service.servicePassword = "secret";
  At(service.libraryInterval, 0, 1) = 3;
  Store(4, service);
  ForumRecord forum;
  forum.boardPointer = 12;
  At(forum.forumPointer, 0, 1) = 7;
  Store(4, forum);
  AptRecord pattern = DefaultAptRecord();
  pattern.position[4 + kFirstServiceSlot - 1] = 1;
  Store(0, pattern);
  Run(kRegistrationRow, {kD, kD, kD, kD, "d", "n"});
  EXPECT_EQ(Service(4).code.Str(), "SIGA");
  Run(kRegistrationRow, {kD, kD, kD, kD, "D", kR});
  EXPECT_EQ(Serialize(Service(4)), Serialize(DefaultServiceRecord()));
  EXPECT_EQ(Serialize(Forum(4)), Serialize(ForumRecord{}));
  EXPECT_EQ(Serialize(Pattern(0)), Serialize(pattern));
}

TEST_F(SettingsFilesTest, ExchangingServicesMovesTheirRecordsAndPatternSlots) {
  Register(0, "SIGA");
  Register(5, "SIGB", kBbs);
  ForumRecord forum;
  forum.boardPointer = 9;
  Store(0, forum);
  AptRecord pattern = DefaultAptRecord();
  pattern.position[3] = 3;  // slot 4: service 0
  Store(0, pattern);
  Run(kRegistrationRow, {"x", kE});
  EXPECT_EQ(Service(0).code.Str(), "SIGA");

  Run(kRegistrationRow, {"X", kD, kD, kD, kD, kD, kR});
  EXPECT_EQ(Service(0).code.Str(), "SIGB");
  EXPECT_EQ(Service(0).kind, kBbs);
  EXPECT_EQ(Service(5).code.Str(), "SIGA");
  EXPECT_EQ(Forum(5).boardPointer, 9);
  EXPECT_EQ(Forum(0).boardPointer, 0);
  EXPECT_EQ(Pattern(0).position[3], 0);
  EXPECT_EQ(Pattern(0).position[8], 3);

  // Record 99 has no slot: the patterns stay as they are.
  Run(kRegistrationRow, {kD, kD, kD, kD, kD, "x", kRight, kRight, kRight, kRight, kU, kR});
  EXPECT_EQ(Service(99).code.Str(), "SIGA");
  EXPECT_EQ(Pattern(0).position[8], 3);
}

}  // namespace
}  // namespace rumo
