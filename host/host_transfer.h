// One Quick VAN transfer as the host runs it: its sender for a download or
// its receiver for an upload, on the session's clock, with the fault of the
// plan played on what it sends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "host/download_file.h"
#include "host/fault_plan.h"
#include "host/output_queue.h"
#include "quickvan/protocol/quickvan_receiver.h"
#include "quickvan/protocol/quickvan_sender.h"

namespace rumo::host {

class HostTransfer {
 public:
  // An upload that grows past this is stopped.
  static constexpr std::size_t kMaxUploadBytes = std::size_t{16} * 1024 * 1024;

  // The host sends file (a download by the caller).
  HostTransfer(DownloadFile file, const FaultPlan& faults);
  // The host takes a file (an upload by the caller).
  explicit HostTransfer(const FaultPlan& faults);

  void Start(Micros now, OutputQueue& out);
  // The bytes taken: all of them, or those up to the transfer's end or the
  // host falling silent.
  std::size_t Receive(std::string_view bytes, Micros now, OutputQueue& out);
  // The machine's resends and limits, due at NextDeadline().
  void Tick(Micros now, OutputQueue& out);
  [[nodiscard]] Micros NextDeadline() const;

  [[nodiscard]] bool IsUpload() const { return std::holds_alternative<QuickVanReceiver>(machine_); }
  [[nodiscard]] const std::optional<TransferEnded>& Ended() const { return ended_; }
  // The file sent, or the one taken (as far as it came).
  [[nodiscard]] const DownloadFile& File() const { return file_; }
  // The fault has the host hang up (the transfer never ends).
  [[nodiscard]] bool DropsLine() const { return dropsLine_; }
  // The line that tells the caller how the ended transfer went (Shift-JIS).
  [[nodiscard]] std::string EndLine() const;

 private:
  void Apply(TransferStep step, Micros now, OutputQueue& out);
  void OnEvent(const TransferEvent& event, Micros now, std::optional<TransferStep>& followUp);
  // The machine's bytes, a block or a single byte at a time, with the fault.
  void Put(std::string_view bytes, Micros now, OutputQueue& out);
  void PutUnit(std::string unit, Micros now, OutputQueue& out);
  // Bytes after the ones before them, or after a pause.
  void Emit(std::string_view bytes, Micros gap, Micros now, OutputQueue& out);
  void Flush(Micros now, OutputQueue& out);
  [[nodiscard]] bool FaultHits(std::string_view unit);
  // The faults that hit a control block or byte of the host's own, and
  // whether unit is the one the fault of the plan hits.
  [[nodiscard]] static bool IsControlFault(TransferFault fault);
  [[nodiscard]] bool IsFaultsControl(std::string_view unit) const;

  std::variant<QuickVanSender, QuickVanReceiver> machine_;
  DownloadFile file_;
  TransferFault fault_;
  int faultBlock_;
  int blocksCounted_ = 0;          // data blocks sent (a download)
  std::uint32_t blocksTaken_ = 0;  // data blocks taken (an upload)
  bool faultPlayed_ = false;
  bool controlSeen_ = false;
  bool silent_ = false;
  bool dropsLine_ = false;
  bool cancelling_ = false;  // the fault's CAN is due
  std::optional<TransferEnded> ended_;
  std::string batch_;  // the blocks of a step, not yet queued
};

}  // namespace rumo::host
