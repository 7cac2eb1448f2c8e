// Each message the host shows starts with its "#number/newest" line, so
// after a batch firstNumber is the last message shown. The pointer moves
// only past messages that arrived whole (StatusWait::wholeMessage): a batch
// the line cut leaves it at the last message before the cut one, which is
// read again next time. Before each batch firstNumber is set to the
// pointer: a batch that shows nothing then leaves the room's oldest number
// from the selection behind. A message numbered below the pointer (a host's
// quoting, a garbled line) never takes it back, and a header numbered above
// its own newest (one damaged byte) is no message's.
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

StatusWait SendBatch(const RoomReading& r, const std::string& command) {
  Program& program = r.program;
  program.dialogue.firstNumber = static_cast<std::int16_t>(r.Pointer());
  static_cast<void>(SendCommand(program, command));
  // Captured from here on, the next batch's command too, until ReadBodies
  // puts the route before back.
  program.reception.route = RoomReadingRoute(program, false);
  return WaitStatus(program);
}

// The MF forum's one batch: to the newest message in "全て読み取る".
BodiesEnd SingleBatch(const RoomReading& r) {
  const auto last = static_cast<std::uint16_t>(r.program.dialogue.lastNumber);
  std::uint16_t& pointer = r.Pointer();
  const StatusWait batch =
      SendBatch(r, BatchCommand(pointer) + (ReadsAll(r.program) ? std::to_string(last) : std::string()));
  if (batch.statusRead) pointer = std::max(pointer, batch.wholeMessage);
  CloseServiceLog(r.program);
  return Arrived(batch.end) ? BodiesEnd::kFinished : BodiesEnd::kStopped;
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
    const StatusWait batch = SendBatch(r, BatchCommand(pointer));
    const bool ok = batch.statusRead;
    if (!Arrived(batch.end)) {
      // A conference room keeps its pointer on the user's stop; a lost line
      // moves every room's past what came whole.
      if (everyBatchMoves || LineGone(batch.end)) pointer = std::max(pointer, batch.wholeMessage);
      CloseServiceLog(program);
      return BodiesEnd::kStopped;
    }
    if (d.lastNumber == d.firstNumber) {  // the batch reached the newest message
      if (ok) {
        pointer = std::max(pointer, batch.wholeMessage);
        break;
      }
      if (++repeats > kBatchRepeats) break;
      continue;
    }
    if (everyBatchMoves || ok) pointer = std::max(pointer, batch.wholeMessage);
    if (!ok || !ReadsAll(program) || pointer <= before) break;
  }
  CloseServiceLog(program);
  return BodiesEnd::kFinished;
}

}  // namespace rumo
