// STOP in every state of each side, the receiver's tries, the silence
// limits, and the receiver's refusals and short ends.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "quickvan/protocol/checksum.h"
#include "quickvan/protocol/line_codes.h"
#include "quickvan/protocol/reply_block.h"
#include "quickvan/protocol/soh_block.h"
#include "quickvan/protocol/transfer_link.h"

namespace rumo::test {
namespace {

using namespace std::string_literals;
// Checks how transfers end when a side is stopped, falls silent or gets blocks it can't accept:
// the reason, the log flag and the bytes sent. Some tests join both machines through TransferLink;
// the others drive one machine by hand, calling Start first and then Feed, Tick or Stop, and read
// the returned TransferStep. Handshake, Blocks and Collect play the far end of a receiver, while
// SenderAtData brings a sender past its handshake and answers its chunk requests. Time is an
// argument to these calls, so minutes of silence pass without waiting.
constexpr Micros kSecond = 1'000'000;
using SenderPhase = QuickVanSender::Phase;
using ReceiverPhase = QuickVanReceiver::Phase;

// One row holds the expected end of both sides, since a stop on one side travels over the line and
// ends the other too.
struct StopCase {
  const char* name;
  bool stopSender;
  // Kept as an int because the two sides have different Phase enums; stopSender tells which of
  // them the number belongs to.
  int phase;  // of the side stopped
  EndReason senderReason;
  bool senderLog;
  EndReason receiverReason;
  bool receiverLog;
};

TEST(QuickVanStop, StopEndsEveryStateOfEachSide) {
  const std::vector<StopCase> cases = {
      {"sender waiting for NAK", true, int(SenderPhase::kWaitNak), EndReason::kStopped, false,
       EndReason::kPeerCancelled, false},
      {"sender waiting for RINIT", true, int(SenderPhase::kWaitRinit), EndReason::kStopped, false,
       EndReason::kPeerCancelled, false},
      {"sender waiting for VRPOS", true, int(SenderPhase::kWaitVrpos), EndReason::kStopped, false,
       EndReason::kPeerCancelled, true},
      {"sender sending data", true, int(SenderPhase::kData), EndReason::kStopped, true,
       EndReason::kPeerCancelled, true},
      {"sender waiting for ACK", true, int(SenderPhase::kWaitAck), EndReason::kStopped, true,
       EndReason::kCompleted, true},
      {"receiver waiting for SINIT", false, int(ReceiverPhase::kWaitSinit), EndReason::kPeerCancelled, false,
       EndReason::kStopped, false},
      {"receiver waiting for VFILE", false, int(ReceiverPhase::kWaitVfile), EndReason::kPeerCancelled, false,
       EndReason::kStopped, false},
      {"receiver taking data", false, int(ReceiverPhase::kData), EndReason::kPeerCancelled, true,
       EndReason::kStopped, true},
      {"receiver waiting for EOT", false, int(ReceiverPhase::kWaitEot), EndReason::kPeerCancelled, true,
       EndReason::kStopped, true},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    // 5000 bytes make 40 blocks, 39 full ones and one with 8 bytes, so the data phase lasts well
    // past the 2000 bytes waited for below.
    TransferLink link(PatternFile(5000));
    bool stopped = false;
    link.beforeByte = [&](TransferLink& l) {
      const int phase = c.stopSender ? int(l.sender.CurrentPhase()) : int(l.receiver.CurrentPhase());
      // In the data, stop after some blocks have gone.
      const bool ready =
          phase == c.phase && (phase != int(SenderPhase::kData) || l.toReceiver.sent.size() > 2000);
      // The hook runs before every turn of the link's loop, but Stop may go in only once: a second
      // one would end the sender's cancellation without waiting for the far end.
      if (stopped || !ready) return;
      stopped = true;
      if (c.stopSender) {
        // The step has to go through the link, which puts the cancelling bytes on the line;
        // otherwise the far side would not hear of the stop.
        l.ApplySender(l.sender.Stop(l.now));
      } else {
        l.ApplyReceiver(l.receiver.Stop(l.now));
      }
    };
    link.Run();
    // Without this, a phase that is not reached would let the transfer run to its normal end and
    // show up only as a puzzling wrong reason.
    ASSERT_TRUE(stopped);
    ASSERT_TRUE(link.senderEnd && link.receiverEnd);
    EXPECT_EQ(link.senderEnd->reason, c.senderReason);
    EXPECT_EQ(link.senderEnd->logLine, c.senderLog);
    EXPECT_EQ(link.receiverEnd->reason, c.receiverReason);
    EXPECT_EQ(link.receiverEnd->logLine, c.receiverLog);
    EXPECT_EQ(link.now, 0);  // each end is confirmed at once
  }
}

// The first Stop sends 0x04 and leaves the sender waiting for an answer. The second gives up that
// wait, and the reason stays kStopped.
TEST(QuickVanStop, ASecondStopEndsTheSendersCancellation) {
  QuickVanSender sender(OutgoingFile{.name = "A", .size = 10, .stamp = {}});
  static_cast<void>(sender.Start(0));
  EXPECT_EQ(sender.Stop(kSecond).send, "\x04");
  EXPECT_FALSE(sender.Finished());
  const TransferStep second = sender.Stop(2 * kSecond);
  ASSERT_TRUE(sender.Finished());
  EXPECT_EQ(std::get<TransferEnded>(second.events.back()).reason, EndReason::kStopped);
}

// The first try goes out at 0 s and tries 2 to 9 at 10 to 80 s. The deadline at 90 s brings the
// cancel byte 0x18 instead of a tenth try.
TEST(QuickVanLimits, NineNaksOrRinitsTenSecondsApartThenCan) {
  for (const bool sinitArrives : {false, true}) {
    SCOPED_TRACE(sinitArrives ? "RINIT" : "NAK");
    QuickVanReceiver receiver;
    std::string sent = receiver.Start(0).send;
    // Assigned, not appended: the NAK from Start is discarded, so that the comparison below counts
    // RINITs alone. The SINIT also starts the tries afresh at time 0.
    if (sinitArrives) sent = receiver.Feed(AsBytes(SinitBlock(20)), 0).send;
    for (int tries = 2; tries <= 9; ++tries) {
      // Try 2 is due at 10 s and try 9 at 80 s; ticking exactly at the deadline is enough to send
      // it.
      ASSERT_EQ(receiver.NextDeadline(), (tries - 1) * (10 * kSecond));
      sent += receiver.Tick(receiver.NextDeadline()).send;
      EXPECT_EQ(receiver.Tries(), tries);
    }
    EXPECT_EQ(sent, sinitArrives ? [] {
      std::string nine;
      for (int i = 0; i < 9; ++i) nine += RinitBlock(20);
      return nine;
    }() : std::string(9, '\x15'));
    const TransferStep last = receiver.Tick(90 * kSecond);
    EXPECT_EQ(last.send, "\x18");
    ASSERT_TRUE(receiver.Finished());
    const auto& end = std::get<TransferEnded>(last.events.back());
    EXPECT_EQ(end.reason, EndReason::kNoAnswer);
    EXPECT_FALSE(end.logLine);
    EXPECT_EQ(std::get<StatusChanged>(last.events.front()).text,
              Sjis(sinitArrives ? "RINIT 異常終了" : "NAK 異常終了"));
  }
}

TEST(QuickVanLimits, ASilentFarEndEndsEachSideAsAStopWould) {
  // The line goes dead in the middle of the data, both ways.
  TransferLink link(PatternFile(5000), {.proposedWindow = 20, .silenceLimit = 60 * kSecond});
  // The counts are far larger than the transfer, so from these indexes on nothing gets through,
  // resends included.
  link.toReceiver.faults = {Drop(DataBlockAt(10), 1'000'000)};
  // The replies open with 16 handshake bytes and go on with acknowledgements of 5, so four arrive
  // whole and the fifth, at 36 to 40, loses its last byte.
  link.toSender.faults = {Drop(40, 1'000'000)};
  link.Run();
  ASSERT_TRUE(link.senderEnd && link.receiverEnd);
  EXPECT_EQ(link.senderEnd->reason, EndReason::kSilence);
  EXPECT_TRUE(link.senderEnd->logLine);
  EXPECT_EQ(link.receiverEnd->reason, EndReason::kSilence);
  EXPECT_TRUE(link.receiverEnd->logLine);
  // The clock stops when the later side ends. The sender's limit is only 60 s, so it is the
  // receiver that sets this time.
  EXPECT_EQ(link.now, 3 * (60 * kSecond));  // the receiver's default limit
  // The receiver keeps what it took: whole chunks and the rest at its end.
  EXPECT_EQ(link.written, link.file.substr(0, link.written.size()));
  EXPECT_EQ(link.written.size() % kRecordSize, 0U);
  EXPECT_GT(link.bells, 0);  // each silent 10 s brought the count again
}

// The limit counts from Start, not from the last byte heard. At 30 s the sender cancels with 0x04,
// and with no answer by 60 s it ends, giving the silence as its reason.
TEST(QuickVanLimits, TheSendersSilenceLimitHoldsBeforeTheData) {
  QuickVanSender sender(OutgoingFile{.name = "A", .size = 10, .stamp = {}}, {.silenceLimit = 30 * kSecond});
  static_cast<void>(sender.Start(0));
  // Noise before the NAK is dropped, and does not put the limit off: a far
  // end that only talks is as good as silent.
  EXPECT_EQ(sender.Feed(AsBytes("noise"), 5 * kSecond).send, "");
  EXPECT_EQ(sender.NextDeadline(), 30 * kSecond);
  EXPECT_EQ(sender.Tick(30 * kSecond).send, "\x04");
  const TransferStep end = sender.Tick(60 * kSecond);
  ASSERT_TRUE(sender.Finished());
  EXPECT_EQ(std::get<TransferEnded>(end.events.back()).reason, EndReason::kSilence);
}

// A sender written out by hand, so each byte can be chosen.
std::string Handshake(std::uint32_t size, const std::string& name = "DATA.BIN") {
  // SINIT and VFILE are run together, so one Feed takes the receiver through both without waiting
  // for its RINIT. The VFILE starts at byte 132, which a test below relies on when it patches the
  // size.
  return SinitBlock(20) + VfileBlock({.name = name, .size = size, .stamp = {}});
}

// Both ends are included. Record 1 is 128 times 'b' and record 2 128 times 'c', so neighbours
// differ and a lost or swapped record shows; the letters come round again after 26 records.
std::string Records(std::uint32_t from, std::uint32_t to) {
  std::string records;
  for (std::uint32_t n = from; n <= to; ++n)
    records += std::string(kRecordSize, static_cast<char>('a' + n % 26));
  return records;
}

std::uint8_t Sum8Of(const std::string& bytes) { return Sum8(AsBytes(bytes)); }

std::string Blocks(std::uint32_t from, std::uint32_t to, bool skipZero = false) {
  std::string blocks;
  for (std::uint32_t n = from; n <= to; ++n) {
    const std::string record = Records(n, n);
    // With skipZero the numbers run 1 to 255 and back to 1, so block 256 is 1 and block 257 is 2;
    // otherwise they are 0 and 1. The content follows n itself, not the number on the line.
    const auto number = static_cast<std::uint8_t>(skipZero ? (n - 1) % 255 + 1 : n % 256);
    blocks += DataBlock(number, AsBytes(record));
  }
  return blocks;
}

struct Received {
  std::string sent;
  std::string written;
  std::optional<TransferEnded> end;
  std::string lastStatus;
};

// Takes the events in their order, which matters for FileCut: it shortens what the chunks before
// it have added up to. Calls accumulate, so a test can feed a transfer in several pieces.
void Collect(Received& r, const TransferStep& step) {
  r.sent += step.send;
  for (const TransferEvent& e : step.events) {
    if (const auto* c = std::get_if<ChunkReceived>(&e)) r.written += c->bytes;
    if (const auto* f = std::get_if<FileCut>(&e)) r.written.resize(f->length);
    if (const auto* end = std::get_if<TransferEnded>(&e)) r.end = *end;
    if (const auto* s = std::get_if<StatusChanged>(&e)) r.lastStatus = s->text;
  }
}

TEST(QuickVanReceiverEnds, Block256NumberedZeroOrOneAndTheNumberingKeptAfter) {
  for (const bool skipZero : {false, true}) {
    SCOPED_TRACE(skipZero ? "numbered 1" : "numbered 0");
    QuickVanReceiver receiver;
    Received r;
    Collect(r, receiver.Start(0));
    Collect(r, receiver.Feed(AsBytes(Handshake(300 * 128)), 0));
    // Block 257 in the other numbering is a stranger and is dropped.
    const std::string other = Blocks(257, 257, !skipZero);
    // Block 256 settles which numbering is in use. With zero in use block 257 is 1, so the
    // stranger carries 2; with zero skipped it is the other way round.
    Collect(r, receiver.Feed(AsBytes(Blocks(1, 256, skipZero) + other + Blocks(257, 301, skipZero)), 0));
    // Block 301 is 300 % 255 + 1 = 46 when zero is skipped and 301 % 256 = 45 when it is not.
    const auto lastNumber = static_cast<std::uint8_t>(skipZero ? 300 % 255 + 1 : 301 % 256);
    Collect(r, receiver.Feed(AsBytes(VenqBlock(lastNumber) + "\x04"), 0));
    ASSERT_TRUE(r.end);
    EXPECT_EQ(r.end->reason, EndReason::kCompleted);
    // A size that is a multiple of 128 brings one block more than the file fills, so the 301st is
    // sent but cut off again.
    EXPECT_EQ(r.written, Records(1, 300));
  }
}

TEST(QuickVanReceiverEnds, NamesThatLeaveTheFolderOrAreNoNamesAreRefused) {
  // "A\\.." belongs here because a path is cut to its last part before the check, which leaves
  // "..".
  for (const std::string name : {"..", ".", "", "A\\..", "BAD\x01"}) {
    SCOPED_TRACE(name);
    QuickVanReceiver receiver;
    Received r;
    Collect(r, receiver.Start(0));
    Collect(r, receiver.Feed(AsBytes(Handshake(10, name)), 0));
    ASSERT_TRUE(r.end);
    EXPECT_EQ(r.end->reason, EndReason::kBadName);
    EXPECT_FALSE(r.end->logLine);
    EXPECT_EQ(r.sent.back(), '\x18');
    EXPECT_EQ(r.lastStatus, Sjis("ファイル名 異常終了"));
  }
  // A path is cut to its name.
  QuickVanReceiver receiver;
  static_cast<void>(receiver.Start(0));
  const TransferStep step = receiver.Feed(AsBytes(Handshake(10, "..\\..\\X.TXT")), 0);
  bool announced = false;
  for (const TransferEvent& e : step.events) {
    if (const auto* a = std::get_if<FileAnnounced>(&e)) announced = a->name == "X.TXT";
  }
  EXPECT_TRUE(announced);
}

TEST(QuickVanReceiverEnds, AnEndWithBlocksMissingAsksAgainThenFailsCleanly) {
  QuickVanReceiver receiver;
  Received r;
  Collect(r, receiver.Start(0));
  Collect(r, receiver.Feed(AsBytes(Handshake(5 * 128)), 0));
  Collect(r, receiver.Feed(AsBytes(Blocks(1, 2)), 0));
  // Cleared so that the next comparison sees only the answer to the VENQ, not the handshake and
  // the acknowledgements.
  r.sent.clear();
  // Blocks 3 to 6 never come; VENQ names 6.
  Collect(r, receiver.Feed(AsBytes(VenqBlock(6)), 0));
  EXPECT_EQ(r.sent, NegativeBlock(3));
  EXPECT_FALSE(r.end);
  Micros now = 0;
  while (!receiver.Finished()) {
    // Jumps from one deadline to the next, so the loop ends only when the receiver itself gives
    // up.
    now = receiver.NextDeadline();
    Collect(r, receiver.Tick(now));
  }
  EXPECT_EQ(now, 8 * (10 * kSecond));  // the VENQ and eight silent rounds
  ASSERT_TRUE(r.end);
  EXPECT_EQ(r.end->reason, EndReason::kBlocksMissing);
  EXPECT_TRUE(r.end->logLine);
  EXPECT_EQ(r.sent.back(), '\x18');
  EXPECT_EQ(r.lastStatus, Sjis("ブロック欠落 異常終了"));
  EXPECT_EQ(r.written, Records(1, 2));  // kept as received, uncut
}

TEST(QuickVanReceiverEnds, BlocksThatDoNotFitTheSizeAreKeptUncut) {
  struct Case {
    const char* name;
    std::string vfile;
    std::uint32_t blocks;
    EndReason reason;
  };
  std::string noSize = Handshake(0);
  // The text after the name becomes "x1", which is no number. The replacement is also 14 bytes
  // long, NULs included, so the block keeps its length; the 3 bytes skipped are its header.
  noSize.replace(132 + 3, 14, "01DATA.BIN\0x1\0"s);
  // The checksum sits in the block's last byte, 132 + 131 = 263, and covers the 131 bytes before
  // it. It must be made again, or the block would be refused as damaged before its size was read.
  noSize[263] = static_cast<char>(Sum8Of(noSize.substr(132, 131)));
  // 1000 bytes need 8 blocks and 100 bytes need 1, while 3 come. The VENQ names the blocks really
  // sent, so none counts as missing and the size alone decides.
  const std::vector<Case> cases = {
      {"fewer blocks than the size", Handshake(1000), 3, EndReason::kSizeMismatch},
      {"blocks far past the size", Handshake(100), 3, EndReason::kSizeMismatch},
      {"a size that is no number", noSize, 1, EndReason::kBadSize},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuickVanReceiver receiver;
    Received r;
    Collect(r, receiver.Start(0));
    Collect(r, receiver.Feed(AsBytes(c.vfile + Blocks(1, c.blocks) +
                                     VenqBlock(static_cast<std::uint8_t>(c.blocks)) + "\x04"),
                             0));
    ASSERT_TRUE(r.end);
    EXPECT_EQ(r.end->reason, c.reason);
    if (c.reason == EndReason::kSizeMismatch) {
      EXPECT_EQ(r.written, Records(1, c.blocks));
    }
  }
}

TEST(QuickVanReceiverEnds, ALateChecksumByteCompletesItsBlock) {
  QuickVanReceiver receiver;
  static_cast<void>(receiver.Start(0));
  static_cast<void>(receiver.Feed(AsBytes(Handshake(128)), 0));
  std::string record(kRecordSize, '\0');
  record[0] = static_cast<char>(0xFF);
  // 0xFF + 0x02 is 0x101, of which the sum keeps 0x01. The header adds nothing, since 0x01 + 0x01
  // + 0xFE is 0x100.
  record[1] = 0x02;  // the checksum byte is 0x01, SOH's value
  const std::string block = DataBlock(1, AsBytes(record));
  EXPECT_EQ(receiver.Feed(AsBytes(block.substr(0, 131)), kSecond).send, "");
  // The last byte comes alone four seconds later and must still be read as the checksum, not as
  // the start of a new block.
  EXPECT_EQ(receiver.Feed(AsBytes(block.substr(131)), 5 * kSecond).send, AcknowledgementBlock(1));
}

// The sender alone, past its handshake with the window given.
struct SenderAtData {
  explicit SenderAtData(std::uint32_t size, int window)
      : sender(OutgoingFile{.name = "A", .size = size, .stamp = {}}) {
    static_cast<void>(sender.Start(0));
    // One Feed carries all three replies. The SINIT and VFILE they bring out are numbered 0 and so
    // stay out of sentNumbers.
    Take(sender.Feed(AsBytes("\x15"s + RinitBlock(window) + VrposBlock()), 0));
  }
  // Blocks sent in one step and the steps of the chunks it asked for, by number.
  std::vector<int> Take(const TransferStep& step) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i + kSohBlockSize <= step.send.size(); i += kSohBlockSize) {
      // Number 0 marks the blocks that carry no file data, such as VENQ. Data block 256 would be 0
      // as well, so tests using this must stay below it.
      if (step.send[i + 1] != 0) numbers.push_back(static_cast<std::uint8_t>(step.send[i + 1]));
    }
    // Recorded before the chunks are supplied, because the nested Take calls add their own
    // numbers; this keeps the order of sending and counts no block twice.
    sentNumbers.insert(sentNumbers.end(), numbers.begin(), numbers.end());
    for (const TransferEvent& e : step.events) {
      if (const auto* c = std::get_if<ChunkWanted>(&e)) {
        const std::vector<int> more = Take(sender.SupplyChunk(AsBytes(std::string(c->length, 'z')), 0));
        numbers.insert(numbers.end(), more.begin(), more.end());
      }
      if (const auto* end = std::get_if<TransferEnded>(&e)) ended = *end;
    }
    return numbers;
  }
  std::vector<int> Reply(const std::string& reply) { return Take(sender.Feed(AsBytes(reply), 0)); }

