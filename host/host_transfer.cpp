// The host's transfer: the machine's steps applied, its output cut into
// blocks so that a fault hits one whole block, and put together again.
#include "host/host_transfer.h"

#include <algorithm>
#include <utility>

#include "platform/utilities/sjis_text.h"
#include "quickvan/protocol/line_codes.h"
#include "quickvan/protocol/soh_block.h"

namespace rumo::host {
namespace {

// Runs a sending or receiving machine and passes its output to the session's queue, changed where
// the fault plan says so. Start, Receive and Tick each give the machine's step to Apply, which
// puts out the step's bytes, answers its events and goes round again while that yields a further
// step. Put splits bytes into units, PutUnit plays the fault, and Emit gathers undelayed units in
// batch_ until Flush queues them as one. Once ended_ is set, neither input nor ticks reach the
// machine; silent_ stops input and output, but not the ticks.
constexpr Micros kChecksumDelay = 2 * kMicrosPerSecond;
constexpr Micros kStallTime = 20 * kMicrosPerSecond;
constexpr std::size_t kLongestReply = 16;
constexpr std::size_t kWrongSizeExtra = 300;
constexpr char kFlip = 0x55;

// Serves both to set up the sender and to rebuild the VFILE block for a fault, so both start from
// the same name, size and fixed stamp.
OutgoingFile Announced(const DownloadFile& file) {
  return {.name = file.name,
          .size = static_cast<std::uint32_t>(file.bytes.size()),
          .stamp = {.year = 1995, .month = 3, .day = 20, .hour = 21, .minute = 5, .second = 9}};
}

// A whole block at the start of bytes: an SOH block, a reply up to its CR,
// or else one byte.
std::size_t UnitLength(std::string_view bytes) {
  const auto first = static_cast<std::uint8_t>(bytes.front());
  // An SOH with less than a whole block behind it falls through and goes on as a single byte.
  if (first == kSoh && bytes.size() >= kSohBlockSize) return kSohBlockSize;
  if (first == kStx) {
    const std::size_t cr = bytes.find(static_cast<char>(kCr));
    // A CR at index 15 makes a unit of 16 bytes; one further on leaves the STX as a unit of its
    // own.
    if (cr < kLongestReply) return cr + 1;  // npos is never below it
  }
  return 1;
}

// The frame is built over kSohBlockSize bytes, so any other length must be turned away before the
// cast; replies and single bytes come out as kInvalid.
SohKind KindOf(std::string_view unit) {
  if (unit.size() != kSohBlockSize) return SohKind::kInvalid;
  return ClassifySohBlock(SohFrame(reinterpret_cast<const std::uint8_t*>(unit.data()), kSohBlockSize));
}

}  // namespace

// machine_ is declared before file_ and so is initialised first: Announced reads file before it is
// moved from. Swapping the two members would announce an emptied file.
HostTransfer::HostTransfer(DownloadFile file, const FaultPlan& faults)
    : machine_(std::in_place_type<QuickVanSender>, Announced(file)),
      file_(std::move(file)),
      fault_(faults.transferFault),
      faultBlock_(faults.transferFaultBlock) {}

HostTransfer::HostTransfer(const FaultPlan& faults)
    : machine_(std::in_place_type<QuickVanReceiver>),
      fault_(faults.transferFault),
      faultBlock_(faults.transferFaultBlock) {}

void HostTransfer::Start(Micros now, OutputQueue& out) {
  Apply(std::visit([&](auto& m) { return m.Start(now); }, machine_), now, out);
}

std::size_t HostTransfer::Receive(std::string_view bytes, Micros now, OutputQueue& out) {
  // A block at a time: once the host falls silent or the transfer ends, the
  // rest of what came with it is not the transfer's.
  std::size_t taken = 0;
  while (taken < bytes.size() && !silent_ && !ended_) {
    const std::string_view unit = bytes.substr(taken, UnitLength(bytes.substr(taken)));
    Apply(std::visit([&](auto& m) { return m.Feed(AsBytes(unit), now); }, machine_), now, out);
    taken += unit.size();
  }
  return taken;
}

void HostTransfer::Tick(Micros now, OutputQueue& out) {
  if (ended_) return;
  Apply(std::visit([&](auto& m) { return m.Tick(now); }, machine_), now, out);
}

Micros HostTransfer::NextDeadline() const {
  if (ended_) return kNever;
  return std::visit([](const auto& m) { return m.NextDeadline(); }, machine_);
}

void HostTransfer::Apply(TransferStep step, Micros now, OutputQueue& out) {
  for (;;) {
    // The blocks taken so far decide which reply a fault hits.
    for (const TransferEvent& event : step.events) {
      if (const auto* progress = std::get_if<ProgressMade>(&event)) blocksTaken_ = progress->progress.blocks;
    }
    // The bytes go out before the events are answered, because a follow-up step's bytes belong
    // behind them. PutUnit may also set cancelling_ here, which is tested below.
    Put(step.send, now, out);
    std::optional<TransferStep> followUp;
    for (const TransferEvent& event : step.events) OnEvent(event, now, followUp);
    // The fault's cancellation: the machine gives up as a STOP makes it,
    // with the CAN of its own.
    if (cancelling_ && !ended_) {
      cancelling_ = false;
      // This replaces any follow-up OnEvent has left, such as the step with the next chunk, so
      // that step's bytes are not sent.
      followUp = std::visit([&](auto& m) { return m.Stop(now); }, machine_);
    }
    if (!followUp) return;
    step = std::move(*followUp);
  }
}

void HostTransfer::OnEvent(const TransferEvent& event, Micros now, std::optional<TransferStep>& followUp) {
  if (const auto* end = std::get_if<TransferEnded>(&event)) ended_ = *end;
  if (const auto* wanted = std::get_if<ChunkWanted>(&event)) {
    const std::string_view bytes(file_.bytes);
    // substr throws for an offset past the end, so such a request gets an empty chunk. Near the
    // end the chunk is short: of 1000 bytes, offset 896 and length 128 give 104.
    const std::string_view chunk =
        wanted->offset < bytes.size() ? bytes.substr(wanted->offset, wanted->length) : "";
    followUp = std::get<QuickVanSender>(machine_).SupplyChunk(AsBytes(chunk), now);
  }
  if (const auto* announced = std::get_if<FileAnnounced>(&event)) file_.name = announced->name;
  if (const auto* chunk = std::get_if<ChunkReceived>(&event)) {
    file_.bytes += chunk->bytes;
    // The chunk is added before the test, so file_ can pass the limit by the last chunk; exactly
    // kMaxUploadBytes is still accepted.
    if (file_.bytes.size() > kMaxUploadBytes) followUp = std::get<QuickVanReceiver>(machine_).Stop(now);
  }
  // The smaller length is taken because resize would otherwise pad the file with zero bytes.
  if (const auto* cut = std::get_if<FileCut>(&event))
    file_.bytes.resize(std::min<std::size_t>(cut->length, file_.bytes.size()));
}

void HostTransfer::Put(std::string_view bytes, Micros now, OutputQueue& out) {
  while (!bytes.empty()) {
    const std::size_t length = UnitLength(bytes);
    PutUnit(std::string(bytes.substr(0, length)), now, out);
    bytes.remove_prefix(length);
  }
  Flush(now, out);
}

void HostTransfer::Emit(std::string_view bytes, Micros gap, Micros now, OutputQueue& out) {
  if (gap == 0) {
    batch_ += bytes;
    return;
  }
  // What is already in the batch must be queued before the delayed bytes, or it would come out
  // behind them.
  Flush(now, out);
  out.PushTransferBytes(std::string(bytes), gap, now);
}

void HostTransfer::Flush(Micros now, OutputQueue& out) {
  // One unit for a step's blocks: the connection takes them in one send.
  if (!batch_.empty()) out.PushTransferBytes(std::exchange(batch_, {}), 0, now);
}

// One family of faults applies to a transfer: every VFILE block changed, one control unit hit
// (controlSeen_), or one data block or reply hit (faultPlayed_). A case that breaks still reaches
// the last Emit, which is how kRepeatBlock sends its unit twice; a case that returns has dropped
// the unit or sent it itself.
void HostTransfer::PutUnit(std::string unit, Micros now, OutputQueue& out) {
  if (silent_) return;
  if (fault_ == TransferFault::kEscapingName || fault_ == TransferFault::kWrongSize) {
    if (KindOf(unit) == SohKind::kVfile) {
      OutgoingFile announced = Announced(file_);
      if (fault_ == TransferFault::kEscapingName) announced.name = "..\\" + announced.name;
      if (fault_ == TransferFault::kWrongSize) announced.size += kWrongSizeExtra;
      unit = VfileBlock(announced);
    }
  } else if (fault_ == TransferFault::kCorruptControl || IsControlFault(fault_)) {
    if (!controlSeen_ && IsFaultsControl(unit)) {
      controlSeen_ = true;
      // controlSeen_ is already set, so the same unit passes when the machine sends it again.
      if (IsControlFault(fault_)) return;  // lost
      // In a reply the byte before the CR is flipped, so the CR still ends it; in a VFILE block it
      // is the last byte. The XOR changes any value: 0x41 becomes 0x14.
      unit[unit.size() - (IsUpload() ? 2 : 1)] ^= kFlip;
    }
  } else if (FaultHits(unit)) {
    switch (fault_) {
      case TransferFault::kLoseBlock: return;
      case TransferFault::kRepeatBlock: Emit(unit, 0, now, out); break;
      case TransferFault::kCorruptBlock: unit[unit.size() / 2] ^= kFlip; break;
      case TransferFault::kNoiseBeforeBlock:
        // The explicit length 4 keeps the closing zero byte, at which a plain literal would be cut
        // off.
        Emit(IsUpload() ? std::string("\x02zz") : std::string("\x01zz\x00", 4), 0, now, out);
        break;
      case TransferFault::kEotNoise: Emit(std::string(1, static_cast<char>(kEot)), 0, now, out); break;
      case TransferFault::kCanNoise: Emit(std::string(1, static_cast<char>(kCan)), 0, now, out); break;
      case TransferFault::kLateChecksum:
        Emit(std::string_view(unit).substr(0, unit.size() - 1), 0, now, out);
        Emit(std::string_view(unit).substr(unit.size() - 1), kChecksumDelay, now, out);
        return;
      case TransferFault::kStall: Emit(unit, kStallTime, now, out); return;
      case TransferFault::kCancel: cancelling_ = true; return;
      case TransferFault::kSilence: silent_ = true; return;
      case TransferFault::kDropLine: silent_ = dropsLine_ = true; return;
      default: break;
    }
  }
  Emit(unit, 0, now, out);
}

// These faults drop their unit. kCorruptControl is not among them, as it alters the unit and still
// sends it.
bool HostTransfer::IsControlFault(TransferFault fault) {
  return fault == TransferFault::kLoseVenq || fault == TransferFault::kLoseVrpos ||
         fault == TransferFault::kLoseFinalAck;
}

bool HostTransfer::IsFaultsControl(std::string_view unit) const {
  const bool reply = unit.size() > 2 && unit[0] == static_cast<char>(kStx);
  switch (fault_) {
    case TransferFault::kCorruptControl:
      return IsUpload() ? reply && unit[1] == 'R' : KindOf(unit) == SohKind::kVfile;
    case TransferFault::kLoseVenq: return KindOf(unit) == SohKind::kVenq;
    case TransferFault::kLoseVrpos: return reply && unit[1] == 'P';
    case TransferFault::kLoseFinalAck: return IsUpload() && unit == std::string(1, static_cast<char>(kAck));
    default: return false;
  }
}

// For a download with faultBlock_ 3, the count reaches 1 and 2 on the first data blocks and the
// third is hit; resent blocks count as well. For an upload the count comes from the machine's
// progress events, which Apply reads before it sends the replies.
bool HostTransfer::FaultHits(std::string_view unit) {
  if (fault_ == TransferFault::kNone || faultPlayed_) return false;
  if (IsUpload()) {
    // The first reply of the data ("A", "N" or VSTAT) once the block is taken.
    const bool reply = unit.size() > 2 && unit[0] == static_cast<char>(kStx) &&
                       (unit[1] == 'A' || unit[1] == 'N' || unit[1] == 'T');
    if (!reply || blocksTaken_ < static_cast<std::uint32_t>(faultBlock_)) return false;
  } else if (KindOf(unit) != SohKind::kData || ++blocksCounted_ < faultBlock_) {
    return false;
  }
  faultPlayed_ = true;
  return true;
}

// A transfer that has not ended yet gets the same line as one that was broken off.
std::string HostTransfer::EndLine() const {
  const bool completed = ended_ && ended_->reason == EndReason::kCompleted;
  if (IsUpload())
    return Sjis(completed ? "　アップロードを終了しました。" : "　アップロードを中止しました。");
  return Sjis(completed ? "　ダウンロードを終了しました。" : "　ダウンロードを中止しました。");
}

}  // namespace rumo::host
