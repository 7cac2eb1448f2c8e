// Each message the host shows starts with its "#number/newest" line, so
// after a batch firstNumber is the last message shown. Before each batch
// firstNumber is set to the pointer: a batch that shows nothing (or is
// stopped before its first message) then leaves the pointer where it was
// instead of taking the room's oldest number from the selection. A message
// numbered below the pointer (a host's quoting, a garbled line) never takes
// it back.
#include "patrol/readers/room_bodies.h"

#include <algorithm>
#include <string>

#include "core/scoped_route.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_status.h"
#include "patrol/service/record_header.h"

namespace rumo {
namespace {

// A host that answers the last batch without its status line is asked again
// this often before the room is given up for this run.
constexpr int kBatchRepeats = 2;

std::string BatchCommand(std::uint16_t pointer) { return "RB" + std::to_string(pointer + 1) + "-"; }

bool ReadsAll(const Program& program) { return program.config.config.readAllUnread != 0; }

struct Batch {
  StatusWait status;
  std::uint16_t first = 0;
};

Batch SendBatch(const RoomReading& r, const std::string& command) {
  Program& program = r.program;
  program.dialogue.firstNumber = static_cast<std::int16_t>(r.Pointer());
  static_cast<void>(SendCommand(program, command));
  // Captured from here on, the next batch's command too, until ReadBodies
  // puts the route before back.
  program.reception.route = RoomReadingRoute(program, false);
  const StatusWait status = WaitStatus(program);
  return {status, static_cast<std::uint16_t>(program.dialogue.firstNumber)};
}

// The MF forum's one batch: to the newest message in "全て読み取る".
BodiesEnd SingleBatch(const RoomReading& r) {
  const auto last = static_cast<std::uint16_t>(r.program.dialogue.lastNumber);
  std::uint16_t& pointer = r.Pointer();
  const Batch batch =
      SendBatch(r, BatchCommand(pointer) + (ReadsAll(r.program) ? std::to_string(last) : std::string()));
  if (batch.status.statusRead) pointer = std::max(pointer, batch.first);
  CloseServiceLog(r.program);
  return Arrived(batch.status.end) ? BodiesEnd::kFinished : BodiesEnd::kStopped;
}

}  // namespace

BodiesEnd ReadBodies(const RoomReading& r) {
  Program& program = r.program;
  const DialogueState& d = program.dialogue;
  std::uint16_t& pointer = r.Pointer();
  OpenServiceLog(program, r.Code(), r.family.logKind, r.family.bodyLogsAtLevelZero ? 0 : r.level, r.room,
                 true);
  WriteRecordHeader(program, r.current, r.level, r.room);
  // Every way out puts back the route from before the first batch.
  const ScopedRoute reading(program.reception.route);
  if (r.family.batches == BodyBatches::kSingle) return SingleBatch(r);

  const bool everyBatchMoves = r.family.batches == BodyBatches::kUntilNewest;
  int repeats = 0;
  for (;;) {
    const std::uint16_t before = pointer;
    const Batch batch = SendBatch(r, BatchCommand(pointer));
    const bool ok = batch.status.statusRead;
    if (!Arrived(batch.status.end)) {
      if (everyBatchMoves) pointer = std::max(pointer, batch.first);
      CloseServiceLog(program);
      return BodiesEnd::kStopped;
    }
    if (d.lastNumber == d.firstNumber) {  // the batch reached the newest message
      if (ok) {
        pointer = std::max(pointer, batch.first);
        break;
      }
      if (++repeats > kBatchRepeats) break;
      continue;
    }
    if (everyBatchMoves || ok) pointer = std::max(pointer, batch.first);
    if (!ok || !ReadsAll(program) || pointer <= before) break;
  }
  CloseServiceLog(program);
  return BodiesEnd::kFinished;
}

}  // namespace rumo
