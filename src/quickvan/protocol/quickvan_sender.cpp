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
  for (const std::uint8_t byte : bytes) {
    if (phase_ == Phase::kDone) break;
    const ReplyInput input = assembler_.Take(byte);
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
  return phase_ == Phase::kDone ? kForever : lastHeard_ + options_.silenceLimit;
}

void QuickVanSender::OnLooseByte(std::uint8_t byte, Micros now, TransferStep& step) {
  if (byte == kCan && phase_ != Phase::kWaitNak) {
    if (phase_ == Phase::kData) elapsed_ = now - dataStart_;
    AddStatus(step, "CAN 受信 異常終了");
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
      } else if (reply.kind == ReplyKind::kAcknowledgement || reply.kind == ReplyKind::kNegative) {
        OnAcknowledgement(reply);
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
  const std::uint32_t count = CountFromReply(reply.count, sentHigh_);
  const bool repeated = count == lastReply_;
  lastReply_ = count;
  if (count < acked_) return;  // older than a count already taken
  acked_ = count;
  if (reply.kind == ReplyKind::kNegative || repeated) {
    nextBlock_ = std::min(nextBlock_, count + 1);
    venqSent_ = false;  // VENQ follows the last block again, whether or not it was lost
  }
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
        return;
      }
      const std::size_t from = offset - chunkOffset_;
      if (from < chunk_.size()) {
        std::copy_n(chunk_.begin() + static_cast<std::ptrdiff_t>(from),
                    std::min(kRecordSize, chunk_.size() - from), record.begin());
      }
    }
    step.send += DataBlock(SentBlockNumber(nextBlock_), record);
    sentHigh_ = std::max(sentHigh_, nextBlock_);
    step.events.emplace_back(ProgressMade{ProgressAfter(nextBlock_, file_.size)});
    ++nextBlock_;
  }
  if (nextBlock_ > totalBlocks_ && !venqSent_) {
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
  if (reason == EndReason::kSilence) AddStatus(step, "無応答 異常終了");
  switch (phase_) {
    case Phase::kWaitNak:
    case Phase::kWaitRinit:
    case Phase::kWaitVrpos:
      // The cancellation before the data: the receiver confirms it with ACK.
      step.send += static_cast<char>(kEot);
      cancelReason_ = reason;
      phase_ = Phase::kCancelWait;
      lastHeard_ = now;
      break;
    case Phase::kCancelWait:
      AddStatus(step, "ファイル転送中断");
      End(cancelReason_, false, step);
      break;
    case Phase::kData:
      SendEot(now, step);
      End(reason, true, step);
      break;
    case Phase::kWaitAck: End(reason, true, step); break;
    case Phase::kDone: break;
  }
}

void QuickVanSender::End(EndReason reason, bool logLine, TransferStep& step) {
  phase_ = Phase::kDone;
  step.events.emplace_back(TransferEnded{.reason = reason, .logLine = logLine, .elapsed = elapsed_});
}

}  // namespace rumo
