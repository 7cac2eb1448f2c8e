// Faults on the line in both directions: every transfer still ends with the
// whole file, the lost pieces made up by resends and the receiver's timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quickvan/protocol/line_codes.h"
#include "quickvan/protocol/transfer_link.h"

namespace rumo::test {
namespace {

using namespace std::string_literals;

constexpr Micros kSecond = 1'000'000;
constexpr std::size_t kSize = 2561;  // 21 blocks: two windows and a bit
constexpr std::size_t kVenqAt = DataBlockAt(22);
constexpr std::size_t kEotAt = kVenqAt + kSohBlockSize;
// The receiver's bytes: NAK, RINIT (10), VRPOS (5), then acknowledgements (5 each).
constexpr std::size_t kRinitAt = 1;
constexpr std::size_t kVrposAt = 11;
constexpr std::size_t kFirstAckAt = 16;

struct FaultCase {
  const char* name;
  std::vector<LineFault> toReceiver;
  std::vector<LineFault> toSender;
  Micros minimumTime;  // how long the receiver's timers take to mend it
};

TEST(QuickVanLineFaults, EveryTransferEndsWithTheWholeFile) {
  const std::vector<FaultCase> cases = {
      {"a lost data block", {Drop(DataBlockAt(3), 132)}, {}, 0},
      {"the last data block lost", {Drop(DataBlockAt(21), 132)}, {}, 0},
      {"a repeated data block", {Repeat(DataBlockAt(2), 132)}, {}, 0},
      {"a changed file byte", {Flip(DataBlockAt(4) + 50)}, {}, 0},
      {"a changed complement", {Flip(DataBlockAt(4) + 2)}, {}, 0},
      {"a changed checksum", {Flip(DataBlockAt(4) + 131)}, {}, 0},
      {"a changed block number", {Flip(DataBlockAt(5) + 1)}, {}, 0},
      {"a lost byte inside a block", {Drop(DataBlockAt(7) + 9)}, {}, 0},
      {"two blocks of one window lost", {Drop(DataBlockAt(2), 132), Drop(DataBlockAt(9), 132)}, {}, 0},
      {"a changed SINIT", {Flip(5)}, {}, 10 * kSecond},
      {"a changed VFILE", {Flip(132 + 7)}, {}, 10 * kSecond},
      {"a lost VENQ", {Drop(kVenqAt, 132)}, {}, 10 * kSecond},
      {"a lost EOT", {Drop(kEotAt)}, {}, 10 * kSecond},
      {"noise before the SINIT", {Insert(0, "\x01\x15junk\x01\x04"s)}, {}, 0},
      {"noise between blocks", {Insert(DataBlockAt(6), "\x01zz\x00"s)}, {}, 0},
      {"a lost NAK", {}, {Drop(0)}, 10 * kSecond},
      {"a lost RINIT", {}, {Drop(kRinitAt, 10)}, 10 * kSecond},
      {"a changed RINIT", {}, {Flip(kRinitAt + 8)}, 10 * kSecond},
      {"a lost VRPOS", {}, {Drop(kVrposAt, 5)}, 10 * kSecond},
      {"a lost acknowledgement", {}, {Drop(kFirstAckAt + 25, 5)}, 0},
      {"a changed acknowledgement", {}, {Flip(kFirstAckAt + 3)}, 0},
      {"noise before the NAK", {}, {Insert(0, "\x06xx\x02"s)}, 0},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    TransferLink link(PatternFile(kSize));
    link.toReceiver.faults = c.toReceiver;
    link.toSender.faults = c.toSender;
    link.Run();
    ASSERT_TRUE(link.senderEnd && link.receiverEnd);
    EXPECT_EQ(link.receiverEnd->reason, EndReason::kCompleted);
    EXPECT_EQ(link.senderEnd->reason, EndReason::kCompleted);
    EXPECT_EQ(link.written, link.file);
    EXPECT_GE(link.now, c.minimumTime);
    EXPECT_LT(link.now, c.minimumTime + 11 * kSecond);
  }
}

TEST(QuickVanLineFaults, TheWindowIsTheSmallerOfTheProposalAndTwenty) {
  struct Case {
    int proposal;
    int window;
  };
  for (const Case c : {Case{5, 5}, Case{20, 20}, Case{99, 20}, Case{8, 8}}) {
    SCOPED_TRACE(c.proposal);
    TransferLink link(PatternFile(kSize), {.proposedWindow = c.proposal});
    // Blocks in flight never exceed the window: no reply reaches the sender
    // until the line to the receiver is empty, so each burst is one window.
    std::size_t longestBurst = 0;
    link.beforeByte = [&](TransferLink& l) {
      longestBurst = std::max(longestBurst, l.toReceiver.queue.size());
      if (!l.toReceiver.queue.empty()) l.toSender.faults.push_back(Drop(l.toSender.sent.size()));
    };
    link.Run();
    EXPECT_EQ(link.receiver.Window(), c.window);
    EXPECT_EQ(link.sender.Window(), c.window);
    EXPECT_LE(longestBurst, static_cast<std::size_t>(c.window) * kSohBlockSize + kSohBlockSize);
    EXPECT_EQ(link.written, link.file);
  }
}

}  // namespace
}  // namespace rumo::test
