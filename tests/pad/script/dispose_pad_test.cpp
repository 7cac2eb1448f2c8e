/*
 * Tests what becomes of a PAD file once it is done with: method 0 renames it to the next numbered
 * name, 1 deletes it, 2 appends it to PAD.OLD, and another value leaves it alone. The cases work
 * on real files in a temp directory and check both the returned end and the bytes left behind. PAD
 * has to survive whenever its content could not be put elsewhere.
 */
#include "pad/script/dispose_pad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace rumo {
namespace {

class DisposePadTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) const {
    test::WriteBytes(dir.File(name), {text.begin(), text.end()});
  }
  [[nodiscard]] std::string Read(const std::string& name) const {
    const std::vector<unsigned char> bytes = test::ReadBytes(dir.File(name));
    return {bytes.begin(), bytes.end()};
  }
  // symlink_status does not follow links, so a link whose target is gone still counts as existing.
  [[nodiscard]] bool Exists(const std::string& name) const {
    return std::filesystem::exists(std::filesystem::symlink_status(dir.File(name)));
  }

  test::TempDir dir;
};

struct NumberCase {
  const char* what;
  std::vector<std::string> names;
  int next;
};

// The next number is the largest one found plus 1, so 001 and 007 give 8. PAD.999 gives 1000,
// which has no three-digit name; DisposePad then reports kNumbersUsedUp.
TEST_F(DisposePadTest, NumbersFollowTheLargestNumberedName) {
  const std::vector<NumberCase> cases = {
      {"no other file", {}, 1},
      {"PAD.OLD counts as 0", {"PAD.OLD"}, 1},
      {"gaps are not filled", {"PAD.001", "PAD.007", "PAD.OLD"}, 8},
      {"one or two digits", {"PAD.5", "PAD.12"}, 13},
      {"not numbers: letters, four digits, other case, no extension",
       {"PAD.12a", "PAD.1234", "pad.009", "PAD.", "PADS.050"},
       1},
      {"the last number", {"PAD.999"}, 1000},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new directory for each case, or names from the case before would raise the number.
    const test::TempDir fresh;
    for (const std::string& name : c.names) test::WriteBytes(fresh.File(name), {});
    EXPECT_EQ(NextPadNumber(fresh.Dir()), c.next);
  }
  EXPECT_EQ(NumberedPadName(8), "PAD.008");
  // A directory that does not exist gives -1, which sets it apart from an empty one, whose next
  // number is 1.
  EXPECT_EQ(NextPadNumber(dir.File("missing") + "/"), -1);
}

TEST_F(DisposePadTest, RenumberingKeepsTheFileUnderTheNextName) {
  Write("PAD", "#POST\r\n");
  Write("PAD.001", "one");
  Write("PAD.007", "seven");
  EXPECT_EQ(DisposePad(0, dir.Dir()), PadDisposalEnd::kRenumbered);
  EXPECT_FALSE(Exists("PAD"));
  EXPECT_EQ(Read("PAD.008"), "#POST\r\n");
  EXPECT_EQ(Read("PAD.007"), "seven");
}

TEST_F(DisposePadTest, AFullRangeLeavesPadInPlace) {
  Write("PAD", "x");
  Write("PAD.999", "last");
  EXPECT_EQ(DisposePad(0, dir.Dir()), PadDisposalEnd::kNumbersUsedUp);
  EXPECT_EQ(Read("PAD"), "x");
  EXPECT_EQ(Read("PAD.999"), "last");
}

TEST_F(DisposePadTest, DeletingRemovesOnlyPad) {
  Write("PAD", "x");
  Write("PAD.OLD", "old");
  EXPECT_EQ(DisposePad(1, dir.Dir()), PadDisposalEnd::kDeleted);
  EXPECT_FALSE(Exists("PAD"));
  EXPECT_EQ(Read("PAD.OLD"), "old");
}

TEST_F(DisposePadTest, AppendingTwiceKeepsBothFilesInOrder) {
  Write("PAD", "first\r\nsecond\r\n");
  EXPECT_EQ(DisposePad(2, dir.Dir()), PadDisposalEnd::kAppended);
  EXPECT_FALSE(Exists("PAD"));
  Write("PAD", "third");  // no final line end
  EXPECT_EQ(DisposePad(2, dir.Dir()), PadDisposalEnd::kAppended);
  Write("PAD", "");
  EXPECT_EQ(DisposePad(2, dir.Dir()), PadDisposalEnd::kAppended);
  // The first PAD ends in CR LF and gains nothing. Of the two line ends at the close, one
  // completes "third" and the other comes from the empty PAD.
  EXPECT_EQ(Read("PAD.OLD"), "first\r\nsecond\r\nthird\r\n\r\n");
}

TEST_F(DisposePadTest, AppendingKeepsLongLinesAndOddBytesWhole) {
  // The length 2 is given because the literal would otherwise stop at its NUL. The lone LF counts
  // as a final line end, so no CR LF is added.
  const std::string text = std::string(300, 'a') + "\r\n" + std::string("\0\x81", 2) + "\n";
  Write("PAD", text);
  EXPECT_EQ(DisposePad(2, dir.Dir()), PadDisposalEnd::kAppended);
  EXPECT_EQ(Read("PAD.OLD"), text);
}

TEST_F(DisposePadTest, AFailedAppendKeepsPadAndTheOldFile) {
  Write("PAD", "keep me\r\n");
  // A directory in the place of PAD.OLD makes opening it for writing fail.
  std::filesystem::create_directory(dir.File("PAD.OLD"));
  EXPECT_EQ(DisposePad(2, dir.Dir()), PadDisposalEnd::kAppendFailed);
  EXPECT_EQ(Read("PAD"), "keep me\r\n");

  std::filesystem::remove(dir.File("PAD.OLD"));
  // Opening /dev/full succeeds and the failure comes with the write, which buffering can delay
  // until flush or close. PAD may be removed only after that point.
  std::filesystem::create_symlink("/dev/full", dir.File("PAD.OLD"));  // every write fails
  EXPECT_EQ(DisposePad(2, dir.Dir()), PadDisposalEnd::kAppendFailed);
  EXPECT_EQ(Read("PAD"), "keep me\r\n");
}

TEST_F(DisposePadTest, NothingHappensWithoutPadOrWithAnotherMethod) {
  Write("PAD.OLD", "old");
  for (const int method : {0, 1, 2}) {
    EXPECT_EQ(DisposePad(static_cast<std::uint8_t>(method), dir.Dir()), PadDisposalEnd::kNothing);
  }
  std::filesystem::create_directory(dir.File("PAD"));  // a directory is no PAD
  EXPECT_EQ(DisposePad(1, dir.Dir()), PadDisposalEnd::kNothing);
  std::filesystem::remove(dir.File("PAD"));
  Write("PAD", "x");
  EXPECT_EQ(DisposePad(3, dir.Dir()), PadDisposalEnd::kNothing);
  EXPECT_EQ(Read("PAD"), "x");
  EXPECT_EQ(Read("PAD.OLD"), "old");
}

}  // namespace
}  // namespace rumo
