// The receiving side of Quick VAN as a state machine without I/O: the driver
// hands it the sender's bytes, STOP and the time, sends the bytes and acts on
// the events each step returns (the file to create, its data, its cut).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/utilities/clock.h"
#include "quickvan/protocol/block_numbering.h"
#include "quickvan/protocol/soh_assembler.h"
#include "quickvan/protocol/transfer_event.h"
#include "quickvan/protocol/transfer_limits.h"

namespace rumo {

struct ReceiverOptions {
  Micros silenceLimit = kTransferSilenceLimit;
};

// Data blocks are taken in order only; a block out of order or failing its
// checks is dropped and answered once with an "N" naming the block wanted
// next, so the sender goes back to it. A VENQ naming more blocks than were
// taken does not end the data: the "N" goes out again until the blocks come.
// Until the first data block the VRPOS is sent again at each silence; after
// it, the "N". An EOT ends the data only when nothing announced is missing;
// a CAN ends every state at once, and every failure sends one.
class QuickVanReceiver {
 public:
  enum class Phase : std::uint8_t { kWaitSinit, kWaitVfile, kData, kWaitEot, kDone };

  explicit QuickVanReceiver(ReceiverOptions options = {});

  // Sends the first NAK.
  TransferStep Start(Micros now);
  TransferStep Feed(std::span<const std::uint8_t> bytes, Micros now);
  // The resends and the limits due at NextDeadline().
  TransferStep Tick(Micros now);
  // CAN and the end; in the data the file keeps what was taken.
  TransferStep Stop(Micros now);

  [[nodiscard]] Micros NextDeadline() const;
  [[nodiscard]] Phase CurrentPhase() const { return phase_; }
  [[nodiscard]] bool Finished() const { return phase_ == Phase::kDone; }
  [[nodiscard]] int Window() const { return window_; }
  [[nodiscard]] int Tries() const { return tries_; }

 private:
  void OnBlock(SohKind kind, Micros now, TransferStep& step);
  void OnVfile(Micros now, TransferStep& step);
  void OnData(Micros now, TransferStep& step);
  void OnVenq(Micros now, TransferStep& step);
  void OnDropped(Micros now, TransferStep& step);
  void OnEot(Micros now, TransferStep& step);
  void OnCancel(Micros now, TransferStep& step);
  void Complete(TransferStep& step);
  void Resend(Micros now, TransferStep& step);
  void Acknowledge(Micros now, TransferStep& step);
  void AskAgain(Micros now, TransferStep& step);
  void SendVrpos(Micros now, TransferStep& step);
  void SendInvitation(Micros now, TransferStep& step);
  void FlushStore(TransferStep& step);
  void Halt(EndReason reason, Micros now, TransferStep& step);
  void Fail(std::string_view status, EndReason reason, Micros now, TransferStep& step);
  void End(EndReason reason, bool logLine, TransferStep& step);

  ReceiverOptions options_;
  Phase phase_ = Phase::kWaitSinit;
  SohAssembler assembler_;
  Micros lastHeard_ = 0;
  Micros resendAt_ = 0;  // the next NAK, RINIT, acknowledgement or VSTAT
  int tries_ = 0;
  int window_ = kReceiverMaxWindow;

  std::uint32_t size_ = 0;
  BlockNumbering numbering_;
  std::uint32_t received_ = 0;
  std::uint32_t lastAcked_ = 0;
  bool dataHeard_ = false;     // a data block or VENQ came, whole or not
  bool negativeSent_ = false;  // an "N" went out for the current count
  bool endShort_ = false;      // a VENQ came before all its blocks
  int shortRounds_ = 0;
  std::string store_;  // records not yet handed out
  Micros dataStart_ = 0;
  Micros elapsed_ = 0;
};

}  // namespace rumo
