// The service registration screen: key scripts over the list and what
// lands in RUMO.SEV, RUMO.FRM and RUMO.APT.
#include <gtest/gtest.h>

#include "config/unused_entry.h"
#include "settings/settings_files_fixture.h"

namespace rumo {
namespace {

// One key script over the registration list, the record it should change, and the code, kind and
// password that must then be on disk. The cases of a test share the files, so a later script
// starts from the records that the earlier ones stored, and its keys count on them.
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
  // Record 1 becomes a CUG with the password Pw1 in the second case. The three after it give a new
  // code or type the same one again, but fail or leave the password entry, so the code is stored
  // while Pw1 stays. They need no Up in the kind chooser, since it starts on the stored kind.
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
    // The password keeps its case, as Pw1 shows, while the code is turned into capitals.
    EXPECT_EQ(service.servicePassword.Str(), c.password);
  }
}

TEST_F(SettingsFilesTest, RegistrationKeepsTheReadingSettings) {
  ServiceRecord service = DefaultServiceRecord();
  service.code = "SIGA";
  // A record rebuilt from the defaults instead of edited would lose this interval.
  At(service.forumInterval, 2, 3) = 4;
  service.boardAction = 1;
  Store(0, service);
  Run(kRegistrationRow, {kR, std::string(kKeyClr) + "sigb\r", kR});
  // The expected record differs from the stored one in its code alone, so the comparison covers
  // every other setting, the kind included.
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
  // Index 4 + 4 - 1 = 7, the slot of service 4.
  pattern.position[4 + kFirstServiceSlot - 1] = 1;
  Store(0, pattern);
  // The letter asks first: "n" leaves the service alone, and Return in the next run confirms.
  Run(kRegistrationRow, {kD, kD, kD, kD, "d", "n"});
  EXPECT_EQ(Service(4).code.Str(), "SIGA");
  Run(kRegistrationRow, {kD, kD, kD, kD, "D", kR});
  EXPECT_EQ(Serialize(Service(4)), Serialize(DefaultServiceRecord()));
  EXPECT_EQ(Serialize(Forum(4)), Serialize(ForumRecord{}));
  // Deleting leaves the step with the slot, even though its service is gone; an exchange, by
  // contrast, rewrites the steps.
  EXPECT_EQ(Serialize(Pattern(0)), Serialize(pattern));
}

// The keys that move a list's highlight from record `from` to record `to`:
// left and right change the page and start on its first row.
Keys MoveKeys(std::size_t from, std::size_t to) {
  Keys keys;
  // A page has 20 rows. From 5 to 98 this gives four Rights, which put the row at 0, and then 18
  // Downs; from 99 to 96 the page stays and three Ups go from row 19 to 16.
  std::size_t row = from % 20;
  // The row is reset in the loop's step, so it keeps its start value when no page is turned.
  for (std::size_t page = from / 20; page < to / 20; ++page, row = 0) keys.push_back(kRight);
  for (std::size_t page = from / 20; page > to / 20; --page, row = 0) keys.emplace_back(kKeyLeft);
  for (; row < to % 20; ++row) keys.push_back(kD);
  // Runs just for a move up within one page, as a turned page leaves the row at 0.
  for (; row > to % 20; --row) keys.push_back(kU);
  return keys;
}

