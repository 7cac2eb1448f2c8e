// The rooms, boards and library entries a run's patrol has read: a patrol
// resumed over a new call after a lost line passes over them, whatever
// their schedule says (a room read every run is due again the same day).
#pragma once

#include <cstdint>

#include "config/dos_date_time.h"
#include "core/patrol_progress.h"
#include "core/program.h"
#include "patrol/service/current_service.h"

namespace rumo {

// Due by its interval and last-read date, and not read before the line was
// lost in this run's resumed patrol.
[[nodiscard]] bool DueInPatrol(const Program& program, const CurrentService& current, ReadingTable table,
                               int level, int entry, std::uint8_t interval, DosDateTime lastRead);

// The place was read to its end with the line up and no stop raised.
void NotePlaceRead(Program& program, const CurrentService& current, ReadingTable table, int level, int entry);

}  // namespace rumo
