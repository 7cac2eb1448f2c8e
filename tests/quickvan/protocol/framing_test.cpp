// The block layouts byte for byte, the checksums, the window digits, block
// numbers and counts, received names and progress figures.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "quickvan/protocol/block_numbering.h"
#include "quickvan/protocol/checksum.h"
#include "quickvan/protocol/line_codes.h"
#include "quickvan/protocol/received_name.h"
#include "quickvan/protocol/reply_block.h"
#include "quickvan/protocol/soh_block.h"
#include "quickvan/protocol/transfer_progress.h"
#include "quickvan/protocol/window_digits.h"

namespace rumo {
namespace {

using namespace std::string_literals;

// Pins the wire format by comparing built blocks and replies with literal bytes, then feeding them
// to the classifiers and parsers, so both directions must agree. The later tests cover the
// arithmetic around them: window digits, reply counts cut to 7 bits, block numbers that wrap,
// received names and progress figures. Most tests walk a table of cases, with SCOPED_TRACE naming
// the failing row. Frame views a string as a block and needs at least kSohBlockSize bytes in it.
SohFrame Frame(const std::string& block) { return SohFrame(AsBytes(block).first<kSohBlockSize>()); }

TEST(QuickVanFraming, ChecksumsOfKnownBytes) {
  EXPECT_EQ(Sum8(AsBytes("")), 0);
  // 0xFF + 2 is 257: modulo 256 that leaves 1, modulo 128 also 1, and Sum7 then sets bit 7 to give
  // 0x81.
  EXPECT_EQ(Sum8(AsBytes("\xFF\x02"s)), 1);
  EXPECT_EQ(Sum7(AsBytes("\xFF\x02"s)), 0x81);
  EXPECT_EQ(Sum7(AsBytes("")), 0x80);
  // 2 + 0x41 + 0x80 is 195, which leaves 67 modulo 128, and 67 + 128 is 0xC3. The literal is split
  // because a hex escape would take the "A" as another digit.
  EXPECT_EQ(Sum7(AsBytes("\x02"
                         "A\x80"s)),
            0xC3);
}

TEST(QuickVanFraming, SinitIsTheFixedBlockWithItsWindow) {
  // The seven digits add up to 339 and the SOH makes it 340; modulo 256 that is 84, the "T" at the
  // end. The s suffix keeps the embedded NUL, which would otherwise cut the string short.
  const std::string expected =
      "\x01\x00"
      "0102000"s +
      std::string(122, '\0') + "T";
  EXPECT_EQ(SinitBlock(20), expected);
  const std::string five = SinitBlock(5);
  EXPECT_EQ(five.substr(2, 7), "0100500");
  EXPECT_EQ(ClassifySohBlock(Frame(five)), SohKind::kSinit);
  EXPECT_EQ(SinitWindow(Frame(five)), 5);
}

TEST(QuickVanFraming, VfileCarriesNameSizeDateAndTime) {
  const OutgoingFile file{
      .name = "REPORT.TXT",
      .size = 300,
      .stamp = {.year = 1994, .month = 3, .day = 7, .hour = 21, .minute = 5, .second = 9}};
  const std::string block = VfileBlock(file);
  ASSERT_EQ(block.size(), kSohBlockSize);
  EXPECT_EQ(block.substr(0, 3),
            "\x01\x00"
            "1"s);
  // The pieces are separate literals because an octal escape takes up to three digits: "\0300"
  // would be read as \030 and a "0".
  const std::string body =
      "01REPORT.TXT\0"
      "300\0"
      "19940307210509"s;
  EXPECT_EQ(block.substr(3, body.size()), body);
  // What follows the time must be NUL up to the end of the 128-byte body.
  EXPECT_EQ(block.substr(3 + body.size(), 128 - body.size()), std::string(128 - body.size(), '\0'));
  EXPECT_EQ(static_cast<std::uint8_t>(block[131]), Sum8(AsBytes(block).first(131)));
  EXPECT_EQ(ClassifySohBlock(Frame(block)), SohKind::kVfile);
  const VfileBody parsed = ParseVfile(Frame(block));
  EXPECT_EQ(parsed.name, "REPORT.TXT");
  EXPECT_EQ(parsed.size, 300U);
}

TEST(QuickVanFraming, VfileSizeTextsThatAreNoSize) {
  struct Case {
    std::string sizeText;
    std::optional<std::uint32_t> size;
  };
  const std::vector<Case> cases = {
      {"0", 0U},
      {"4294967295", 4294967295U},
      {"4294967296", std::nullopt},  // past 32 bits
      {"12345678901", 1234567890U},  // the first ten digits are kept
      {"", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sizeText);
    std::string block = VfileBlock({.name = "A", .size = 0, .stamp = {}});
    // The closing NUL ends the size text; without it the digits left from the original body would
    // run on from it.
    const std::string body = "01A\0"s + c.sizeText + '\0';
    // Replacing the same number of bytes keeps the block at its full length. The checksum is left
    // stale on purpose of the case: ParseVfile is expected to read the body without checking it.
    block.replace(3, body.size(), body);
    EXPECT_EQ(ParseVfile(Frame(block)).size, c.size);
  }
}

TEST(QuickVanFraming, VenqAndDataBlocks) {
  const std::string venq = VenqBlock(3);
  EXPECT_EQ(venq.substr(0, 5),
            "\x01\x00"
            "2\x03"
            "0"s);
  EXPECT_EQ(ClassifySohBlock(Frame(venq)), SohKind::kVenq);
  EXPECT_EQ(VenqNumber(Frame(venq)), 3);

  // The last block of a 300-byte file: bytes 256..299 and 84 NULs.
  const std::string tail(44, 'x');
  const std::string data = DataBlock(3, AsBytes(tail));
  EXPECT_EQ(data.substr(0, 3), "\x01\x03\xFC"s);
  EXPECT_EQ(data.substr(3, 128), tail + std::string(84, '\0'));
  // The sum of the tail alone is enough here, since the NUL padding adds nothing and a data
  // block's checksum leaves out its header.
  EXPECT_EQ(static_cast<std::uint8_t>(data[131]), Sum8(AsBytes(tail)));
  EXPECT_EQ(ClassifySohBlock(Frame(data)), SohKind::kData);

  // Block 256 goes out as 0 with the complement 0xFF: data, not control.
  const std::string zero = DataBlock(SentBlockNumber(256), AsBytes(tail));
  EXPECT_EQ(zero.substr(0, 3), "\x01\x00\xFF"s);
  EXPECT_EQ(ClassifySohBlock(Frame(zero)), SohKind::kData);
}

TEST(QuickVanFraming, BlocksFailingTheirChecksAreInvalid) {
  struct Case {
    const char* name;
    std::string block;
    std::size_t at;
  };
  const std::vector<Case> cases = {
      {"data byte", DataBlock(1, AsBytes("abc")), 10},
      {"complement", DataBlock(1, AsBytes("abc")), 2},
      {"data checksum", DataBlock(1, AsBytes("abc")), 131},
      {"control body", SinitBlock(20), 5},
      {"control checksum", VenqBlock(1), 131},
      {"first byte", SinitBlock(20), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string block = c.block;
    // Flipping one bit shifts the sum by 16 either way, which no checksum modulo 256 can miss. The
    // complement and the first byte of a block are caught by their own values.
    block[c.at] = static_cast<char>(block[c.at] ^ 0x10);
    EXPECT_EQ(ClassifySohBlock(Frame(block)), SohKind::kInvalid);
  }
}

TEST(QuickVanFraming, ReplyBlocksByteForByte) {
  EXPECT_EQ(RinitBlock(20),
            "\x02R\x80"
            "10200"s +
                static_cast<char>(Sum7(AsBytes("\x02R\x80"
                                               "10200"s))) +
                "\r");
  EXPECT_EQ(RinitBlock(5).substr(5, 2), "05");
  EXPECT_EQ(VrposBlock(), "\x02P\x80"s + static_cast<char>(Sum7(AsBytes("\x02P\x80"s))) + "\r");
  EXPECT_EQ(VstatBlock(130).substr(0, 4),
            "\x02T\x82"
            "0"s);
  // Every count: the "A" chk is ((c + 0x43) modulo 128) + 128.
  for (std::uint32_t count = 0; count < 300; ++count) {
    const std::string a = AcknowledgementBlock(count);
    const auto c = static_cast<std::uint8_t>(a[2]);
    ASSERT_EQ(c, (count % 128) + 128);
    ASSERT_EQ(static_cast<std::uint8_t>(a[3]), ((c + 0x43) % 128) + 128);
    const auto reply = ParseReply(AsBytes(a));
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->kind, ReplyKind::kAcknowledgement);
    ASSERT_EQ(reply->count, count % 128);
  }
}

TEST(QuickVanFraming, RepliesAsParsed) {
  struct Case {
    const char* name;
    std::string block;
    std::optional<ReplyKind> kind;
    int value;  // window or count
  };
  std::string rinitWithNul = RinitBlock(8);
  // Index 8 is where the chk stands in a ten-byte RINIT. The added NUL leaves the sum unchanged,
  // so the block is still valid and only its length differs.
  rinitWithNul.insert(8, 1, '\0');  // 11 bytes: a NUL before the chk
  std::string wrongChk = AcknowledgementBlock(5);
  wrongChk[3] = static_cast<char>(wrongChk[3] ^ 1);
  // A reply with a good chk but an unknown type parses as kOther; no value at all is kept for
  // blocks that are too short or fail the chk. The count comes back modulo 128, so 135 reads as 7.
  const std::vector<Case> cases = {
      {"RINIT", RinitBlock(20), ReplyKind::kRinit, 20},
      {"RINIT with a NUL before its chk", rinitWithNul, ReplyKind::kRinit, 8},
      {"VRPOS", VrposBlock(), ReplyKind::kVrpos, 0},
      {"N", NegativeBlock(135), ReplyKind::kNegative, 7},
      {"VSTAT", VstatBlock(3), ReplyKind::kVstat, 3},
      {"wrong chk", wrongChk, std::nullopt, 0},
      {"too short", "\x02\r", std::nullopt, 0},
      {"unknown type", "\x02Z\x80"s + static_cast<char>(Sum7(AsBytes("\x02Z\x80"s))) + "\r",
       ReplyKind::kOther, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto reply = ParseReply(AsBytes(c.block));
    ASSERT_EQ(reply.has_value(), c.kind.has_value());
    if (!reply) continue;
    EXPECT_EQ(reply->kind, *c.kind);
    // Only a RINIT carries a window; for the other kinds the table's value is the count.
    EXPECT_EQ(reply->kind == ReplyKind::kRinit ? reply->window : reply->count, c.value);
  }
}

TEST(QuickVanFraming, WindowDigits) {
  struct Case {
    std::string text;
    int value;
  };
  // A single digit may be padded with a space on either side or a NUL after it. Anything else that
  // is not two digits reads as 0. Each text needs two characters, because the call below takes
  // both.
  const std::vector<Case> cases = {{"20", 20}, {"05", 5}, {"99", 99}, {"08", 8},    {" 8", 8}, {"8\0"s, 8},
                                   {"8 ", 8},  {"00", 0}, {"ab", 0},  {"\0\0"s, 0}, {"5x", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WindowDigits(static_cast<std::uint8_t>(c.text[0]), static_cast<std::uint8_t>(c.text[1])),
              c.value);
  }
  EXPECT_EQ(WindowText(5), "05");
  EXPECT_EQ(WindowText(99), "99");
}

TEST(QuickVanFraming, ReplyCountsResolveWithinTheirRangeOrNotAtAll) {
  struct Case {
    std::uint8_t value;
    std::uint32_t from;
    std::uint32_t last;
    std::optional<std::uint32_t> count;
  };
  // The answer is the count from the given range that equals the value modulo 128. From 120 to 130
  // a 2 can only be 130, and from 250 to 256 a 0 can only be 256.
  const std::vector<Case> cases = {
      {5, 5, 5, 5},
      {2, 0, 5, 2},
      {127, 120, 130, 127},
      {2, 120, 130, 130},
      {0, 250, 256, 256},
      {3, 4, 10, std::nullopt},  // below the range: a stale count
      {6, 5, 5, std::nullopt},
      {6, 6, 6, 6},  // the block after the highest sent
      {0, 0, 0, 0},
      {127, 0, 200, 127},
  };
  for (const Case& c : cases) {
    // The cast makes the value print as a number; a std::uint8_t would be written as a character.
    SCOPED_TRACE(testing::Message() << int(c.value) << " from " << c.from << " to " << c.last);
    EXPECT_EQ(ResolveReplyCount(c.value, c.from, c.last), c.count);
  }
}

TEST(QuickVanFraming, TheReceiverSettlesTheSendersNumberingAtBlock256) {
  // Senders may number block 256 as 0 (modulo 256) or as 1 (skipping zero). Until Take has seen
  // which, both are accepted.
  BlockNumbering unsettled;
  EXPECT_TRUE(unsettled.Matches(255, 255));
  EXPECT_TRUE(unsettled.Matches(256, 0));
  EXPECT_TRUE(unsettled.Matches(256, 1));
  EXPECT_FALSE(unsettled.Matches(256, 2));

  BlockNumbering modulo;
  modulo.Take(256, 0);
  EXPECT_TRUE(modulo.Matches(257, 1));
  EXPECT_FALSE(modulo.Matches(257, 2));
  // 512 % 256 is 0, so the modulo count returns to 0 here.
  EXPECT_TRUE(modulo.Matches(512, 0));

  BlockNumbering skipZero;
  skipZero.Take(256, 1);
  EXPECT_TRUE(skipZero.Matches(257, 2));
  EXPECT_FALSE(skipZero.Matches(257, 1));
  // Skipping zero, the numbers repeat every 255 blocks: 255 is block 255 and again block 510, and
  // block 511 starts over at 1.
  EXPECT_TRUE(skipZero.Matches(510, 255));
  EXPECT_TRUE(skipZero.Matches(511, 1));
}

TEST(QuickVanFraming, ReceivedNames) {
  struct Case {
    std::string announced;
    std::optional<std::string> stored;
  };
  // Only the part after the last separator or drive colon is kept, and the checks apply to that
  // part: "DIR\.." is refused for the ".." left over. Control bytes and 0x7F refuse the whole
  // name.
  const std::vector<Case> cases = {
      {"DATA.BIN", "DATA.BIN"},
      {"A:\\DIR\\F.TXT", "F.TXT"},
      {"..\\..\\AUTOEXEC.BAT", "AUTOEXEC.BAT"},
      {"../etc/passwd", "passwd"},
      {"C:CONFIG", "CONFIG"},
      {"\x83\x5C\x83t\x83g.TXT", "\x83\x5C\x83t\x83g.TXT"},  // "ソフト": 0x5C is a trail byte
      {"", std::nullopt},
      {".", std::nullopt},
      {"..", std::nullopt},
      {"DIR\\", std::nullopt},
      {"DIR\\..", std::nullopt},
      {"A\x01"
       "B",
       std::nullopt},
      {"A\x7F", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.announced);
    EXPECT_EQ(ReceivedFileName(c.announced), c.stored);
  }
}

TEST(QuickVanFraming, ProgressNeverDividesByZero) {
  struct Case {
    std::uint32_t blocks, size, bytes;
    int percent;
  };
  // Bytes are capped at the file size, so 2 blocks of a 129-byte file count as 129, not 256.
  // Percent rounds down: 1280 of 2561 is 49.98 and shows 49. An empty file is complete after its
  // one block.
  const std::vector<Case> cases = {
      {1, 0, 0, 100},     {1, 1, 1, 100},       {1, 127, 127, 100},    {1, 128, 128, 100}, {1, 129, 128, 99},
      {2, 129, 129, 100}, {10, 2561, 1280, 49}, {21, 2561, 2561, 100}, {0, 300, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.blocks << " of " << c.size);
    const TransferProgress p = ProgressAfter(c.blocks, c.size);
    EXPECT_EQ(p.bytes, c.bytes);
    EXPECT_EQ(p.percent, c.percent);
    EXPECT_EQ(p.bar, c.percent / 10);
  }
  // 33554432 blocks of 128 bytes are exactly 2^32, one more than the size and too much for 32
  // bits, where the product would wrap to 0.
  EXPECT_EQ(ProgressAfter(33554432, 4294967295U).percent, 100);
}

}  // namespace
}  // namespace rumo
