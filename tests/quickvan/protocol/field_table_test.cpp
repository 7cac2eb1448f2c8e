// The machines against peers in the field over a wire that plays one fault
// per run: every size with every fault, the program sending and receiving.
// Each run ends with the identical file on the receiving side, or with a
// clean failure on both sides (nothing kept, no success claimed), within
// the peers' limits, on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <variant>

#include "quickvan/protocol/field_peer.h"
#include "quickvan/protocol/line_codes.h"
#include "quickvan/protocol/quickvan_receiver.h"
#include "quickvan/protocol/quickvan_sender.h"
#include "quickvan/protocol/transfer_link.h"

namespace rumo::test {
namespace {

constexpr Micros kSecond = 1'000'000;
constexpr Micros kStallTime = 20 * kSecond;
// The longest a run may take: the machines' silence limit and a minute.
constexpr Micros kLimit = kTransferSilenceLimit + 60 * kSecond;

// The program's sender as a party of the wire.
class SenderParty final : public Party {
 public:
  explicit SenderParty(std::string file)
      : file_(std::move(file)),
        machine_(OutgoingFile{
            .name = "DATA.BIN", .size = static_cast<std::uint32_t>(file_.size()), .stamp = {}}) {}
  std::string Start(Micros now) override { return Apply(machine_.Start(now), now); }
  std::string Feed(std::string_view bytes, Micros now) override {
    return Apply(machine_.Feed(AsBytes(bytes), now), now);
  }
  std::string Tick(Micros now) override {
    return now >= machine_.NextDeadline() ? Apply(machine_.Tick(now), now) : "";
  }
  std::string Cancel(Micros now) override { return Apply(machine_.Stop(now), now); }
  [[nodiscard]] Micros Deadline() const override { return machine_.NextDeadline(); }
  [[nodiscard]] bool Finished() const override { return machine_.Finished(); }
  [[nodiscard]] bool Succeeded() const override { return end_ && end_->reason == EndReason::kCompleted; }

 private:
  std::string Apply(const TransferStep& step, Micros now) {
    std::string out = step.send;
    for (const TransferEvent& event : step.events) {
      if (const auto* wanted = std::get_if<ChunkWanted>(&event)) {
        const std::string chunk =
            wanted->offset < file_.size() ? file_.substr(wanted->offset, wanted->length) : "";
        out += Apply(machine_.SupplyChunk(AsBytes(chunk), now), now);
      }
      if (const auto* end = std::get_if<TransferEnded>(&event)) end_ = *end;
    }
    return out;
  }

  std::string file_;
  QuickVanSender machine_;
  std::optional<TransferEnded> end_;
};

// The program's receiver as a party: the file as its driver would keep it,
// only at a complete end.
class ReceiverParty final : public Party {
 public:
  std::string Start(Micros now) override { return Apply(machine_.Start(now)); }
  std::string Feed(std::string_view bytes, Micros now) override {
    return Apply(machine_.Feed(AsBytes(bytes), now));
  }
  std::string Tick(Micros now) override {
    return now >= machine_.NextDeadline() ? Apply(machine_.Tick(now)) : "";
  }
  std::string Cancel(Micros now) override { return Apply(machine_.Stop(now)); }
  [[nodiscard]] Micros Deadline() const override { return machine_.NextDeadline(); }
  [[nodiscard]] bool Finished() const override { return machine_.Finished(); }
  [[nodiscard]] bool Succeeded() const override { return end_ && end_->reason == EndReason::kCompleted; }
  [[nodiscard]] std::string Kept() const { return Succeeded() ? written_ : ""; }

 private:
  std::string Apply(const TransferStep& step) {
    for (const TransferEvent& event : step.events) {
      if (const auto* chunk = std::get_if<ChunkReceived>(&event)) written_ += chunk->bytes;
      if (const auto* cut = std::get_if<FileCut>(&event)) written_.resize(cut->length);
      if (const auto* end = std::get_if<TransferEnded>(&event)) end_ = *end;
    }
    return step.send;
  }

