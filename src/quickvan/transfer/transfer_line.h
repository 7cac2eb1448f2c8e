// One side of a Quick VAN transfer run over the line: the machine's bytes
// go out through the engine's raw send, the received bytes come in one at
// a time (so that the host's text after the end stays in the ring for the
// dialogue), its deadlines are the waits' deadlines, and STOP, a lost
// carrier and a silent host reach the machine as its Stop().
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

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
// The events every transfer shows: status, progress and the bell. False
// for the events of one direction, which the caller handles.
bool ShowTransferEvent(TransferLine& line, const TransferEvent& event);

// The events of one direction; a follow-up step (the chunk a ChunkWanted
// asked for, the Stop of a file that cannot be made) is applied in turn.
using OwnEvents = FunctionRef<std::optional<TransferStep>(const TransferEvent&)>;

// Runs one side of the transfer from its first step until it ends; Side is
// QuickVanSender or QuickVanReceiver.
template <typename Side>
TransferEnded RunTransfer(TransferLine& line, Side& side, TransferStep first, OwnEvents own) {
  std::optional<TransferEnded> ended;
  std::deque<TransferStep> steps;
  const auto apply = [&](TransferStep step) {
    steps.push_back(std::move(step));
    while (!steps.empty()) {
      const TransferStep next = std::move(steps.front());
      steps.pop_front();
      SendTransferBytes(line, next.send);
      for (const TransferEvent& event : next.events) {
        if (const auto* end = std::get_if<TransferEnded>(&event)) {
          ended = *end;
        } else if (!ShowTransferEvent(line, event)) {
          if (std::optional<TransferStep> followUp = own(event)) steps.push_back(std::move(*followUp));
        }
      }
    }
  };
  Clock& clock = *line.program.machine.clock;
  apply(std::move(first));
  std::array<std::uint8_t, 1> room{};
  while (!ended) {
    const Received received = ReceiveBytes(line.program, room, side.NextDeadline());
    const Micros now = clock.Now();
    if (received.taken > 0) {
      apply(side.Feed(std::span<const std::uint8_t>(room.data(), received.taken), now));
      continue;
    }
    switch (received.end) {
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
