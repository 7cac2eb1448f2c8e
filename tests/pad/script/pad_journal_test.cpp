// The PAD journal's name, its record byte for byte, and which journal a run
// follows: only one of the same bytes, whole and marked.
#include "pad/script/pad_journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace rumo {
namespace {

// The journal lies beside its PAD file: the directory part is kept and the extension is looked for
// in the last component, so START.PAD becomes START.JNL while a bare PAD just gains the ending.
TEST(PadJournalPath, IsTheNameWithoutItsExtensionAndJnl) {
  EXPECT_EQ(PadJournalPath("/up/PAD"), "/up/PAD.JNL");
  EXPECT_EQ(PadJournalPath("/up/START.PAD"), "/up/START.JNL");
  EXPECT_EQ(PadJournalPath("/up.d/PAD"), "/up.d/PAD.JNL") << "a dot of the directory is no extension";
  EXPECT_EQ(PadJournalPath("PAD"), "PAD.JNL");
}

TEST(PadJournalRecord, IsStoredFieldByFieldLittleEndian) {
  PadJournalRecord record;
  // No two bytes of the four fields are alike, so a swapped byte or field shows at its exact
  // place. The layout is 4 mark bytes, 8 of size, 8 of hash, then 4 and 4, which makes 28.
  record.fileSize = 0x0102030405060708ULL;
  record.fileHash = 0x1112131415161718ULL;
  record.linesTaken = 0x21222324;
  record.unsureLine = 0x31323334;
  const auto bytes = Serialize(record);
  const std::vector<std::uint8_t> expected = {'P',  'A',  'D',  'J',  0x08, 0x07, 0x06, 0x05, 0x04, 0x03,
                                              0x02, 0x01, 0x18, 0x17, 0x16, 0x15, 0x14, 0x13, 0x12, 0x11,
                                              0x24, 0x23, 0x22, 0x21, 0x34, 0x33, 0x32, 0x31};
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected);
  const std::optional<PadJournalRecord> decoded = DecodePadJournal(bytes);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->linesTaken, record.linesTaken);
  EXPECT_EQ(decoded->unsureLine, record.unsureLine);

  // Decoding asks for the exact size: 29 bytes are refused as 27 are, so a half-written or
  // overgrown journal is never taken for a record.
  std::vector<std::uint8_t> longer(bytes.begin(), bytes.end());
  longer.push_back(0);
  EXPECT_FALSE(DecodePadJournal(longer).has_value());
  EXPECT_FALSE(DecodePadJournal(std::span(bytes).first(PadJournalRecord::kSize - 1)).has_value());
  std::vector<std::uint8_t> unmarked(bytes.begin(), bytes.end());
  unmarked[0] = 'X';
  EXPECT_FALSE(DecodePadJournal(unmarked).has_value());
}

TEST(PadFileIdentity, TellsEditedBytesAndLeavesTheFileToReadFromItsStart) {
  test::TempDir dir;
  // Writes the text over the same path and opens it afresh, so the results differ through the
  // bytes and not through the name. Identify has to go back to the start after hashing: for the 10
  // bytes below, Read must give 10, where a position left at the end would give 0.
  const auto identify = [&](const std::string& text) {
    test::WriteBytes(dir.File("PAD"), {text.begin(), text.end()});
    std::optional<PadFile> file = PadFile::Open(dir.File("PAD"));
    const PadFileIdentity identity = file->Identify();
    std::array<std::uint8_t, 16> room{};
    EXPECT_EQ(file->Read(room), std::min(text.size(), room.size())) << "read again from the first byte";
    return identity;
  };
  const PadFileIdentity first = identify("#POST\r\nA\r\n");
  EXPECT_EQ(first.size, 10U);
  EXPECT_EQ(identify("#POST\r\nA\r\n"), first);
  // Both texts are 10 bytes long, so the size cannot tell them apart and the hash must.
  EXPECT_NE(identify("#POST\r\nB\r\n").hash, first.hash);
}

class PadJournalTest : public ::testing::Test {
 protected:
  // Builds a new PadJournal for each question, so the answer comes from the file on disk and not
  // from the memory of the object that wrote it.
  [[nodiscard]] std::uint32_t TakenFor(const PadFileIdentity& bytes) {
    return PadJournal(line, pad, bytes).LinesTaken();
  }
  [[nodiscard]] bool JournalExists() const { return std::filesystem::exists(dir.File("PAD.JNL")); }

  // Declared before pad, whose initializer calls dir.File: members are initialized in this order.
  test::TempDir dir;
  Line line;
  std::string pad = dir.File("PAD");
  PadFileIdentity identity{120, 0xABCDEF};
};

TEST_F(PadJournalTest, IsFollowedOnlyForTheSameBytes) {
  EXPECT_EQ(TakenFor(identity), 0U) << "no journal: nothing taken";
  PadJournal(line, pad, identity).Taken(5);
  EXPECT_EQ(TakenFor(identity), 5U);
  EXPECT_EQ(TakenFor({120, 0xABCDEE}), 0U) << "bytes edited in place";
  EXPECT_EQ(TakenFor({121, 0xABCDEF}), 0U) << "a line added";

  test::WriteBytes(dir.File("PAD.JNL"), {'P', 'A', 'D'});
  EXPECT_EQ(TakenFor(identity), 0U) << "a damaged journal";
  PadJournal(line, pad, identity).Taken(2);
  EXPECT_EQ(TakenFor(identity), 2U) << "replaced whole at the first write";
}

TEST_F(PadJournalTest, AStoreIsUnsureUntilItsAnswer) {
  PadJournal journal(line, pad, identity);
  journal.Storing(3, 9);
  // Opened while the store has no answer yet, this is what a run sees after the one before it was
  // cut off.
  PadJournal cut(line, pad, identity);
  EXPECT_EQ(cut.LinesTaken(), 9U) << "the block counts as taken";
  EXPECT_EQ(cut.UnsureLine(), 3U);
  // Reporting the same 9 lines as taken settles the block: the count stays and the unsure line
  // goes back to 0, which means none.
  journal.Taken(9);
  EXPECT_EQ(PadJournal(line, pad, identity).UnsureLine(), 0U);
  EXPECT_EQ(cut.FileName(), "PAD");

  RemovePadJournal(line, pad);
  EXPECT_FALSE(JournalExists());
  RemovePadJournal(line, pad);  // none left: nothing to do
}

}  // namespace
}  // namespace rumo
