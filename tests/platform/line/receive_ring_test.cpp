// The receive ring: the wrap at slot 8192, the fill count, and a writer that
// never passes the reader.
#include "platform/line/receive_ring.h"

#include <gtest/gtest.h>

#include <array>

namespace rumo {
namespace {

TEST(ReceiveRing, ByteAtSlot8192IsStoredThereAndTheWriterWrapsToZero) {
  ReceiveRing ring;
  ring.writeIndex = 8192;
  ring.readIndex = 8192;
  ASSERT_TRUE(ring.Put(0xA5));
  EXPECT_EQ(ring.slots[8192], 0xA5);
  EXPECT_EQ(ring.writeIndex, 0);
  EXPECT_EQ(ring.Fill(), 1u);
  EXPECT_EQ(ring.Take(), 0xA5);
  EXPECT_EQ(ring.readIndex, 0);
  EXPECT_TRUE(ring.Empty());
}

TEST(ReceiveRing, FillIsWriteMinusReadModulo8193) {
  struct Case {
    std::uint16_t read;
    std::uint16_t write;
    std::size_t fill;
  };
  const auto cases = std::to_array<Case>({
      {8190, 2, 5},     // across the wrap
      {0, 0, 0},        // empty
      {100, 99, 8192},  // full: the writer stands just behind the reader
      {0, 8192, 8192},  // full without a wrap
      {8192, 0, 1},
  });
  for (const Case& c : cases) {
    ReceiveRing ring;
    ring.readIndex = c.read;
    ring.writeIndex = c.write;
    EXPECT_EQ(ring.Fill(), c.fill) << c.read << ".." << c.write;
    EXPECT_EQ(ring.Free(), 8192 - c.fill) << c.read << ".." << c.write;
  }
}

TEST(ReceiveRing, FullRingRefusesAByteAndKeepsTheUnreadOnes) {
  ReceiveRing ring;
  for (int i = 0; i < 8192; ++i) ASSERT_TRUE(ring.Put(static_cast<std::uint8_t>(i)));
  EXPECT_FALSE(ring.Put(0xFF));
  EXPECT_TRUE(ring.FreeSpan().empty());
  for (int i = 0; i < 8192; ++i) ASSERT_EQ(ring.Take(), static_cast<std::uint8_t>(i)) << i;
  EXPECT_TRUE(ring.Empty());
  EXPECT_EQ(ring.Take(), 0);  // an empty ring gives 0 and stays empty
  EXPECT_TRUE(ring.Empty());
}

TEST(ReceiveRing, FreeSpanEndsAtTheLastSlotThenStartsAgainAtZero) {
  ReceiveRing ring;
  ring.writeIndex = 8190;
  ring.readIndex = 5;
  ASSERT_EQ(ring.FreeSpan().size(), 3u);  // slots 8190..8192
  EXPECT_EQ(ring.FreeSpan().data(), &ring.slots[8190]);
  ring.Commit(3);
  EXPECT_EQ(ring.writeIndex, 0);
  EXPECT_EQ(ring.FreeSpan().size(), 4u);  // slots 0..3: slot 4 stays empty
  ring.Commit(10);                        // more than is free: cut
  EXPECT_EQ(ring.writeIndex, 4);
  EXPECT_EQ(ring.Free(), 0u);
}

TEST(ReceiveRing, ResetClearsIndexesAndTheFirst8192Slots) {
  ReceiveRing ring;
  ring.slots.fill(0x55);
  ring.writeIndex = 17;
  ring.readIndex = 3;
  ring.Reset();
  EXPECT_EQ(ring.writeIndex, 0);
  EXPECT_EQ(ring.readIndex, 0);
  for (std::size_t i = 0; i < 8192; ++i) ASSERT_EQ(ring.slots[i], 0) << i;
}

TEST(ReceiveRing, DiscardUnreadEmptiesTheRing) {
  ReceiveRing ring;
  ring.Put(1);
  ring.Put(2);
  ring.DiscardUnread();
  EXPECT_TRUE(ring.Empty());
  EXPECT_EQ(ring.Free(), 8192u);
}

}  // namespace
}  // namespace rumo
