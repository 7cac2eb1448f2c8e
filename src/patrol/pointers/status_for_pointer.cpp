// A room without a status line keeps its old pointer: the numbers of the room
// before it are never taken for this one's.
#include "patrol/pointers/status_for_pointer.h"

#include "dialogue/wait_prompt.h"
#include "dialogue/wait_status.h"

namespace rumo {

bool StatusForPointer(Program& program) {
  program.dialogue.bmSeen = false;
  const StatusWait status = WaitStatus(program);
  if (status.end != WaitEnd::kMatched) return false;
  if (program.dialogue.bmSeen) static_cast<void>(SendAndWaitPrompt(program, "RV"));
  return status.statusRead;
}

}  // namespace rumo