  QuickVanReceiver machine_;
  std::string written_;
  std::optional<TransferEnded> end_;
};

enum class Fault : std::uint8_t {
  kNone,
  kLoseData,       // the block is lost
  kFlipData,       // a bit of the block changes
  kLoseLastData,   // the last block is lost
  kLoseVenq,       // the first VENQ is lost
  kLoseVrpos,      // the first VRPOS is lost
  kLoseFinalAck,   // the ACK of the EOT is lost
  kStall,          // at the block the line holds everything for 20 s
  kSenderCancels,  // at the block the sender's user gives up
  kReceiverCancels,
  kEotNoise,  // noise with an EOT before the block
  kCanNoise,  // noise with a CAN before the block
  kCut,       // from the block on the line carries nothing
};

struct FaultRow {
  const char* name;
  Fault fault;
  bool receiverOk;
  bool senderOk;
};
constexpr auto kRows = std::to_array<FaultRow>({
    {"none", Fault::kNone, true, true},
    {"a lost data block", Fault::kLoseData, true, true},
    {"a flipped bit", Fault::kFlipData, true, true},
    {"a lost last block", Fault::kLoseLastData, true, true},
    {"a lost VENQ", Fault::kLoseVenq, true, true},
    {"a lost VRPOS", Fault::kLoseVrpos, true, true},
    // The receiver has the file; the sender gives up waiting after 60 s.
    {"a lost final ACK", Fault::kLoseFinalAck, true, false},
    {"a 20 s stall", Fault::kStall, true, true},
    {"a CAN from the sender", Fault::kSenderCancels, false, false},
    {"a CAN from the receiver", Fault::kReceiverCancels, false, false},
    {"an EOT in noise", Fault::kEotNoise, true, true},
    {"a CAN in noise", Fault::kCanNoise, false, false},
    {"the line cut", Fault::kCut, false, false},
});
constexpr std::array<std::size_t, 7> kSizes = {0, 1, 128, 129, 32641, 32773, std::size_t{1} << 20};

// Two parties and the wire between them, which carries whole units (an SOH
// block, a reply, a single byte) and plays the fault on one of them.
class Wire {
 public:
  Wire(Party& sender, Party& receiver, Fault fault, std::uint32_t block)
      : sender_(sender), receiver_(receiver), fault_(fault), block_(block) {}

  void Run() {
    Send(true, receiver_.Start(now_));
    Send(false, sender_.Start(now_));
    while (!(sender_.Finished() && receiver_.Finished()) && now_ <= kLimit) {
      // Both directions each round, whatever the first brought.
      const bool toReceiver = Deliver(toReceiver_, receiver_, true);
      const bool toSender = Deliver(toSender_, sender_, false);
      if (toReceiver || toSender) continue;
      Micros next = std::min(sender_.Deadline(), receiver_.Deadline());
      for (const auto* queue : {&toReceiver_, &toSender_}) {
        if (!queue->empty()) next = std::min(next, queue->front().at);
      }
      if (next == kForever) break;
      now_ = std::max(now_, next);
      Send(false, sender_.Tick(now_));
      Send(true, receiver_.Tick(now_));
    }
  }
  [[nodiscard]] Micros Now() const { return now_; }

 private:
  struct Flight {
    Micros at;
    std::string bytes;
  };

  static std::size_t UnitLength(std::string_view bytes) {
    if (bytes[0] == static_cast<char>(kSoh) && bytes.size() >= kSohBlockSize) return kSohBlockSize;
    if (bytes[0] == static_cast<char>(kStx)) {
      const std::size_t cr = bytes.find(static_cast<char>(kCr));
      if (cr != std::string_view::npos) return cr + 1;
    }
    return 1;
  }

  // The bytes one side sends: fromReceiver tells which.
  void Send(bool fromReceiver, const std::string& bytes) {
    std::string_view rest = bytes;
    while (!rest.empty()) {
      const std::size_t n = UnitLength(rest);
      Unit(fromReceiver, std::string(rest.substr(0, n)));
      rest.remove_prefix(n);
    }
  }

  void Unit(bool fromReceiver, std::string unit) {
    const bool data = !fromReceiver && unit.size() == kSohBlockSize &&
                      static_cast<std::uint8_t>(unit[2]) == (static_cast<std::uint8_t>(unit[1]) ^ 0xFF);
    const bool hit = data && ++dataSent_ == block_;
    if (cut_) return;
    if (!played_) {
      bool lose = false;
      switch (fault_) {
        case Fault::kLoseData:
        case Fault::kLoseLastData: lose = hit; break;
        case Fault::kLoseVenq:
          lose = !fromReceiver && unit.size() == kSohBlockSize && unit[1] == 0 && unit[2] == '2';
          break;
        case Fault::kLoseVrpos: lose = fromReceiver && unit.size() > 2 && unit[1] == 'P'; break;
        case Fault::kLoseFinalAck:
          lose = fromReceiver && unit == std::string(1, static_cast<char>(kAck));
          break;
        default: break;
      }
      if (lose) {
        played_ = true;
        return;
      }
      const bool playsOnTheBlock = fault_ != Fault::kNone && fault_ != Fault::kLoseData &&
                                   fault_ != Fault::kLoseLastData && fault_ != Fault::kLoseVenq &&
                                   fault_ != Fault::kLoseVrpos && fault_ != Fault::kLoseFinalAck;
      if (hit && playsOnTheBlock) {
        played_ = true;
        switch (fault_) {
          case Fault::kFlipData: unit[70] = static_cast<char>(unit[70] ^ 0x10); break;
          case Fault::kStall: stallUntil_ = now_ + kStallTime; break;
          case Fault::kEotNoise: Queue(toReceiver_, "z\x04z"); break;
          case Fault::kCanNoise: Queue(toReceiver_, "z\x18z"); break;
          case Fault::kCut: cut_ = true; return;
          case Fault::kSenderCancels: cancel_ = &sender_; break;
          case Fault::kReceiverCancels: cancel_ = &receiver_; break;
          default: break;
        }
      }
    }
    Queue(fromReceiver ? toSender_ : toReceiver_, std::move(unit));
  }