TEST_F(SettingsFilesTest, ExchangingServicesMovesTheirRecordsAndPatternSteps) {
  Register(0, "SIGA");
  Register(5, "SIGB", kBbs);
  ForumRecord forum;
  forum.boardPointer = 9;
  Store(0, forum);
  AptRecord pattern = DefaultAptRecord();
  pattern.position[3] = 3;  // slot 4: service 0
  Store(0, pattern);
  // ESC while the partner is being chosen gives up the exchange.
  Run(kRegistrationRow, {"x", kE});
  EXPECT_EQ(Service(0).code.Str(), "SIGA");

  // The first record is the one highlighted at "X"; five Downs and Return choose record 5 as its
  // partner.
  Run(kRegistrationRow, {"X", kD, kD, kD, kD, kD, kR});
  EXPECT_EQ(Service(0).code.Str(), "SIGB");
  EXPECT_EQ(Service(0).kind, kBbs);
  EXPECT_EQ(Service(5).code.Str(), "SIGA");
  EXPECT_EQ(Forum(5).boardPointer, 9);
  EXPECT_EQ(Forum(0).boardPointer, 0);
  EXPECT_EQ(Pattern(0).position[3], 0);
  // The step follows the service from index 0 + 3 to index 5 + 3, so SIGA keeps its place in the
  // run.
  EXPECT_EQ(Pattern(0).position[8], 3);
}

// Records 0..96 have the slots 4..100; 97..99 have none, so a service moved
// there leaves every pattern and one moved from there joins none.
TEST_F(SettingsFilesTest, AnExchangeWithARecordWithoutASlotTakesTheStepAway) {
  struct Case {
    const char* what;
    std::size_t n;  // chosen first
    std::size_t m;  // its partner
    std::uint8_t stepN;
    std::uint8_t stepM;  // 0 where the record has no slot
    std::uint8_t stepNAfter;
    std::uint8_t stepMAfter;
  };
  // No untouched slot holds a step above one that is taken away, so the 1 and 2 set below stay as
  // they are in every case.
  const std::vector<Case> cases = {
      {"both with slots: the steps change places", 2, 41, 3, 1, 1, 3},
      {"a service moved out to record 98 leaves the run", 5, 98, 3, 0, 0, 0},
      {"one moved in from record 99 joins no step", 99, 96, 0, 4, 0, 0},
      {"the last slot and the first record without one", 96, 97, 2, 0, 0, 0},
      {"neither has a slot", 97, 99, 0, 0, 0, 0},
  };
  // Gives the index into position, not the slot number: record 96 gives 99, the last one, and
  // record 97 gives 100, which is past the end. Each use as an index is therefore checked against
  // kPatternSlots or given a record known to have a slot.
  const auto slot = [](std::size_t record) { return record + kFirstServiceSlot - 1; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Register(c.n, "FIRST");
    Register(c.m, "SECOND");
    AptRecord pattern = DefaultAptRecord();
    pattern.position[kPadSlot - 1] = 1;
    pattern.position[slot(10)] = 2;  // a service the exchange does not touch
    if (slot(c.n) < kPatternSlots) pattern.position[slot(c.n)] = c.stepN;
    if (slot(c.m) < kPatternSlots) pattern.position[slot(c.m)] = c.stepM;
    Store(0, pattern);
    // The first and the last pattern get the same steps, to show that the exchange reaches through
    // the whole pattern file.
    Store(kRunPatterns - 1, pattern);

    Keys script = MoveKeys(0, c.n);
    script.emplace_back("x");
    // The highlight is still on the first record after "x", so the way to the partner starts there
    // and not at the top.
    for (const std::string& key : MoveKeys(c.n, c.m)) script.push_back(key);
    script.push_back(kR);
    Run(kRegistrationRow, script);

    EXPECT_EQ(Service(c.n).code.Str(), "SECOND");
    EXPECT_EQ(Service(c.m).code.Str(), "FIRST");
    // Starting from a copy makes the comparison cover the untouched slots too.
    AptRecord expected = pattern;
    if (slot(c.n) < kPatternSlots) expected.position[slot(c.n)] = c.stepNAfter;
    if (slot(c.m) < kPatternSlots) expected.position[slot(c.m)] = c.stepMAfter;
    EXPECT_EQ(Serialize(Pattern(0)), Serialize(expected));
    EXPECT_EQ(Serialize(Pattern(kRunPatterns - 1)), Serialize(expected));
  }
}

}  // namespace
}  // namespace rumo
