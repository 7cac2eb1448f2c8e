// The sender's states: the NAK wait, SINIT and RINIT, VFILE and VRPOS, the
// windowed data with VENQ, and EOT until the receiver's ACK.
#include "quickvan/protocol/quickvan_sender.h"

#include <algorithm>
#include <array>
#include <utility>

#include "quickvan/protocol/block_numbering.h"
#include "quickvan/protocol/line_codes.h"
#include "quickvan/protocol/soh_block.h"

namespace rumo {

QuickVanSender::QuickVanSender(OutgoingFile file, SenderOptions options)
    : file_(std::move(file)),
      options_(options),
      totalBlocks_(static_cast<std::uint32_t>(file_.size / kRecordSize + 1)) {
  options_.proposedWindow = std::clamp(options_.proposedWindow, 1, kSenderMaxWindow);
}

TransferStep QuickVanSender::Start(Micros now) {
  TransferStep step;
  lastHeard_ = now;
  phase_ = Phase::kWaitNak;
  AddStatus(step, "NAK 受信待機中");
  return step;
}

TransferStep QuickVanSender::Feed(std::span<const std::uint8_t> bytes, Micros now) {
  TransferStep step;
  std::size_t taken = 0;
  for (; taken < bytes.size() && phase_ != Phase::kDone; ++taken) {
    const ReplyInput input = assembler_.Take(bytes[taken]);
    // Only replies and the protocol's single bytes count as hearing the
    // receiver: a far end that talks without them ends the transfer as
    // silence would.
    const bool heard = input.kind == ReplyInputKind::kBlock ||
                       (input.kind == ReplyInputKind::kLooseByte &&
                        (input.byte == kNak || input.byte == kAck || input.byte == kCan));
    if (heard) lastHeard_ = now;
    if (input.kind == ReplyInputKind::kLooseByte) {
      OnLooseByte(input.byte, now, step);
    } else if (input.kind == ReplyInputKind::kBlock) {
      if (const auto reply = ParseReply(assembler_.Block())) OnReply(*reply, now, step);
    }
  }
  step.taken = taken;
  return step;
}

TransferStep QuickVanSender::SupplyChunk(std::span<const std::uint8_t> bytes, Micros /*now*/) {
  TransferStep step;
  if (!chunkWanted_) return step;
  const std::span<const std::uint8_t> taken = bytes.first(std::min<std::size_t>(bytes.size(), chunkLength_));
  chunk_.assign(taken.begin(), taken.end());
  chunkWanted_ = false;
  SendWindow(step);
  return step;
}

TransferStep QuickVanSender::Tick(Micros now) {
  TransferStep step;
  if (phase_ != Phase::kDone && now >= NextDeadline()) Halt(EndReason::kSilence, now, step);
  return step;
}

TransferStep QuickVanSender::Stop(Micros now) {
  TransferStep step;
  Halt(EndReason::kStopped, now, step);
  return step;
}

Micros QuickVanSender::NextDeadline() const {
  switch (phase_) {
    case Phase::kDone: return kForever;
    case Phase::kWaitAck: return lastHeard_ + std::min(options_.silenceLimit, kFinalAckWait);
    default: return lastHeard_ + options_.silenceLimit;
  }
}

void QuickVanSender::OnLooseByte(std::uint8_t byte, Micros now, TransferStep& step) {
  if (byte == kCan && phase_ == Phase::kCancelWait) {
    AddStatus(step, "ファイル転送中断");
    End(cancelReason_, false, step);
    return;
  }
  if (byte == kCan) {
    // The receiver gave up. Once it has answered, the CAN goes back, so
    // that a receiver whose CAN was only line noise stops too.
    AddStatus(step, "CAN 受信 異常終了");
    if (phase_ != Phase::kWaitNak) step.send += static_cast<char>(kCan);
    if (phase_ == Phase::kData) elapsed_ = now - dataStart_;
    End(EndReason::kPeerCancelled, phase_ == Phase::kData || phase_ == Phase::kWaitAck, step);
    return;
  }
  switch (phase_) {
    case Phase::kWaitNak:
    case Phase::kWaitRinit:
      if (byte == kNak) SendSinit("SINIT 送信", step);
      break;
    case Phase::kWaitVrpos:
      // The receiver is back at its start: it missed the SINIT's answer.
      if (byte == kNak) SendSinit("VRPOS ｴﾗｰ SINIT 再送信", step);
      break;
    case Phase::kCancelWait:
      if (byte == kAck) {
        AddStatus(step, "ファイル転送中断");
        End(cancelReason_, false, step);
      }
      break;
    case Phase::kWaitAck:
      if (byte == kAck) {
        AddStatus(step, vstatShort_ ? "ブロック欠落 異常終了" : "正常終了");
        if (!vstatShort_) step.events.emplace_back(BellRung{});
        End(vstatShort_ ? EndReason::kBlocksMissing : EndReason::kCompleted, true, step);
      }
      break;
    case Phase::kData:
    case Phase::kDone: break;
  }
}

void QuickVanSender::OnReply(const Reply& reply, Micros now, TransferStep& step) {
  switch (phase_) {
    case Phase::kWaitRinit:
      if (reply.kind == ReplyKind::kRinit) {
        window_ = std::clamp(reply.window, 1, kSenderMaxWindow);
        AddStatus(step, "RINIT ブロック確認");
        SendVfile(step);
      }
      break;
    case Phase::kWaitVrpos:
      if (reply.kind == ReplyKind::kRinit) {
        SendVfile(step);  // the receiver repeats its RINIT: the VFILE was lost
      } else if (reply.kind == ReplyKind::kVrpos) {
        AddStatus(step, "VRPOS ブロック確認");
        StartData(now, step);
      } else if (reply.kind == ReplyKind::kAcknowledgement || reply.kind == ReplyKind::kNegative) {
        StartData(now, step);  // the receiver is in its data phase: the VRPOS was lost
      }
      break;
    case Phase::kData:
      if (reply.kind == ReplyKind::kVstat && venqSent_) {
        vstatShort_ = reply.count != (CountByte(totalBlocks_) & 0x7F);
        AddStatus(step, "VSTAT ブロック確認");
        SendEot(now, step);
        phase_ = Phase::kWaitAck;
      } else if (reply.kind == ReplyKind::kAcknowledgement) {
        OnAcknowledgement(reply);
        SendWindow(step);
      } else if (reply.kind == ReplyKind::kNegative) {
        OnNegative(reply);
        SendWindow(step);
      } else if (reply.kind == ReplyKind::kVrpos && acked_ == 0) {
        // The receiver never saw a block: it asks for the start again.
        GoBackTo(1);
        SendWindow(step);
      }
      break;
    case Phase::kWaitAck:
      if (reply.kind == ReplyKind::kVstat) step.send += static_cast<char>(kEot);  // the EOT was lost
      break;
    case Phase::kWaitNak:
    case Phase::kCancelWait:
    case Phase::kDone: break;
  }
}

void QuickVanSender::OnAcknowledgement(const Reply& reply) {
  // A count below the last one, or beyond the blocks sent, is stale or
  // noise.
  const std::optional<std::uint32_t> count = ResolveReplyCount(reply.count, acked_, sentHigh_);
  if (!count) return;
  const bool repeated = *count == acked_ && *count == lastReply_;
  lastReply_ = *count;
  acked_ = *count;
  // The same count twice while blocks are out: a receiver that counts in
  // its "N" or only repeats its count lost the block after it.
  if (repeated && nextBlock_ > acked_ + 1) GoBackTo(acked_ + 1);
}

void QuickVanSender::OnNegative(const Reply& reply) {
  // The block wanted next: every one before it arrived. One at or below
  // the last count lies outside the window and means nothing.
  const std::optional<std::uint32_t> wanted = ResolveReplyCount(reply.count, acked_ + 1, sentHigh_ + 1);
  if (!wanted) return;
  acked_ = *wanted - 1;
  lastReply_ = acked_;
  GoBackTo(*wanted);
}

void QuickVanSender::GoBackTo(std::uint32_t block) {
  nextBlock_ = block;
  venqSent_ = false;  // VENQ follows the last block again, whether or not it was lost
}

void QuickVanSender::SendSinit(std::string_view status, TransferStep& step) {
  AddStatus(step, status);
  step.send += SinitBlock(options_.proposedWindow);
  phase_ = Phase::kWaitRinit;
}

void QuickVanSender::SendVfile(TransferStep& step) {
  AddStatus(step, "VFILE 送信");
  step.send += VfileBlock(file_);
  phase_ = Phase::kWaitVrpos;
}

void QuickVanSender::StartData(Micros now, TransferStep& step) {
  phase_ = Phase::kData;
  dataStart_ = now;
  AddStatus(step, "データ送信");
  SendWindow(step);
}

void QuickVanSender::SendWindow(TransferStep& step) {
  if (phase_ != Phase::kData || chunkWanted_) return;
  bool moved = false;
  while (nextBlock_ <= totalBlocks_ && nextBlock_ - acked_ <= static_cast<std::uint32_t>(window_)) {
    const std::uint64_t offset = std::uint64_t{nextBlock_ - 1} * kRecordSize;
    std::array<std::uint8_t, kRecordSize> record{};
    if (offset < file_.size) {
      if (offset < chunkOffset_ || offset >= chunkOffset_ + chunkLength_) {
        chunkWanted_ = true;
        chunkOffset_ = offset;
        chunkLength_ = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(std::uint64_t{kChunkRecords} * kRecordSize, file_.size - offset));
        chunk_.clear();
        step.events.emplace_back(ChunkWanted{static_cast<std::uint32_t>(offset), chunkLength_});
        break;
      }
      const std::size_t from = offset - chunkOffset_;
      if (from < chunk_.size()) {
        std::copy_n(chunk_.begin() + static_cast<std::ptrdiff_t>(from),
                    std::min(kRecordSize, chunk_.size() - from), record.begin());
      }
    }
    step.send += DataBlock(SentBlockNumber(nextBlock_), record);
    sentHigh_ = std::max(sentHigh_, nextBlock_);
    ++nextBlock_;
    moved = true;
  }
  if (moved) step.events.emplace_back(ProgressMade{ProgressAfter(nextBlock_ - 1, file_.size)});
  if (!chunkWanted_ && nextBlock_ > totalBlocks_ && !venqSent_) {
    AddStatus(step, "VENQ 送信");
    step.send += VenqBlock(SentBlockNumber(totalBlocks_));
    venqSent_ = true;
  }
}

