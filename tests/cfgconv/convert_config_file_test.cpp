/*
 * Checks the conversion of a 0.30 RUMO.CFG into RUMO031.CFG by running ConvertConfigFile on real
 * files in a temporary directory. A test puts its input there as raw bytes, runs the conversion,
 * then looks at the return value or exit code, the captured console text and the files left
 * behind. Successful output is read both as a ConfigRecord and as plain bytes, since the blanks
 * behind a short string do not show in the record's values. Runs that end the process happen in a
 * death test's child, while the parent inspects the directory they shared.
 */
#include "cfgconv/convert_config_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "cfgconv/config_record_030.h"
#include "config/records.h"
#include "platform/utilities/sjis_text.h"
#include "temp_dir.h"

namespace rumo {
namespace {

// A 0.30 record with a different value in every field the conversion reads.
ConfigRecord030 Sample030() {
  // Values differ by slot as well as by field, so a mixed-up index shows too: speedIndex runs 2 to
  // 6 while outsideLine runs 5 down to 1. Only toneDialing repeats, as 0, 1, 0, 1, 0.
  ConfigRecord030 old;
  for (int i = 0; i < kSlots; ++i) {
    const std::string n(1, static_cast<char>('0' + i));
    old.userId[i] = "ID" + n;
    old.password[i] = "PW" + n;
    old.modemName[i] = "MODEM" + n;
    old.modemInit[i] = "AT&F" + n;
    old.toneDialing[i] = static_cast<std::uint8_t>(i % 2);
    old.speedIndex[i] = static_cast<std::uint8_t>(i + 2);
    old.outsideLine[i] = static_cast<std::uint8_t>(5 - i);
    old.outsideLineText[i] = "9W" + n;
  }
  // Expected in the new record as sigRecording 2, globalRecording 1 and spare747 7, in this order.
  old.recording = {2, 1, 7};
  old.globalLogName = "G$M$D.LOG";
  old.logTool = "VZ";
  old.oslTool = "OSLV";
  old.padEditor = "EDIT";
  old.internalQuickVan = 1;
  old.qvReceiveOptions = "-r";
  old.qvSendOptions = "-s";
  old.downDir = "/down/";
  old.upDir = "/up/";
  old.telDir = "/tel/";
  old.logDir = "/log/";
  old.wallDir = "/wall/";
  old.minFreeKb = 2048;
  old.deleteReceivedMail = 1;
  // The order is hideHostText, padDisposal, transferOption, autoMailReceive, readAllUnread; the
  // test compares the five as one array.
  old.switches = {1, 2, 0, 1, 1};
  // Nines, because the new record is expected to hold none in the fields that have no old source:
  // a 9 there would mean these bytes had been carried over.
  old.notRead = {9, 9, 9};
  return old;
}

// GoogleTest builds a new fixture object for each test, so no test sees another's files or console
// text.
class CfgconvTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  CapturedConsole console;
};

TEST_F(CfgconvTest, ConvertsEveryFieldByTheTable) {
  const ConfigRecord030 old = Sample030();
  const auto oldBytes = Serialize(old);
  test::WriteBytes(dir.File("RUMO.CFG"), {oldBytes.begin(), oldBytes.end()});

  EXPECT_EQ(ConvertConfigFile(dir.Dir(), console), 0);
  EXPECT_EQ(console.text, "RUMO 0.30 -> 0.31 File Converter\r\nRUMO.CFG --->Done\r\n");
  // The conversion writes beside its input and must leave the old file byte for byte as it was.
  EXPECT_EQ(test::ReadBytes(dir.File("RUMO.CFG")),
            std::vector<unsigned char>(oldBytes.begin(), oldBytes.end()));
  const auto bytes = test::ReadBytes(dir.File("RUMO031.CFG"));
  // An ASSERT, because the span below takes 2340 bytes from the vector's data without looking at
  // its size.
  ASSERT_EQ(bytes.size(), 2340u);
  const auto r = Deserialize<ConfigRecord>(std::span<const std::uint8_t, 2340>(bytes.data(), 2340));

  for (int i = 0; i < kSlots; ++i) {
    EXPECT_EQ(r.userId[i], old.userId[i]);
    EXPECT_EQ(r.password[i], old.password[i]);
    EXPECT_EQ(r.modemName[i], old.modemName[i]);
    EXPECT_EQ(r.modemInit[i], old.modemInit[i]);
    EXPECT_EQ(r.outsideLineText[i], old.outsideLineText[i]);
    // The 0.30 sample sets no external tools, so the five new slots must come out empty.
    EXPECT_TRUE(r.externalTool[i].Empty());
  }
  EXPECT_EQ(r.toneDialing, old.toneDialing);
  EXPECT_EQ(r.speedIndex, old.speedIndex);
  EXPECT_EQ(r.outsideLine, old.outsideLine);
  EXPECT_EQ(r.sigRecording, 2);
  EXPECT_EQ(r.globalRecording, 1);
  EXPECT_EQ(r.spare747, 7);
  EXPECT_EQ(r.globalLogName.View(), "G$M$D.LOG");
  EXPECT_EQ(r.logTool.View(), "VZ");
  // One old field feeds two new ones here: logTool also becomes glogTool, as upDir also becomes
  // addinPadDir further down.
  EXPECT_EQ(r.glogTool.View(), "VZ");
  EXPECT_EQ(r.oslTool.View(), "OSLV");
  EXPECT_EQ(r.padEditor.View(), "EDIT");
  EXPECT_EQ(r.internalQuickVan, 1);
  EXPECT_EQ(r.qvReceiveOptions.View(), "-r");
  EXPECT_EQ(r.qvSendOptions.View(), "-s");
  EXPECT_EQ(r.downDir.View(), "/down/");
  EXPECT_EQ(r.upDir.View(), "/up/");
  EXPECT_EQ(r.addinPadDir.View(), "/up/");
  EXPECT_EQ(r.telDir.View(), "/tel/");
  EXPECT_EQ(r.logDir.View(), "/log/");
  EXPECT_EQ(r.wallDir.View(), "/wall/");
  EXPECT_EQ(r.minFreeKb, 2048);
  EXPECT_EQ(r.deleteReceivedMail, 1);
  EXPECT_EQ((std::array<std::uint8_t, 5>{r.hideHostText, r.padDisposal, r.transferOption, r.autoMailReceive,
                                         r.readAllUnread}),
            old.switches);
  // From here on the values do not come from the old record. They are fixed by the conversion:
  // zeros, except telfeeSpeed, which starts as 1.
  EXPECT_EQ(r.hostMailFormat, 0);
  EXPECT_EQ(r.spare2336, 0);
  EXPECT_EQ(r.telfeeSpeed, 1);
  // The last two bytes of the record, checked raw so that the file itself is known to end in
  // zeros.
  EXPECT_EQ(bytes[2338], 0);
  EXPECT_EQ(bytes[2339], 0);
}

// Length 0 makes a string empty whatever follows it, so only the raw bytes can tell blanks from
// zeros. The input has zeros there, which proves that the conversion pads the strings itself and
// does not copy their storage.
TEST_F(CfgconvTest, EveryUnusedStringByteIsABlank) {
  ConfigRecord030 old;  // all strings empty, bytes behind the length zero
  const auto oldBytes = Serialize(old);
  test::WriteBytes(dir.File("RUMO.CFG"), {oldBytes.begin(), oldBytes.end()});
  ConvertConfigFile(dir.Dir(), console);
  const auto bytes = test::ReadBytes(dir.File("RUMO031.CFG"));
  // userId[0] and the whole externalTool block: length 0, then blanks.
  EXPECT_EQ(bytes[0], 0);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(bytes[i], ' ') << i;
  for (int t = 0; t < kSlots; ++t) {
    // Each tool takes 81 bytes, a length byte and 80 characters. For t = 2 the length is at 1163 +
    // 162 = 1325 and the blanks run from 1326 to 1405.
    const std::size_t base = 1163 + static_cast<std::size_t>(t) * 81;
    EXPECT_EQ(bytes[base], 0);
    for (std::size_t i = 1; i <= 80; ++i) ASSERT_EQ(bytes[base + i], ' ') << base + i;
  }
}

TEST_F(CfgconvTest, WithoutRumoCfgSaysSoAndWritesNothing) {
  // A missing input still returns 0, the same as a finished conversion; only the message and the
  // absent output tell the two apart.
  EXPECT_EQ(ConvertConfigFile(dir.Dir(), console), 0);
  EXPECT_EQ(console.text, "RUMO 0.30 -> 0.31 File Converter\r\n" +
                              Sjis("カレントディレクトリに RUMO.CFG が存在しません") + "\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.File("RUMO031.CFG")));
}

// The files of dir, by name.
std::vector<std::string> Names(const test::TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Dir()))
    names.push_back(entry.path().filename().string());
  // A directory_iterator gives entries in no fixed order, so they are sorted before being compared
  // with a literal list.
  std::sort(names.begin(), names.end());
  return names;
}

