// The events both directions show in the transfer window.
#include "quickvan/transfer/transfer_line.h"

#include <array>
#include <cstdint>
#include <variant>

#include "quickvan/protocol/line_codes.h"
#include "quickvan/transfer/transfer_window.h"

namespace rumo {

// Carries the bytes and common events of a transfer in either direction. Sending notes a lost line
// in lineGone, and from then on further sends do nothing. The events shown also leave their status
// text and byte count in the TransferLine, from which the callers build their result.
void SendTransferBytes(TransferLine& line, const std::string& bytes) {
  if (bytes.empty() || line.lineGone) return;
  if (LineGone(SendBytes(line.program, AsBytes(bytes)))) line.lineGone = true;
}

void CancelHostTransfer(Program& program) {
  // Two, as line-noise-wary peers want it; ours end at the first.
  static constexpr std::array<std::uint8_t, 2> kCancel = {kCan, kCan};
  static_cast<void>(SendBytes(program, kCancel));
}

bool ShowTransferEvent(TransferLine& line, const TransferEvent& event) {
  Machine& machine = line.program.machine;
  if (const auto* status = std::get_if<StatusChanged>(&event)) {
    line.status = status->text;
    ShowTransferStatus(machine.screen, status->text);
    return true;
  }
  if (const auto* progress = std::get_if<ProgressMade>(&event)) {
    line.bytesDone = progress->progress.bytes;
    ShowTransferProgress(machine.screen, progress->progress);
    return true;
  }
  if (std::holds_alternative<BellRung>(event)) {
    machine.console.Put(7);
    return true;
  }
  // RunTransfer hands an event refused here to the handler of its direction.
  return false;
}

}  // namespace rumo
