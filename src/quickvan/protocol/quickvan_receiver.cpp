// The receiver's states: NAK until SINIT, RINIT until VFILE, the data with
// its acknowledgements until a VENQ that names the last block taken, and
// VSTAT until the sender's EOT.
#include "quickvan/protocol/quickvan_receiver.h"

#include <algorithm>
#include <string>
#include <utility>

#include "quickvan/protocol/line_codes.h"
#include "quickvan/protocol/received_name.h"
#include "quickvan/protocol/reply_block.h"
#include "quickvan/protocol/soh_block.h"

namespace rumo {

QuickVanReceiver::QuickVanReceiver(ReceiverOptions options) : options_(options) {}

TransferStep QuickVanReceiver::Start(Micros now) {
  TransferStep step;
  lastHeard_ = now;
  phase_ = Phase::kWaitSinit;
  // Counts the invitation about to go out, so the first status line shows [1].
  tries_ = 1;
  SendInvitation(now, step);
  return step;
}

TransferStep QuickVanReceiver::Feed(std::span<const std::uint8_t> bytes, Micros now) {
  TransferStep step;
  // Compared after the loop, so one progress event covers all blocks of this call.
  const std::uint32_t before = received_;
  std::size_t taken = 0;
  // Bytes behind the one that ended the transfer stay unconsumed; step.taken tells the caller
  // where they begin.
  while (taken < bytes.size() && phase_ != Phase::kDone) {
    std::size_t used = 0;
    const SohInput input = assembler_.Take(bytes.subspan(taken), used);
    taken += used;
    switch (input.kind) {
      case SohInputKind::kLooseByte:
        if (input.byte == kEot) OnEot(now, step);
        if (input.byte == kCan) OnCancel(now, step);
        break;
      case SohInputKind::kBlock:
        // Only whole blocks count as hearing the sender: a far end that
        // talks without sending any (text, noise) ends the transfer as
        // silence would.
        lastHeard_ = now;
        OnBlock(input.blockKind, now, step);
        break;
      case SohInputKind::kBadFrame:
        if (phase_ == Phase::kData) {
          // Even a damaged frame shows that the sender got the VRPOS, so Resend turns from the
          // VRPOS to the "N".
          dataHeard_ = true;
          OnDropped(now, step);
        }
        break;
      case SohInputKind::kNone: break;
    }
  }
  // Any byte puts the data phase's repetition off.
  if (phase_ == Phase::kData && taken > 0) resendAt_ = now + kReplyWait;
  step.taken = taken;
  if (received_ != before) step.events.emplace_back(ProgressMade{ProgressAfter(received_, size_)});
  // One "A" answers all blocks of this call. An "N" sent after the last block taken has already
  // set lastAcked_, and a VENQ accepted above has left the data phase, so neither gets an "A" on
  // top.
  if (phase_ == Phase::kData && received_ != lastAcked_) Acknowledge(now, step);
  return step;
}

TransferStep QuickVanReceiver::Tick(Micros now) {
  TransferStep step;
  if (phase_ == Phase::kDone) return step;
  // The two invitation phases have no silence limit here; Resend ends them by counting tries.
  const bool watched = phase_ == Phase::kData || phase_ == Phase::kWaitEot;
  // Checked before the resend: when both are due, the transfer ends and nothing is repeated.
  if (watched && now >= lastHeard_ + options_.silenceLimit) {
    Halt(EndReason::kSilence, now, step);
  } else if (now >= resendAt_) {
    Resend(now, step);
  }
  return step;
}

TransferStep QuickVanReceiver::Stop(Micros now) {
  TransferStep step;
  Halt(EndReason::kStopped, now, step);
  return step;
}

Micros QuickVanReceiver::NextDeadline() const {
  switch (phase_) {
    case Phase::kWaitSinit:
    case Phase::kWaitVfile: return resendAt_;
    case Phase::kData:
    // Must name the same times Tick tests, or a driver waiting for this deadline would wake too
    // late or for nothing.
    case Phase::kWaitEot: return std::min(resendAt_, lastHeard_ + options_.silenceLimit);
    case Phase::kDone: break;
  }
  return kForever;
}

void QuickVanReceiver::OnBlock(SohKind kind, Micros now, TransferStep& step) {
  switch (phase_) {
    case Phase::kWaitSinit:
      if (kind == SohKind::kSinit) {
        const int proposal = SinitWindow(assembler_.Block());
        // The window stays within 1 and kReceiverMaxWindow, and the RINIT tells the sender the
        // result.
        window_ = proposal == 0 ? 1 : std::min(proposal, kReceiverMaxWindow);
        AddStatus(step, "SINIT ブロック確認");
        // Set before SendInvitation, which chooses between NAK and RINIT by the phase.
        phase_ = Phase::kWaitVfile;
        tries_ = 1;
        SendInvitation(now, step);
      }
      break;
    case Phase::kWaitVfile:
      // Answered at once, without using up a try or moving the resend time.
      if (kind == SohKind::kSinit) step.send += RinitBlock(window_);  // our RINIT was lost
      if (kind == SohKind::kVfile) OnVfile(now, step);
      break;
    case Phase::kData:
      if (kind == SohKind::kData || kind == SohKind::kVenq) dataHeard_ = true;
      if (kind == SohKind::kData) OnData(now, step);
      if (kind == SohKind::kVenq) OnVenq(now, step);
      if (kind == SohKind::kVfile && !dataHeard_) step.send += VrposBlock();  // our VRPOS was lost
      break;
    case Phase::kWaitEot:
      if (kind == SohKind::kVenq) step.send += VstatBlock(received_);  // our VSTAT was lost
      break;
    case Phase::kDone: break;
  }
}

void QuickVanReceiver::OnVfile(Micros now, TransferStep& step) {
  const VfileBody body = ParseVfile(assembler_.Block());
  const std::optional<std::string> name = ReceivedFileName(body.name);
  // Both failures leave while the phase is still kWaitVfile: no file has been announced, and the
  // end asks for no log line.
  if (!name) return Fail("ファイル名 異常終了", EndReason::kBadName, now, step);
  if (!body.size) return Fail("ファイルサイズ 異常終了", EndReason::kBadSize, now, step);
  size_ = *body.size;
  AddStatus(step, "VFILE ブロック確認");
  step.events.emplace_back(FileAnnounced{*name, size_});
  phase_ = Phase::kData;
  dataStart_ = now;
  tries_ = 1;
  SendVrpos(now, step);
  AddStatus(step, "データ受信");
}

void QuickVanReceiver::OnData(Micros now, TransferStep& step) {
  const SohFrame frame = assembler_.Block();
  // The one block that can be taken now; received_ is also the number of the last block in store_
  // or handed out.
  const std::uint32_t n = received_ + 1;
  const std::uint8_t wire = DataNumber(frame);
  if (!numbering_.Matches(n, wire)) {
    // A repetition of a block taken is harmless; a block from further on
    // means one was lost.
    const auto behind = static_cast<std::uint8_t>(SentBlockNumber(n) - wire);
    // The difference wraps in a byte. With block 10 wanted, wire 8 gives 2, a repetition, while
    // wire 12 gives 254, a block from further on.
    if (behind == 0 || behind > 127) OnDropped(now, step);
    return;
  }
  numbering_.Take(n, wire);
  const std::span<const std::uint8_t> record = DataRecord(frame);
  store_.append(record.begin(), record.end());
  ++received_;
  // A block taken allows a new "N" for the next gap and starts the count of short rounds afresh.
  negativeSent_ = false;
  shortRounds_ = 0;
  // Equality is enough, as the store grows by one record at a time and is emptied here when full.
  if (store_.size() == std::size_t{kChunkRecords} * kRecordSize) FlushStore(step);
}

void QuickVanReceiver::OnVenq(Micros now, TransferStep& step) {
  // A VENQ repeats the number of the last block, hence received_ and not received_ + 1.
  if (!numbering_.Matches(received_, VenqNumber(assembler_.Block()))) {
    // From here on an EOT no longer ends the data, and each repetition by Resend counts as a short
    // round.
    endShort_ = true;
    AddStatus(step, "ブロック欠落 再送要求");
    // Called directly, not through OnDropped: every short VENQ is answered, even when an "N" for
    // this block is already out.
    AskAgain(now, step);
    if (++shortRounds_ >= kMaxSends) Fail("ブロック欠落 異常終了", EndReason::kBlocksMissing, now, step);
    return;
  }
  AddStatus(step, "受信終了");
  FlushStore(step);
  phase_ = Phase::kWaitEot;
  // Taken here, so the wait for the EOT does not count as transfer time.
  elapsed_ = now - dataStart_;
  AddStatus(step, "VSTAT 送信");
  step.send += VstatBlock(received_);
  AddStatus(step, "ACK 待機");
  resendAt_ = now + kReplyWait;
}

void QuickVanReceiver::OnDropped(Micros now, TransferStep& step) {
  // After one lost block the rest of the window arrives out of order too. If 5 is lost and 6, 7
  // and 8 come, a single "N" for 5 goes out; later repetitions are left to Resend and OnVenq.
  if (negativeSent_) return;
  negativeSent_ = true;
  AskAgain(now, step);
}

void QuickVanReceiver::OnEot(Micros now, TransferStep& step) {
  switch (phase_) {
    case Phase::kWaitSinit:
    case Phase::kWaitVfile:
      step.send += static_cast<char>(kAck);
      AddStatus(step, "ファイル転送中断");
      return End(EndReason::kPeerCancelled, false, step);
    case Phase::kData:
      // Line noise, unless every block the VFILE announced (the one past
      // the end included) is here and no VENQ asked for more: then its VENQ
      // was lost on the way.
      if (endShort_ || received_ < size_ / kRecordSize + 1) return;
      FlushStore(step);
      elapsed_ = now - dataStart_;
      break;
    case Phase::kWaitEot: break;
    case Phase::kDone: return;
  }
  step.send += static_cast<char>(kAck);
  Complete(step);
}

void QuickVanReceiver::Complete(TransferStep& step) {
  // The blocks must hold the size, and no more than one block beyond it.
  const std::uint64_t carried = std::uint64_t{received_} * kRecordSize;
  // For size 300, 2 blocks carry only 256 bytes and 4 are more than 3: both are a mismatch. For
  // size 256, 2 or 3 blocks pass.
  if (size_ > carried || received_ > size_ / kRecordSize + 1) {
    AddStatus(step, "ファイルサイズ不一致");
    return End(EndReason::kSizeMismatch, true, step);
  }
  AddStatus(step, "ファイルサイズ整合中");
  // The last record reaches beyond the size (3 blocks hold 384 bytes for 300), so the file is cut
  // after its last chunk was handed out.
  step.events.emplace_back(FileCut{size_});
  End(EndReason::kCompleted, true, step);
}

void QuickVanReceiver::OnCancel(Micros now, TransferStep& step) {
  // The sender gave up: nothing it sent is kept. The CAN goes back, so that
  // a sender whose CAN was only line noise stops too.
  store_.clear();
  // With the store emptied first, the flush in Fail has nothing to hand out.
  Fail("CAN 受信 異常終了", EndReason::kPeerCancelled, now, step);
}

void QuickVanReceiver::Resend(Micros now, TransferStep& step) {
  switch (phase_) {
    case Phase::kWaitSinit:
    case Phase::kWaitVfile:
      // The first send was try 1, so kMaxSends invitations go out in all before this fails.
      if (++tries_ > kMaxSends) {
        return Fail(phase_ == Phase::kWaitSinit ? "NAK 異常終了" : "RINIT 異常終了", EndReason::kNoAnswer,
                    now, step);
      }
      return SendInvitation(now, step);
    case Phase::kData:
      if (!dataHeard_) {
        // The VRPOS was lost: a sender waiting for it acts on nothing else.
        if (++tries_ > kMaxSends) return Fail("VRPOS 異常終了", EndReason::kNoAnswer, now, step);
        return SendVrpos(now, step);
      }
      step.events.emplace_back(BellRung{});
      AskAgain(now, step);
      // Without a short VENQ the repetitions are not counted; the silence limit in Tick ends them.
      if (endShort_ && ++shortRounds_ >= kMaxSends)
        Fail("ブロック欠落 異常終了", EndReason::kBlocksMissing, now, step);
      return;
    case Phase::kWaitEot:
      // Not counted either: the silence limit bounds this phase.
      step.send += VstatBlock(received_);
      resendAt_ = now + kReplyWait;
      return;
    case Phase::kDone: return;
  }
}

void QuickVanReceiver::Acknowledge(Micros now, TransferStep& step) {
  step.send += AcknowledgementBlock(received_);
  lastAcked_ = received_;
  resendAt_ = now + kReplyWait;
}

void QuickVanReceiver::AskAgain(Micros now, TransferStep& step) {
  step.send += NegativeBlock(received_ + 1);
  // An "N" for the next block also confirms those before it, so Feed owes no "A" for them.
  lastAcked_ = received_;
  resendAt_ = now + kReplyWait;
}

void QuickVanReceiver::SendVrpos(Micros now, TransferStep& step) {
  AddStatus(step, tries_ == 1 ? std::string("VRPOS 送信") : "VRPOS 送信[" + std::to_string(tries_) + "]");
  step.send += VrposBlock();
  resendAt_ = now + kReplyWait;
}

void QuickVanReceiver::SendInvitation(Micros now, TransferStep& step) {
  const bool nak = phase_ == Phase::kWaitSinit;
  AddStatus(step, std::string(nak ? "NAK" : "RINIT") + " 送信[" + std::to_string(tries_) + "]");
  step.send += nak ? std::string(1, static_cast<char>(kNak)) : RinitBlock(window_);
  resendAt_ = now + kReplyWait;
}

void QuickVanReceiver::FlushStore(TransferStep& step) {
  if (store_.empty()) return;
  // The exchange leaves store_ empty, so the next record starts a new chunk.
  step.events.emplace_back(ChunkReceived{std::exchange(store_, {})});
}

void QuickVanReceiver::Halt(EndReason reason, Micros now, TransferStep& step) {
  // A Stop after the end must not send a CAN or report a second TransferEnded.
  if (phase_ == Phase::kDone) return;
  Fail(reason == EndReason::kSilence ? "無応答 異常終了" : "ファイル転送中断", reason, now, step);
}

void QuickVanReceiver::Fail(std::string_view status, EndReason reason, Micros now, TransferStep& step) {
  AddStatus(step, status);
  step.send += static_cast<char>(kCan);
  // Records taken so far go out before the end is reported. In kWaitEot, OnVenq has already
  // flushed them and set elapsed_.
  if (phase_ == Phase::kData) {
    FlushStore(step);
    elapsed_ = now - dataStart_;
  }
  // The phase is read here, before End overwrites it: only a transfer that reached its data asks
  // for a log line.
  End(reason, phase_ == Phase::kData || phase_ == Phase::kWaitEot, step);
}

void QuickVanReceiver::End(EndReason reason, bool logLine, TransferStep& step) {
  // Stops the loop in Feed and turns later calls of Tick and Stop into empty steps.
  phase_ = Phase::kDone;
  // elapsed_ is still 0 when the data never began.
  step.events.emplace_back(TransferEnded{.reason = reason, .logLine = logLine, .elapsed = elapsed_});
}

}  // namespace rumo
