// CurrentService: the one service a visit, its readers, the pointer setting,
// the settings screens and the log viewer work on: its records in memory, the
// structure its file describes, and the date the visit reads by.
#pragma once

#include "config/forum_record.h"
#include "config/service_record.h"
#include "core/dos_clock.h"
#include "core/program.h"
#include "patrol/structure/service_structure.h"

namespace rumo {

struct CurrentService {
  int recordNumber = 0;  // of RUMO.SEV and RUMO.FRM, 0..99
  ServiceRecord service = DefaultServiceRecord();
  ForumRecord forum;
  ServiceStructure structure;  // its menuNumbers lead into the sub-services
  DosDate today;               // the reading schedule's today, taken when the service was entered
};

// Record n of RUMO.SEV and of RUMO.FRM into memory; the structure is left
// for LoadServiceStructure. A record that cannot be read ends the program
// with the run-time error report.
void LoadCurrentService(Program& program, CurrentService& current, int recordNumber);
// Both records back to their record number, with RTS held off while the disk
// works.
void StoreCurrentService(Program& program, const CurrentService& current);
// Progress as it is made, when a room, board or library entry is done and on
// a way out of the process: the open service log's held lines, then both
// records, so that what follows repeats at most the room then in progress.
// Nothing when the service log has failed: its lines are lost, and the
// pointers must not pass them.
void StoreProgress(Program& program, const CurrentService& current);

// The WALL directory's file of the service's code.
[[nodiscard]] std::string ServiceStructurePath(const Program& program, const CurrentService& current);
// The structure from the service's file. Without a file the structure is
// empty (no sub-service offered, so nothing navigates by another service's
// numbers) and the bell rings.
void LoadServiceStructure(Program& program, CurrentService& current);

}  // namespace rumo