  QuickVanSender sender;
  std::vector<int> sentNumbers;
  std::optional<TransferEnded> ended;
};

TEST(QuickVanSenderData, TheWindowAndTheWayBack) {
  SenderAtData s(20 * 128, 5);
  EXPECT_EQ(s.sentNumbers, (std::vector{1, 2, 3, 4, 5}));
  // Two confirmed and a window of five allow blocks up to 7, and 5 was the highest sent.
  EXPECT_EQ(s.Reply(AcknowledgementBlock(2)), (std::vector{6, 7}));
  // An "A" with a wrong chk counts for nothing.
  std::string wrong = AcknowledgementBlock(4);
  wrong[3] = static_cast<char>(wrong[3] ^ 1);
  EXPECT_TRUE(s.Reply(wrong).empty());
  // The same count again: back to the block after it.
  EXPECT_EQ(s.Reply(AcknowledgementBlock(2)), (std::vector{3, 4, 5, 6, 7}));
  EXPECT_EQ(s.Reply(AcknowledgementBlock(4)), (std::vector{8, 9}));
  // "N" names the block wanted next and goes back to it at once.
  EXPECT_EQ(s.Reply(NegativeBlock(6)), (std::vector{6, 7, 8, 9, 10}));
  // An "N" at or below the last count, or past the block after the highest
  // sent, is outside the window: nothing moves.
  EXPECT_TRUE(s.Reply(NegativeBlock(5)).empty());
  // Block 10 is the highest sent, so 11 is the last number an "N" may name.
  EXPECT_TRUE(s.Reply(NegativeBlock(12)).empty());
  // An "A" counting more than was sent is noise; an older one is stale.
  EXPECT_TRUE(s.Reply(AcknowledgementBlock(11)).empty());
  EXPECT_TRUE(s.Reply(AcknowledgementBlock(3)).empty());
}

