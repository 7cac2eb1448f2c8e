// What a fatal file error leaves for the user besides its report on standard
// error: the report in the global log, and on the screen, where it stays
// until a key (under a reserved start for kUnattendedNotice at most), so
// that a scheduler's window that closes with the process does not take it.
#pragma once

#include "core/program.h"
#include "platform/utilities/clock.h"

namespace rumo {

inline constexpr Micros kUnattendedNotice = 30'000'000;

struct FatalReportOwner {
  Program& program;
  bool unattended = false;  // a reserved start: nobody may be there to press a key
};

// The kReport way out: "*** RUMO: " and the report, held for the call's
// global log while it is open (the end of the call writes it), appended to
// the global log of this hour's name off line; never into the file that
// failed, nothing without global recording.
void LogFatalReport(void* owner);
// The kNotice way out: the report in a red box.
void ShowFatalReport(void* owner);

}  // namespace rumo
