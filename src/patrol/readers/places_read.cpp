/*
 * Keeps a resumed patrol from reading a place twice: NotePlaceRead enters each finished place in
 * the run's progress, and DueInPatrol looks it up there by the same record, table, level and
 * entry.
 */
#include "patrol/readers/places_read.h"

#include "dialogue/host_wait.h"
#include "patrol/service/reading_schedule.h"
#include "platform/utilities/signal_table.h"

namespace rumo {

bool DueInPatrol(const Program& program, const CurrentService& current, ReadingTable table, int level,
                 int entry, std::uint8_t interval, DosDateTime lastRead) {
  return IsDue(interval, current.today, lastRead) &&
         !program.run.progress.PlaceDone({current.recordNumber, table, level, entry});
}

void NotePlaceRead(Program& program, const CurrentService& current, ReadingTable table, int level,
                   int entry) {
  // A reading cut by a stop or lost line stays unnoted.
  if (gAbortRequested || !program.call.carrierPresent || CarrierLost(program)) return;
  program.run.progress.NotePlace({current.recordNumber, table, level, entry});
}

}  // namespace rumo