TEST(QuickVanSenderData, AnNForTheBlockAfterTheLastSendsTheVenqAgain) {
  SenderAtData s(3 * 128, 20);  // blocks 1 to 4, then VENQ
  EXPECT_EQ(s.sentNumbers.size(), 4U);
  // Fed directly rather than through Reply, which returns only the numbers of data blocks and
  // would hide the VENQ.
  const TransferStep step = s.sender.Feed(AsBytes(NegativeBlock(5)), 0);
  EXPECT_EQ(step.send, VenqBlock(4));
  EXPECT_EQ(s.sender.CurrentPhase(), QuickVanSender::Phase::kData);
}

TEST(QuickVanSenderData, EveryCountByteResolvesAndNoneStallsTheSender) {
  // Blocks 1 to 30 are out and 10 confirmed. Whatever count byte comes then,
  // the receiver's "N" for block 31 brings blocks 31 to 50: no byte can send
  // the count astray (a wrapped one left the sender silent for good).
  std::vector<int> expected;
  for (int n = 31; n <= 50; ++n) expected.push_back(n);
  for (std::uint32_t value = 0; value < 128; ++value) {
    for (const bool negative : {false, true}) {
      SCOPED_TRACE(testing::Message() << value << (negative ? " N" : " A"));
      // A fresh sender for every byte, so no case leans on the state left by the one before.
      SenderAtData s(300 * 128, 20);
      // Blocks 1 to 20 went out with the handshake; confirming 10 releases 21 to 30.
      s.Reply(AcknowledgementBlock(10));
      s.Reply(negative ? NegativeBlock(value) : AcknowledgementBlock(value));
      EXPECT_EQ(s.Reply(NegativeBlock(31)), expected);
    }
  }
}

