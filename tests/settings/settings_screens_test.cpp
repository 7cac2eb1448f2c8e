// The settings screens from F2's menu: key sequences typed into the option,
// user, modem and access point screens, and the bytes that land in RUMO.CFG
// and RUMO.HOS.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "config/config_state.h"
#include "config/host_extras.h"
#include "config/record_file.h"
#include "core/program.h"
#include "line/password_scramble.h"
#include "platform/machine/keyboard.h"
#include "platform/utilities/sjis_text.h"
#include "settings/settings_menu.h"
#include "temp_dir.h"
#include "widgets/widget_fixture.h"

namespace rumo {
namespace {

using Keys = std::vector<std::string>;
using Bytes = std::vector<unsigned char>;

const std::string kD(kKeyDown);
const std::string kU(kKeyUp);
const std::string kR = "\r";
const std::string kE(kKeyEsc);
const std::string kClr(kKeyClr);
const std::string kRight(kKeyRight);

// Every screen the program showed, as the low bytes of its cells (enough to
// see whether an ASCII text was ever on the screen) and whole; and whether
// each watched Shift-JIS text ever stood at its place.
class RecordingDisplay final : public Display {
 public:
  struct Watched {
    int x;
    int y;
    std::string sjis;
    int colour = kWhite;
    bool seen = false;
  };

  void Render(const Screen& screen) override {
    std::string cells;
    for (int i = 0; i < kScreenColumns * kScreenRows; ++i) cells += static_cast<char>(screen.text[i] & 0xFF);
    shown.push_back(std::move(cells));
    screens.push_back(screen);
    for (Watched& w : watched) w.seen = w.seen || WidgetFixture::Shows(screen, w.x, w.y, w.sjis, w.colour);
  }
  void Bell() override {}
  void Suspend() override {}
  void Resume() override {}
  [[nodiscard]] bool EverShowed(std::string_view text) const {
    for (const std::string& s : shown)
      if (s.find(text) != std::string::npos) return true;
    return false;
  }

  // Some screen showed the Shift-JIS text from x, y, in any attributes.
  [[nodiscard]] bool EverShowed(int x, int y, std::string_view sjis) const {
    Screen expected;
    WriteText(expected, x, y, sjis, kWhite);
    const int first = y * kScreenColumns + x;
    return std::ranges::any_of(screens, [&](const Screen& s) {
      for (int i = first; i < first + static_cast<int>(sjis.size()); ++i) {
        if (s.text[i] != expected.text[i]) return false;
      }
      return true;
    });
  }

  std::vector<std::string> shown;
  std::vector<Screen> screens;
  std::vector<Watched> watched;
};

class SettingsScreensTest : public ::testing::Test, public WidgetFixture {
 protected:
  SettingsScreensTest() : program(machine) {
    machine.display = &recording;
    ConfigState& state = program.config;
    state.files.programDir = home.Dir();
    state.files.cfg = home.File("RUMO.CFG");
    state.files.hos = home.File("RUMO.HOS");
    state.files.hox = home.File("RUMO.HOX");
    state.config = DefaultConfigRecord(home.Dir());
    for (HostRecord& host : state.hosts) host = DefaultHostRecord();
    RecordFile::Create(state.files.cfg).Close();
    RecordFile::Create(state.files.hos).Close();
    WriteConfigRecord(state);
    WriteHostRecords(state);
  }

  // Each chunk arrives two seconds after the one before (after a message
  // box's 1.5 seconds, and after the line editor has flushed the keys); the
  // ESCs at the end leave every screen the script may still be in.
  void Run(const Keys& script) {
    Micros at = clock.Now();
    for (const std::string& chunk : script) keys.TypeAt(at += 2 * kSecond, chunk);
    for (int i = 0; i < 6; ++i) keys.TypeAt(at += 2 * kSecond, kE);
    SettingsMenu(program);
    // The ESCs left over are dropped, so that the next run starts afresh.
    clock.Advance(at + kSecond - clock.Now());
    FlushKeys(machine);
    ASSERT_TRUE(keys.Exhausted());
  }
  // The option menu's row `item`, from the settings menu.
  static Keys Option(int item) {
    Keys keys = {kD, kR};
    for (int i = 0; i < item; ++i) keys.push_back(kD);
    keys.push_back(kR);
    return keys;
  }
  static Keys Then(Keys keys, const Keys& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  }

