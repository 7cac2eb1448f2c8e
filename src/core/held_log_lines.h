// The lines the logs hold in memory so that many cost one write: each log
// writes its own when its room is full; the pump writes them all once the
// first has waited kLinesHeldFor; whoever is about to read the logs, hand them
// to another program or end the process writes them first.
#pragma once

#include "core/program.h"

namespace rumo {

// The longest a line waits in memory while the program runs.
inline constexpr Micros kLinesHeldFor = 100'000;

// What the log holds, in one write with RTS off, so that the modem holds the
// host while the disk works; RTS is as it was afterwards.
void FlushLog(Program& program, LogFile& log);
// The log's held lines written, RTS off, then the log closed: a log's close
// while the line may be up.
void CloseLog(Program& program, LogFile& log);
// What every log holds, each in one write with RTS off.
void WriteDeferredLines(Program& program);
// A log has begun to hold lines: the pump writes them by kLinesHeldFor from
// now, unless it is to write them sooner.
void WriteDeferredLinesSoon(Program& program);

}  // namespace rumo