void QuickVanSender::SendEot(Micros now, TransferStep& step) {
  elapsed_ = now - dataStart_;
  AddStatus(step, "EOT 送信");
  step.send += static_cast<char>(kEot);
}

void QuickVanSender::Halt(EndReason reason, Micros now, TransferStep& step) {
  if (reason == EndReason::kSilence) {
    AddStatus(step, phase_ == Phase::kWaitAck ? "ACK 無応答 異常終了" : "無応答 異常終了");
  }
  switch (phase_) {
    case Phase::kWaitNak:
    case Phase::kWaitRinit:
    case Phase::kWaitVrpos:
      // The cancellation before the data: the receiver confirms it with ACK.
      // Past the VFILE the receiver may be in its data already, where only
      // CAN ends it.
      step.send += static_cast<char>(kEot);
      if (phase_ == Phase::kWaitVrpos) step.send += static_cast<char>(kCan);
      cancelReason_ = reason;
      phase_ = Phase::kCancelWait;
      lastHeard_ = now;
      break;
    case Phase::kCancelWait:
      AddStatus(step, "ファイル転送中断");
      End(cancelReason_, false, step);
      break;
    case Phase::kData:
    case Phase::kWaitAck:
      // A receiver in its data takes an EOT for noise; CAN ends it.
      if (phase_ == Phase::kData) elapsed_ = now - dataStart_;
      if (reason == EndReason::kStopped) AddStatus(step, "ファイル転送中断");
      step.send += static_cast<char>(kCan);
      End(reason, true, step);
      break;
    case Phase::kDone: break;
  }
}

void QuickVanSender::End(EndReason reason, bool logLine, TransferStep& step) {
  phase_ = Phase::kDone;
  step.events.emplace_back(TransferEnded{.reason = reason, .logLine = logLine, .elapsed = elapsed_});
}

}  // namespace rumo