  void Queue(std::deque<Flight>& queue, std::string bytes) {
    queue.push_back({std::max(now_, stallUntil_), std::move(bytes)});
  }

  // Everything due in one direction, in one piece; true when any was.
  bool Deliver(std::deque<Flight>& queue, Party& to, bool toReceiver) {
    std::string due;
    while (!queue.empty() && queue.front().at <= now_) {
      due += queue.front().bytes;
      queue.pop_front();
    }
    if (!due.empty()) Send(toReceiver, to.Feed(due, now_));
    if (cancel_ != nullptr) {
      Party* side = std::exchange(cancel_, nullptr);
      Send(side == &receiver_, side->Cancel(now_));
    }
    return !due.empty();
  }

  Party& sender_;
  Party& receiver_;
  Fault fault_;
  std::uint32_t block_;
  std::deque<Flight> toReceiver_;
  std::deque<Flight> toSender_;
  Micros now_ = 0;
  Micros stallUntil_ = 0;
  std::uint32_t dataSent_ = 0;
  bool played_ = false;
  bool cut_ = false;
  Party* cancel_ = nullptr;
};

enum class Side : std::uint8_t { kProgramSends, kProgramReceives };

class QuickVanFieldPeers : public ::testing::TestWithParam<std::tuple<std::size_t, std::size_t, Side>> {};

TEST_P(QuickVanFieldPeers, EachRunEndsWithTheFileOrACleanFailureOnBothSides) {
  const auto [size, row, side] = GetParam();
  const FaultRow& f = kRows[row];
  const std::string file = PatternFile(size);
  const auto blocks = static_cast<std::uint32_t>(size / kRecordSize + 1);
  const std::uint32_t block = f.fault == Fault::kLoseLastData ? blocks : std::min<std::uint32_t>(3, blocks);

  std::unique_ptr<Party> sender;
  std::unique_ptr<Party> receiver;
  if (side == Side::kProgramSends) {
    sender = std::make_unique<SenderParty>(file);
    receiver = std::make_unique<FieldReceiver>();
  } else {
    sender = std::make_unique<FieldSender>("DATA.BIN", file);
    receiver = std::make_unique<ReceiverParty>();
  }
  Wire wire(*sender, *receiver, f.fault, block);
  wire.Run();

  ASSERT_TRUE(sender->Finished() && receiver->Finished()) << "both sides end";
  EXPECT_LE(wire.Now(), kLimit);
  EXPECT_EQ(receiver->Succeeded(), f.receiverOk);
  EXPECT_EQ(sender->Succeeded(), f.senderOk);
  const std::string kept = side == Side::kProgramSends ? static_cast<FieldReceiver&>(*receiver).Kept()
                                                       : static_cast<ReceiverParty&>(*receiver).Kept();
  EXPECT_EQ(kept, receiver->Succeeded() ? file : "") << "the identical file, or nothing kept";
  if (!receiver->Succeeded()) {
    EXPECT_FALSE(sender->Succeeded()) << "no success claimed for a failed transfer";
  }
}

std::string RowName(const ::testing::TestParamInfo<QuickVanFieldPeers::ParamType>& param) {
  std::string name = kRows[std::get<1>(param.param)].name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  const bool sends = std::get<2>(param.param) == Side::kProgramSends;
  return (sends ? "Sends_" : "Receives_") + name + "_" + std::to_string(std::get<0>(param.param));
}

INSTANTIATE_TEST_SUITE_P(SizesFaultsAndSides, QuickVanFieldPeers,
                         ::testing::Combine(::testing::ValuesIn(kSizes),
                                            ::testing::Range(std::size_t{0}, kRows.size()),
                                            ::testing::Values(Side::kProgramSends, Side::kProgramReceives)),
                         RowName);

}  // namespace
}  // namespace rumo::test