// In a death test's child: files may grow to limit bytes, a write past it
// fails with EFBIG.
void ConvertWithFilesUpTo(rlim_t limit, const test::TempDir& dir, CapturedConsole& console) {
  // The default action of SIGXFSZ ends the process. Ignored, it lets the write return its error,
  // so that the program's own error path runs.
  std::signal(SIGXFSZ, SIG_IGN);
  // This lowers the soft and the hard limit for the whole process, and an ordinary process cannot
  // raise the hard one again. Call it only in a child that is about to exit.
  const rlimit size{limit, limit};
  setrlimit(RLIMIT_FSIZE, &size);
  ConvertConfigFile(dir.Dir(), console);
}

// A failed run leaves neither a new RUMO031.CFG nor a temporary, and an
// older RUMO031.CFG as it was.
TEST_F(CfgconvTest, AFailedRunLeavesNoFileBehind) {
  // Forked, not run again: the child must work in this test's directory.
  GTEST_FLAG_SET(death_test_style, "fast");
  {
    SCOPED_TRACE("input shorter than a record");
    test::WriteBytes(dir.File("RUMO.CFG"), std::vector<unsigned char>(1000, 0));
    // The child's exit code and its stderr are matched here. Its changes to console stay in the
    // child, but its changes to the directory are real and are checked next.
    EXPECT_EXIT(ConvertConfigFile(dir.Dir(), console), ::testing::ExitedWithCode(100),
                "Runtime error 100: reading .*RUMO.CFG");
    EXPECT_EQ(Names(dir), std::vector<std::string>{"RUMO.CFG"});
  }
  {
    SCOPED_TRACE("output cut short");
    const auto oldBytes = Serialize(Sample030());
    test::WriteBytes(dir.File("RUMO.CFG"), {oldBytes.begin(), oldBytes.end()});
    const std::vector<unsigned char> earlier(10, 'x');
    test::WriteBytes(dir.File("RUMO031.CFG"), earlier);
    // The new record needs 2340 bytes, so a limit of 1000 makes the write fail partway.
    EXPECT_EXIT(ConvertWithFilesUpTo(1000, dir, console), ::testing::ExitedWithCode(101),
                "Runtime error 101: writing .*RUMO031.CFG");
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"RUMO.CFG", "RUMO031.CFG"}));
    // The ten earlier bytes must survive: a failed conversion may not truncate or replace the
    // output of a previous one.
    EXPECT_EQ(test::ReadBytes(dir.File("RUMO031.CFG")), earlier);
  }
}

