#include "core/held_log_lines.h"

namespace rumo {
namespace {

void WriteDeferredLinesOf(void* program) { WriteDeferredLines(*static_cast<Program*>(program)); }

}  // namespace

// RTS that was off already (a menu holds the host, the ring is nearly
// full) stays off after the write.
void FlushLog(Program& program, LogFile& log) {
  if (!log.HasDeferred()) return;
  Line& line = program.machine.line;
  const bool rtsWasOn = (line.commandShadow & kCommandRts) != 0;
  RtsOff(line);
  log.Flush();
  if (rtsWasOn) RtsOn(line);
}

void CloseLog(Program& program, LogFile& log) {
  FlushLog(program, log);
  log.Close();
}

void WriteDeferredLines(Program& program) {
  LogSinks& logs = program.logs;
  for (LogFile* log : {&logs.global, &logs.service, &logs.pad, &logs.prof, &logs.news, &logs.mail})
    FlushLog(program, *log);
  DueWork& work = program.machine.pump.dueWork;
  if (work.owner == &program) work = DueWork{};
}

void WriteDeferredLinesSoon(Program& program) {
  DueWork& work = program.machine.pump.dueWork;
  if (work.run == nullptr)
    work = {&WriteDeferredLinesOf, &program, program.machine.clock->Now() + kLinesHeldFor};
}

}  // namespace rumo