TEST(QuickVanSenderData, AVstatCountingFewerBlocksIsNoSuccess) {
  SenderAtData s(3 * 128, 20);  // blocks 1 to 4, then VENQ
  EXPECT_EQ(s.sentNumbers.size(), 4U);
  // The count of 3 falls short of the 4 blocks sent, and it decides the reason even though the
  // 0x06 that follows ends the transfer.
  s.Reply(VstatBlock(3));
  s.Reply("\x06");
  ASSERT_TRUE(s.ended);
  EXPECT_EQ(s.ended->reason, EndReason::kBlocksMissing);
  EXPECT_TRUE(s.ended->logLine);
}

TEST(QuickVanSenderData, ARinitWithANulBeforeItsChkIsTaken) {
  QuickVanSender sender(OutgoingFile{.name = "A", .size = 10, .stamp = {}});
  static_cast<void>(sender.Start(0));
  std::string rinit = RinitBlock(8);
  rinit.insert(8, 1, '\0');
  const TransferStep step = sender.Feed(AsBytes("\x15"s + rinit), 0);
  EXPECT_EQ(sender.Window(), 8);
  EXPECT_EQ(sender.CurrentPhase(), QuickVanSender::Phase::kWaitVrpos);
  // The Feed answers the NAK with a SINIT and the RINIT with a VFILE, so the first block is
  // skipped to reach the second.
  EXPECT_EQ(step.send.substr(kSohBlockSize), VfileBlock({.name = "A", .size = 10, .stamp = {}}));
}

}  // namespace
}  // namespace rumo::test
