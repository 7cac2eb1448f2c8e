// One side of a Quick VAN transfer run over the line: the machine's bytes
// go out through the engine's raw send, the received bytes are handed over
// in place as they arrive (the host's text after the end stays in the ring
// for the dialogue), its deadlines are the waits' deadlines, and STOP, a
// lost carrier and a silent host reach the machine as its Stop().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/program.h"
#include "dialogue/host_wait.h"
#include "platform/utilities/function_ref.h"
#include "quickvan/protocol/transfer_event.h"

namespace rumo {

struct TransferLine {
  explicit TransferLine(Program& p) : program(p) {}

  Program& program;
  std::string status;           // Shift-JIS, the last shown
  std::uint64_t bytesDone = 0;  // file bytes of the blocks done so far
  bool stopped = false;         // the user's STOP ended it
  bool lineGone = false;        // the carrier went, or the host fell silent
};

// Sends bytes unless the line is gone.
void SendTransferBytes(TransferLine& line, const std::string& bytes);
// Tells the host's side of a transfer this side cannot start (no file, no
// program to run it) that there will be none: CAN, which ends every state
// of a Quick VAN peer.
void CancelHostTransfer(Program& program);
// The events every transfer shows: status, progress and the bell. False
// for the events of one direction, which the caller handles.
bool ShowTransferEvent(TransferLine& line, const TransferEvent& event);

// The events of one direction; a follow-up step (the chunk a ChunkWanted
// asked for, the Stop of a file that cannot be made) is applied in turn.
using OwnEvents = FunctionRef<std::optional<TransferStep>(const TransferEvent&)>;

// Runs one side of the transfer from its first step until it ends; Side is
// QuickVanSender or QuickVanReceiver. The side takes what the ring holds
// as soon as it arrives, as far as the transfer goes.
template <typename Side>
TransferEnded RunTransfer(TransferLine& line, Side& side, TransferStep first, OwnEvents own) {
  const OutputUnderway transfer(line.program.machine.line);
  std::optional<TransferEnded> ended;
  std::vector<TransferStep> steps;
  const auto apply = [&](TransferStep step) {
    steps.push_back(std::move(step));
    for (std::size_t i = 0; i < steps.size(); ++i) {
      // A follow-up may be added while the step is read: the step is moved out first.
      const TransferStep next = std::move(steps[i]);
      SendTransferBytes(line, next.send);
      for (const TransferEvent& event : next.events) {
        if (const auto* end = std::get_if<TransferEnded>(&event)) {
          ended = *end;
        } else if (!ShowTransferEvent(line, event)) {
          if (std::optional<TransferStep> followUp = own(event)) steps.push_back(std::move(*followUp));
        }
      }
    }
    steps.clear();
  };
  Clock& clock = *line.program.machine.clock;
  apply(std::move(first));
  std::optional<TransferStep> fed;
  const auto feed = [&](std::span<const std::uint8_t> bytes) {
    fed = side.Feed(bytes, clock.Now());
    return fed->taken;
  };
  while (!ended) {
    const WaitEnd received = ReceiveBytes(line.program, side.NextDeadline(), feed);
    const Micros now = clock.Now();
    switch (received) {
      case WaitEnd::kMatched: apply(std::move(*fed)); break;
      case WaitEnd::kDeadline: apply(side.Tick(now)); break;
      case WaitEnd::kStop:
        // The stop ends this step; the side's EOT or CAN must still go out.
        line.stopped = true;
        ClearStop(line.program);
        apply(side.Stop(now));
        break;
      default:
        // Nothing more can be sent or heard: each Stop moves the side on to its end.
        line.lineGone = true;
        apply(side.Stop(now));
        break;
    }
  }
  return *ended;
}

}  // namespace rumo
