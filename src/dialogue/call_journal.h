// RUMO.CAL, the journal of the call on the line: what its TELFEE.TEL line
// needs, written whole when the carrier comes up and again each minute of
// the call clock, and removed once that line is written. A journal found at
// start-up belongs to a call whose process ended without the line (SIGKILL,
// a power loss).
#pragma once

#include "config/config_state.h"
#include "core/program.h"

namespace rumo {

// The carrier is up: the first journal of the call. Without a journal file
// named (files.cal empty) none is kept.
void StartCallJournal(Program& program);
// The length brought up to date once the call clock has passed a minute
// since the journal was written; nothing otherwise (cheap: every wait calls it).
void KeepCallJournal(Program& program);
// The call's TELFEE line is written: the journal goes.
void EndCallJournal(Program& program);

// What a TELFEE line of a call that ended with its process carries after
// its fields.
[[nodiscard]] std::string_view LeftCallMarker();

// At start-up, once the folder is locked: a journal left behind gives the
// TELFEE line of its call, marked with LeftCallMarker, and the access point's
// last access, and is removed; a damaged one is removed without a line. True
// when there was one.
bool FinishLeftCall(ConfigState& config);

}  // namespace rumo
