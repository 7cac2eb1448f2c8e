// Driving the machines with arbitrary bytes; a fault shows as a sanitizer
// report or a broken promise of the machines (a deadline that never comes).
#include "quickvan/protocol/transfer_fuzz_entry.h"

#include <cstdlib>
#include <string>
#include <variant>

#include "quickvan/protocol/line_codes.h"
#include "quickvan/protocol/quickvan_receiver.h"
#include "quickvan/protocol/quickvan_sender.h"
#include "quickvan/protocol/reply_block.h"
#include "quickvan/protocol/soh_block.h"

namespace rumo {
namespace {

// Every machine ends within this many of its deadlines once the far end is
// silent: nine tries, then the silence limit.
constexpr int kDeadlinesToEnd = 40;

template <typename Side, typename OnStep>
void RunOut(Side& side, OnStep onStep) {
  for (int i = 0; i < kDeadlinesToEnd && !side.Finished(); ++i) onStep(side.Tick(side.NextDeadline()));
  if (!side.Finished()) std::abort();
}

}  // namespace

void FeedReceiverBytes(std::span<const std::uint8_t> data) {
  QuickVanReceiver receiver;
  static_cast<void>(receiver.Start(0));
  if (!data.empty() && (data[0] & 1) != 0) {
    const OutgoingFile file{.name = "FUZZ.BIN", .size = 1000, .stamp = {}};
    static_cast<void>(receiver.Feed(AsBytes(SinitBlock(kProposedWindow) + VfileBlock(file)), 1));
  }
  static_cast<void>(receiver.Feed(data, 2));
  RunOut(receiver, [](const TransferStep&) {});
}

void FeedSenderBytes(std::span<const std::uint8_t> data) {
  QuickVanSender sender(OutgoingFile{.name = "FUZZ.BIN", .size = 5000, .stamp = {}});
  const std::string zeros(kChunkRecords * kRecordSize, '\0');
  auto supply = [&](const TransferStep& step) {
    for (const TransferEvent& event : step.events) {
      if (std::holds_alternative<ChunkWanted>(event))
        static_cast<void>(sender.SupplyChunk(AsBytes(zeros), 3));
    }
  };
  supply(sender.Start(0));
  if (!data.empty() && (data[0] & 1) != 0) {
    supply(sender.Feed(
        AsBytes(std::string(1, static_cast<char>(kNak)) + RinitBlock(kProposedWindow) + VrposBlock()), 1));
  }
  supply(sender.Feed(data, 2));
  RunOut(sender, supply);
}

}  // namespace rumo
