// The block assemblers byte by byte: noise around blocks, a frame that fails
// its checks, overlong input, and arbitrary bytes through both machines.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "quickvan/protocol/line_codes.h"
#include "quickvan/protocol/reply_assembler.h"
#include "quickvan/protocol/reply_block.h"
#include "quickvan/protocol/soh_assembler.h"
#include "quickvan/protocol/transfer_fuzz_entry.h"

namespace rumo {
namespace {

using namespace std::string_literals;

struct Taken {
  std::vector<SohKind> blocks;
  std::string loose;
  int badFrames = 0;
};

Taken TakeAll(SohAssembler& assembler, const std::string& bytes) {
  Taken taken;
  for (const std::uint8_t b : AsBytes(bytes)) {
    const SohInput in = assembler.Take(b);
    if (in.kind == SohInputKind::kBlock) taken.blocks.push_back(in.blockKind);
    if (in.kind == SohInputKind::kLooseByte) taken.loose += static_cast<char>(in.byte);
    if (in.kind == SohInputKind::kBadFrame) ++taken.badFrames;
  }
  return taken;
}

TEST(QuickVanSohAssembler, NoiseBeforeABlockIsSkippedEvenWhenItHoldsAnSoh) {
  SohAssembler assembler;
  const std::string noise = "xyz\x04"s;
  const Taken plain = TakeAll(assembler, noise + SinitBlock(20));
  EXPECT_EQ(plain.blocks, std::vector{SohKind::kSinit});
  EXPECT_EQ(plain.loose, noise);

  // A stray SOH begins a frame that fails; the real block inside it is found.
  const Taken stray = TakeAll(assembler, "\x01junk"s + DataBlock(1, AsBytes("abc")) + VenqBlock(1));
  EXPECT_EQ(stray.blocks, (std::vector{SohKind::kData, SohKind::kVenq}));
  EXPECT_EQ(stray.badFrames, 1);
}

TEST(QuickVanSohAssembler, AChecksumByteOfSohValueEndsItsBlockAndStartsNone) {
  // File bytes summing to 0x101: the checksum byte is SOH's value.
  std::string record(128, '\0');
  record[0] = static_cast<char>(0xFF);
  record[1] = 0x02;
  const std::string block = DataBlock(1, AsBytes(record));
  ASSERT_EQ(block[131], '\x01');
  SohAssembler assembler;
  EXPECT_TRUE(TakeAll(assembler, block.substr(0, 131)).blocks.empty());
  const Taken last = TakeAll(assembler, block.substr(131) + "\x04");
  EXPECT_EQ(last.blocks, std::vector{SohKind::kData});
  EXPECT_EQ(last.loose, "\x04");  // nothing was begun by the checksum byte
}

TEST(QuickVanSohAssembler, ALostByteCostsOneBlock) {
  std::string first = DataBlock(5, AsBytes("first"));
  first.erase(40, 1);
  SohAssembler assembler;
  const Taken taken =
      TakeAll(assembler, first + DataBlock(6, AsBytes("second")) + DataBlock(7, AsBytes("third")));
  EXPECT_EQ(taken.blocks, (std::vector{SohKind::kData, SohKind::kData}));
  EXPECT_EQ(taken.badFrames, 1);
}

TEST(QuickVanReplyAssembler, BlocksLooseBytesAndOverlongInput) {
  ReplyAssembler assembler;
  std::string loose;
  std::vector<std::string> blocks;
  const std::string input = "\x15noise"s + AcknowledgementBlock(1) + "\x02" + std::string(40, 'x') + "\r" +
                            "\x02T\x81\x06" + RinitBlock(5);
  for (const std::uint8_t b : AsBytes(input)) {
    const ReplyInput in = assembler.Take(b);
    if (in.kind == ReplyInputKind::kLooseByte) loose += static_cast<char>(in.byte);
    if (in.kind == ReplyInputKind::kBlock) {
      const auto block = assembler.Block();
      blocks.emplace_back(block.begin(), block.end());
    }
  }
  // The overlong block is dropped; its tail and the CR come out loose. An
  // ACK inside a block ends it and counts as itself.
  EXPECT_EQ(blocks, (std::vector{AcknowledgementBlock(1), RinitBlock(5)}));
  EXPECT_EQ(loose, "\x15noise"s + std::string(40 - kMaxReplySize, 'x') + "\r\x06");
}

TEST(QuickVanFuzzEntries, ArbitraryBytesEndEveryMachine) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int run = 0; run < 200; ++run) {
    std::vector<std::uint8_t> data(static_cast<std::size_t>(run * 37 % 3000));
    for (std::uint8_t& b : data) b = static_cast<std::uint8_t>(byte(random));
    // Bias some runs towards line codes, so blocks are begun often.
    if (run % 2 == 0) {
      for (std::size_t i = 0; i < data.size(); i += 7)
        data[i] = static_cast<std::uint8_t>(run % 4 == 0 ? kSoh : kStx);
    }
    FeedReceiverBytes(data);
    FeedSenderBytes(data);
  }
}

}  // namespace
}  // namespace rumo
