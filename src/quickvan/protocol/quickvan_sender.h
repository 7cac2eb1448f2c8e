// The sending side of Quick VAN as a state machine without I/O: the driver
// hands it the receiver's bytes, the file's data, STOP and the time, and
// sends the bytes and acts on the events each step returns.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/utilities/clock.h"
#include "quickvan/protocol/outgoing_file.h"
#include "quickvan/protocol/reply_assembler.h"
#include "quickvan/protocol/reply_block.h"
#include "quickvan/protocol/transfer_event.h"
#include "quickvan/protocol/transfer_limits.h"

namespace rumo {

struct SenderOptions {
  int proposedWindow = kProposedWindow;  // 1..99, sent in the SINIT
  Micros silenceLimit = kTransferSilenceLimit;
};

// The window: at most Window() blocks beyond the receiver's last count are
// out at any time. An "N" names the block the receiver wants next, and the
// blocks go again from there; so does the same count twice while blocks are
// out. VENQ follows the last block each time it is sent. CAN ends every
// state; in the data every failure sends one. The ACK of the EOT is awaited
// for kFinalAckWait at most.
class QuickVanSender {
 public:
  enum class Phase : std::uint8_t { kWaitNak, kCancelWait, kWaitRinit, kWaitVrpos, kData, kWaitAck, kDone };

  explicit QuickVanSender(OutgoingFile file, SenderOptions options = {});

  // Shows the first status and starts the wait for the receiver's NAK.
  TransferStep Start(Micros now);
  TransferStep Feed(std::span<const std::uint8_t> bytes, Micros now);
  // The bytes a ChunkWanted asked for.
  TransferStep SupplyChunk(std::span<const std::uint8_t> bytes, Micros now);
  // The silence limit, due at NextDeadline().
  TransferStep Tick(Micros now);
  // Before the data: EOT, and the end at the receiver's ACK or a second
  // STOP. In the data and waiting for the last ACK: CAN and the end.
  TransferStep Stop(Micros now);

  [[nodiscard]] Micros NextDeadline() const;
  [[nodiscard]] Phase CurrentPhase() const { return phase_; }
  [[nodiscard]] bool Finished() const { return phase_ == Phase::kDone; }
  [[nodiscard]] int Window() const { return window_; }

 private:
  void OnLooseByte(std::uint8_t byte, Micros now, TransferStep& step);
  void OnReply(const Reply& reply, Micros now, TransferStep& step);
  void OnAcknowledgement(const Reply& reply);
  void OnNegative(const Reply& reply);
  void GoBackTo(std::uint32_t block);
  void SendSinit(std::string_view status, TransferStep& step);
  void SendVfile(TransferStep& step);
  void StartData(Micros now, TransferStep& step);
  void SendWindow(TransferStep& step);
  void SendEot(Micros now, TransferStep& step);
  void Halt(EndReason reason, Micros now, TransferStep& step);
  void End(EndReason reason, bool logLine, TransferStep& step);

  OutgoingFile file_;
  SenderOptions options_;
  Phase phase_ = Phase::kWaitNak;
  ReplyAssembler assembler_;
  Micros lastHeard_ = 0;
  EndReason cancelReason_ = EndReason::kStopped;
  int window_ = 1;

  // Data phase: blocks are numbered from 1; totalBlocks_ includes the
  // block that reaches past the end of the file.
  std::uint32_t totalBlocks_ = 1;
  std::uint32_t nextBlock_ = 1;
  std::uint32_t sentHigh_ = 0;
  std::uint32_t acked_ = 0;
  std::uint32_t lastReply_ = 0;
  bool venqSent_ = false;
  bool vstatShort_ = false;
  Micros dataStart_ = 0;
  Micros elapsed_ = 0;

  // The file bytes at hand: chunkLength_ bytes asked for at chunkOffset_,
  // of which chunk_ holds those the driver supplied.
  bool chunkWanted_ = false;
  std::uint64_t chunkOffset_ = 0;
  std::uint32_t chunkLength_ = 0;
  std::string chunk_;
};

}  // namespace rumo