TEST_F(CfgconvTest, RefusesAFileAlreadyOfTheNewFormat) {
  // The content is all zeros, so nothing but the size marks this file as the new format.
  const std::vector<unsigned char> current(ConfigRecord::kSize, 0);
  test::WriteBytes(dir.File("RUMO.CFG"), current);
  // Here the result is 1, unlike the missing input, which returns 0.
  EXPECT_EQ(ConvertConfigFile(dir.Dir(), console), 1);
  EXPECT_EQ(console.text, "RUMO 0.30 -> 0.31 File Converter\r\n" +
                              Sjis("RUMO.CFG はすでに 0.31 の形式です。変換しません") + "\r\n");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"RUMO.CFG"});
  EXPECT_EQ(test::ReadBytes(dir.File("RUMO.CFG")), current);
}

TEST_F(CfgconvTest, TheNewFileIsOwnerOnly) {
  const auto oldBytes = Serialize(Sample030());
  test::WriteBytes(dir.File("RUMO.CFG"), {oldBytes.begin(), oldBytes.end()});
  ASSERT_EQ(ConvertConfigFile(dir.Dir(), console), 0);
  const auto permissions = std::filesystem::status(dir.File("RUMO031.CFG")).permissions();
  // Compared for equality, so one extra bit for group or others fails the test. The file carries
  // the passwords over from the old record.
  EXPECT_EQ(permissions, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"RUMO.CFG", "RUMO031.CFG"}));
}

}  // namespace
}  // namespace rumo