  [[nodiscard]] Bytes Cfg(std::size_t offset, std::size_t n) const {
    const Bytes file = test::ReadBytes(program.config.files.cfg);
    return {file.begin() + static_cast<long>(offset), file.begin() + static_cast<long>(offset + n)};
  }
  [[nodiscard]] HostRecord Host(std::size_t i) const {
    return ReadRecordAt<HostRecord>(program.config.files.hos, i);
  }
  void StoreOnDisk(const ConfigRecord& config) {
    program.config.config = config;
    WriteConfigRecord(program.config);
  }

  test::TempDir home;
  RecordingDisplay recording;
  Program program;
};

struct OptionCase {
  const char* what;
  int item;  // 0 users .. 5 others
  Keys keys;
  std::size_t offset;
  Bytes expected;
};

TEST_F(SettingsScreensTest, OptionScreensStoreWhatIsTypedWithinEachField) {
  const std::vector<OptionCase> cases = {
      {"KB typed", 5, {kR, kClr + "2048\r"}, 2217, {0x00, 0x08}},
      {"KB beyond a word refused", 5, {kR, kClr + "70000\r"}, 2217, {0x00, 0x04}},
      {"KB with a letter refused", 5, {kR, kClr + "12a\r"}, 2217, {0x00, 0x04}},
      {"unread chooser starts on its first choice", 5, {kD, kD, kD, kD, kD, kR, kR}, 2334, {1}},
      {"PAD disposal second choice", 5, {kD, kD, kD, kD, kR, kD, kR}, 2331, {1}},
      {"SIG recording from the current mode", 3, {kR, kD, kD, kR}, 745, {2}},
      {"global log name upper-cased",
       3,
       {kD, kD, kR, kClr + "van$d.log\r"},
       748,
       {9, 'V', 'A', 'N', '$', 'D', '.', 'L', 'O', 'G'}},
      {"global log name of a folder only refused",
       3,
       {kD, kD, kR, kClr + "logs/\r"},
       748,
       {11, 'V', 'A', 'N', '$', 'M', '$', 'D', '.', 'L', 'O', 'G'}},
      {"log tool", 4, {kR, kClr + "less\r"}, 839, {4, 'l', 'e', 's', 's'}},
      {"external tool 3", 4, {kD, kD, kD, kR, kD, kD, kR, kClr + "ls\r", kE}, 1325, {2, 'l', 's'}},
      {"QV send options", 4, {kU, kD, kD, kD, kD, kD, kD, kD, kR, kClr + "-s\r"}, 1650, {2, '-', 's'}},
      {"modem 2 name", 1, {kRight, kR, kClr + "HAYES\r"}, 236, {5, 'H', 'A', 'Y', 'E', 'S'}},
      {"modem speed 9600", 1, {kD, kD, kD, kD, kR, kD, kD, kR}, 834, {6}},
      {"modem pulse dialing", 1, {kD, kD, kR, kD, kR}, 829, {0}},
      {"user ID in capitals", 0, {kR, "abc\r"}, 0, {3, 'A', 'B', 'C'}},
      {"user ID cut to its field",
       0,
       {kR, "abcdefghijkl\r"},
       0,
       {10, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.what);
    ConfigRecord start = DefaultConfigRecord(home.Dir());
    start.internalQuickVan = 0;  // the QV.EXE rows take text only while QV.EXE is chosen
    StoreOnDisk(start);
    Run(Then(Option(c.item), c.keys));
    EXPECT_EQ(Cfg(c.offset, c.expected.size()), c.expected);
  }
}

TEST_F(SettingsScreensTest, TheModemSpeedSwitchesTheLineAtOnceAndEscKeepsIt) {
  Run(Then(Option(1), {kD, kD, kD, kD, kR, kD, kR}));
  EXPECT_EQ(machine.line.speedIndex, 5);
  Run(Then(Option(1), {kD, kD, kD, kD, kR, kD, kD, kE}));
  EXPECT_EQ(machine.line.speedIndex, 5);
  EXPECT_EQ(Cfg(834, 1), Bytes{5});
}

// Local mode is a bit per slot in byte 2338 and, as the speed, switches the line at once.
TEST_F(SettingsScreensTest, LocalModeIsStoredPerModemSlotAndSwitchesTheLine) {
  Run(Then(Option(1), {kRight, kD, kD, kD, kD, kD, kR, kD, kR}));
  EXPECT_EQ(Cfg(2338, 2), (Bytes{0x02, 0x00}));
  EXPECT_TRUE(machine.line.slotLocal);
  EXPECT_TRUE(recording.EverShowed("CS/CD"));
  Run(Then(Option(1), {kRight, kD, kD, kD, kD, kD, kR, kU, kR}));
  EXPECT_EQ(Cfg(2338, 1), Bytes{0x00});
  EXPECT_FALSE(machine.line.slotLocal);
}

TEST_F(SettingsScreensTest, TheUserPrefixOfTheOutsideLineIsTypedThenStored) {
  Run(Then(Option(1), {kD, kD, kD, kR, kU, kR, kClr + "9,\r"}));
  EXPECT_EQ(Cfg(2220, 1), Bytes{5});
  EXPECT_EQ(Cfg(2225, 3), (Bytes{2, '9', ','}));
}

TEST_F(SettingsScreensTest, TheQuickVanChosenIsStoredAndEscKeepsIt) {
  struct Case {
    const char* what;
    std::uint8_t stored;
    Keys choose;  // in the chooser, which starts on the stored choice
    std::uint8_t after;
  };
  const std::vector<Case> cases = {
      {"the external one chosen", 1, {kD, kR}, 0},    {"the internal one chosen", 0, {kU, kR}, 1},
      {"Return on the stored one", 1, {kR}, 1},       {"ESC keeps the internal one", 1, {kD, kE}, 1},
      {"ESC keeps the external one", 0, {kU, kE}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConfigRecord config = DefaultConfigRecord(home.Dir());
    config.internalQuickVan = c.stored;
    StoreOnDisk(config);
    Run(Then(Then(Option(4), {kD, kD, kD, kD, kD, kR}), c.choose));
    EXPECT_EQ(Cfg(1568, 1), Bytes{c.after});
  }
}

// The row names the Quick VAN chosen as the chooser does.
TEST_F(SettingsScreensTest, TheQuickVanRowNamesTheChoiceAsTheChooserDoes) {
  ConfigRecord config = DefaultConfigRecord(home.Dir());
  config.internalQuickVan = 1;
  StoreOnDisk(config);
  Run(Then(Option(4), {kD, kD, kD, kD, kD, kR, kD, kR}));
  const std::string internal = Sjis("内部 Quick VAN");
  const std::string external = Sjis("外部 QV.EXE");
  EXPECT_TRUE(recording.EverShowed(2, 15, Sjis("Quick VAN  :") + internal));
  EXPECT_TRUE(recording.EverShowed(2, 20, internal)) << "the chooser's first row";
  EXPECT_TRUE(recording.EverShowed(2, 21, external));
  EXPECT_TRUE(recording.EverShowed(2, 15, Sjis("Quick VAN  :") + external));
}

// Every value of the other settings fits beside its label, uncut.
TEST_F(SettingsScreensTest, TheOtherSettingsShowTheirLongestValuesWhole) {
  Run(Option(5));
  EXPECT_TRUE(recording.EverShowed(2, 15, Sjis("未読動作      :100単位で読み取る")));
  EXPECT_TRUE(recording.EverShowed(2, 16, Sjis("MAIL 記録形式 :RUMO  形式で記録")));
}

TEST_F(SettingsScreensTest, AGlobalLogIsNotChosenWhileTheSigLogsRunSideBySide) {
  ConfigRecord config = DefaultConfigRecord(home.Dir());
  config.sigRecording = 2;
  StoreOnDisk(config);
  // Return on the global row opens nothing: the ↓ after it moves the row on
  // to TELFEE, whose chooser starts on "付加しない" and wraps to "付加する".
  Run(Then(Option(3), {kD, kR, kD, kD, kR, kD, kR}));
  EXPECT_EQ(Cfg(746, 1), Bytes{1});
  EXPECT_EQ(Cfg(2337, 1), Bytes{1});
}

TEST_F(SettingsScreensTest, TheGlobalLogNameMayNameAFolder) {
  std::filesystem::create_directories(home.File("Old"));
  const std::string typed = home.File("Old") + "/van$m$d.log";
  Run(Then(Option(3), {kD, kD, kR, kClr + typed + "\r"}));
  const std::string stored = home.File("Old") + "/VAN$M$D.LOG";
  Bytes expected = {static_cast<unsigned char>(stored.size())};
  expected.insert(expected.end(), stored.begin(), stored.end());
  EXPECT_EQ(Cfg(748, expected.size()), expected) << "the folder keeps its case, the name in capitals";

  Run(Then(Option(3), {kD, kD, kR, kClr + home.File("missing") + "/van$m$d.log\r"}));
  EXPECT_EQ(Cfg(748, expected.size()), expected) << "a folder that is not there is refused";
}

// The password screen: typed blind under a label, a new one typed twice,
// stored scrambled, changed only after the stored one has been typed again;
// the row says "未設定" while none is stored.
struct PasswordCase {
  const char* what;
  std::string stored;  // plain; empty: none
  Keys keys;
  std::string after;                // plain; empty: none
  std::vector<std::string> labels;  // UTF-8, each seen in its colour
};

TEST_F(SettingsScreensTest, PasswordsAreTypedBlindTwiceAndStoredScrambled) {
  const ScrambleKey& key = program.passwordKey;
  const std::string current = "現在設定されている PassWord を入力してください";
  const std::string fresh = "     新しい Password を入力してください       ";
  const std::string again = "   確認のため、もう一度入力してください       ";
  const std::string wrong = "    Password が違います、変更は出来ません     ";
  const std::string differ = "   Password が一致しません、変更は出来ません  ";
  const std::vector<PasswordCase> cases = {
      {"first password", "", {kD, kR, "secret\r", "secret\r"}, "secret", {fresh, again}},
      {"first password typed differently", "", {kD, kR, "secret\r", "secreT\r", "x"}, "", {differ}},
      {"first password left with ESC", "", {kD, kR, "secret", kE}, "", {fresh}},
      {"the second typing left with ESC", "", {kD, kR, "secret\r", "secret", kE}, "", {again}},
      {"old one typed right", "old", {kD, kR, "old\r", "secret\r", "secret\r"}, "secret", {current, again}},
      {"old one typed wrong", "old", {kD, kR, "bad\r", "x"}, "old", {wrong}},
      {"new one left with ESC", "old", {kD, kR, "old\r", "secret", kE}, "old", {fresh}},
      {"twenty characters keep fifteen",
       "",
       {kD, kR, "abcdefghijklmnopqrst", kR, "abcdefghijklmnopqrst", kR},
       "abcdefghijklmno",
       {}},
  };
  for (const PasswordCase& c : cases) {
    SCOPED_TRACE(c.what);
    ConfigRecord config = DefaultConfigRecord(home.Dir());
    if (!c.stored.empty()) config.password[0] = ScramblePassword(key, c.stored);
    StoreOnDisk(config);
    recording.shown.clear();
    recording.watched = {
        {2, 12, Sjis("PASSWORD   :") + (c.stored.empty() ? Sjis("未設定") : "***********") + " "}};
    for (const std::string& label : c.labels) {
      const bool red = label != current;
      recording.watched.push_back(
          {2, label == wrong || label == differ ? 17 : 18, Sjis(label), red ? kRed : kWhite});
    }
    Run(Then(Option(0), c.keys));
    const ShortString<30> expected = c.after.empty() ? ShortString<30>() : ScramblePassword(key, c.after);
    Bytes want = {static_cast<unsigned char>(expected.Length())};
    for (const char b : expected.View()) want.push_back(static_cast<unsigned char>(b));
    EXPECT_EQ(Cfg(55, want.size()), want);
    EXPECT_FALSE(recording.EverShowed("secret"));
    EXPECT_FALSE(recording.EverShowed("old"));
    for (const RecordingDisplay::Watched& w : recording.watched) EXPECT_TRUE(w.seen) << w.y << ": " << w.sjis;
  }
  EXPECT_TRUE(recording.EverShowed("********************"));
}

TEST_F(SettingsScreensTest, AnAccessPointIsEditedFieldByFieldAndWrittenAtOnce) {
  Run({kR, kD, kR, kR, kClr + "TOKYO\r", kD, kR, kD, kR, kD, kD, kD, kR, kClr + "5\r"});
  const HostRecord host = Host(1);
  EXPECT_EQ(host.apName.Str(), "TOKYO");
  EXPECT_EQ(host.userSlot, 1);
  EXPECT_EQ(host.redialCount, 5);
  EXPECT_EQ(program.config.hosts[1].apName.Str(), "TOKYO");  // read back for the dialer
  EXPECT_EQ(Host(0).apName.View(), DefaultHostRecord().apName.View());
}

// The unused entry's name is no text to edit: typing starts a new name, and
// Return or ESC on the empty field leaves the entry unused.
TEST_F(SettingsScreensTest, AnUnusedAccessPointsNameOpensEmpty) {
  Run({kR, kR, kR, "TOKYO\r", kE, kD, kR, kR, "\r", kE, kD, kR, kR, "x", kE});
  EXPECT_EQ(Host(0).apName.Str(), "TOKYO");
  for (const std::size_t i : {1U, 2U}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Host(i).apName.View(), DefaultHostRecord().apName.View());
  }
}

TEST_F(SettingsScreensTest, ANumberOutsideItsFieldKeepsTheOldValue) {
  Run({kR, kR, kD, kD, kD, kD, kR, kClr + "65536\r", kD, kR, kClr + "6x\r"});
  EXPECT_EQ(Host(0).redialCount, 10);
  EXPECT_EQ(Host(0).redialInterval, 60);
}

TEST_F(SettingsScreensTest, DeletingAnAccessPointKeepsItsCallCounter) {
  HostRecord used = DefaultHostRecord();
  used.apName = "OSAKA";
  used.phone = "0612345678";
  used.callCount = 7;
  program.config.hosts[0] = used;
  WriteHostRecords(program.config);
  Run({kR, "d", kR});
  const HostRecord host = Host(0);
  EXPECT_EQ(host.apName.View(), DefaultHostRecord().apName.View());
  EXPECT_TRUE(host.phone.Empty());
  EXPECT_EQ(host.callCount, 7U);
}

// The cap lives in RUMO.HOX, made when it is first set, and goes with a
// deleted access point.
TEST_F(SettingsScreensTest, TheFeeCapIsStoredInTheSideFileAndGoesWithItsAccessPoint) {
  Run({kR, kD, kR, kD, kD, kD, kD, kD, kD, kD, kR, kClr + "300\r"});
  EXPECT_TRUE(recording.EverShowed("300"));
  ConfigState stored;
  stored.files.hox = program.config.files.hox;
  LoadHostExtras(stored);
  EXPECT_EQ(stored.hostExtras[1].feeCap, 300);
  EXPECT_EQ(stored.hostExtras[0].feeCap, 0);
  EXPECT_EQ(Host(1).apName.View(), DefaultHostRecord().apName.View()) << "RUMO.HOS as it was";

  Run({kR, kD, "d", kR});
  LoadHostExtras(stored);
  EXPECT_EQ(stored.hostExtras[1].feeCap, 0);
}

// The calls that go on with a cut patrol share the side file; more than 9
// is refused and the old value stays.
TEST_F(SettingsScreensTest, TheResumeCallsAreStoredInTheSideFile) {
  Keys script = {kR, kR};
  for (int row = 0; row < 8; ++row) script.push_back(kD);
  for (const std::string& key : {kR, kClr + "2\r", kR, kClr + "10\r"}) script.push_back(key);
  Run(script);
  ConfigState stored;
  stored.files.hox = program.config.files.hox;
  LoadHostExtras(stored);
  EXPECT_EQ(stored.hostExtras[0].resumeCalls, 2);
  EXPECT_EQ(stored.hostExtras[0].feeCap, 0);
}

}  // namespace
}  // namespace rumo
