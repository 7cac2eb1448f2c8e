// The two machines against each other in memory, byte by byte: files of the
// sizes around the block and chunk boundaries arrive whole and cut to size.
#include <gtest/gtest.h>

#include "quickvan/protocol/line_codes.h"
#include "quickvan/protocol/transfer_link.h"

namespace rumo::test {
namespace {

TEST(QuickVanRoundTrip, FilesOfEverySizeArriveWholeAndCutToTheirSize) {
  for (const std::size_t size : {0, 1, 127, 128, 129, 300, 2560, 2561, 256 * 128 + 5, 600 * 128}) {
    SCOPED_TRACE(size);
    TransferLink link(PatternFile(size));
    link.Run();
    ASSERT_TRUE(link.senderEnd && link.receiverEnd);
    EXPECT_EQ(link.senderEnd->reason, EndReason::kCompleted);
    EXPECT_EQ(link.receiverEnd->reason, EndReason::kCompleted);
    EXPECT_TRUE(link.senderEnd->logLine && link.receiverEnd->logLine);
    EXPECT_EQ(link.written, link.file);
    ASSERT_TRUE(link.announced);
    EXPECT_EQ(link.announced->name, "DATA.BIN");
    EXPECT_EQ(link.announced->size, size);

    // One block per started 128 bytes and one more when the size is a
    // multiple of 128, each sent once, then VENQ and EOT.
    const std::size_t blocks = size / kRecordSize + 1;
    EXPECT_EQ(link.toReceiver.sent.size(), DataBlockAt(blocks + 1) + kSohBlockSize + 1);
    // Disk writes of whole chunks, and the rest at the end.
    EXPECT_EQ(link.chunksWritten, static_cast<int>((blocks + kChunkRecords - 1) / kChunkRecords));
    ASSERT_TRUE(link.senderProgress && link.receiverProgress);
    EXPECT_EQ(link.senderProgress->percent, 100);
    EXPECT_EQ(link.receiverProgress->percent, 100);
    EXPECT_EQ(link.receiverProgress->bar, 10);
    EXPECT_EQ(link.senderStatus.back(), Sjis("正常終了"));
    EXPECT_EQ(link.receiverStatus.back(), Sjis("ファイルサイズ整合中"));
    EXPECT_EQ(link.now, 0);
  }
}

TEST(QuickVanRoundTrip, TheSenderNumbersBlockTwoHundredFiftySixZero) {
  TransferLink link(PatternFile(256 * 128 + 5));
  link.Run();
  const std::string& line = link.toReceiver.sent;
  EXPECT_EQ(static_cast<std::uint8_t>(line[DataBlockAt(255) + 1]), 255);
  EXPECT_EQ(static_cast<std::uint8_t>(line[DataBlockAt(256) + 1]), 0);
  EXPECT_EQ(static_cast<std::uint8_t>(line[DataBlockAt(256) + 2]), 0xFF);
  EXPECT_EQ(static_cast<std::uint8_t>(line[DataBlockAt(257) + 1]), 1);
  // VENQ names the last block, 257, as 1.
  EXPECT_EQ(static_cast<std::uint8_t>(line[DataBlockAt(258) + 3]), 1);
  EXPECT_EQ(link.written, link.file);
}

}  // namespace
}  // namespace rumo::test
