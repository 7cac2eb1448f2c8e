// The record header: the line written into the open ServiceLog before each
// reading, naming the service, the level and room, the kind and when the
// line came up.
#pragma once

#include <string>
#include <string_view>

#include "core/dos_clock.h"
#include "core/program.h"
#include "patrol/service/current_service.h"

namespace rumo {

// CR LF, "---/ ", the code padded to 20 and a blank, "(", the level (when
// not 0, two characters and ","), the room in two characters, ") " after a
// level or "   ) " without one, " /--", the kind's name padded to 12,
// "--/ ", the date as 1995/03/04 (土) and the time as 21:03:15, CR LF.
[[nodiscard]] std::string RecordHeaderLine(std::string_view code, std::string_view kindName, int level,
                                           int room, const DosDate& date, const DosTime& time);

// The header of the current service for the level and room, dated by the
// call's start, into the ServiceLog when one is open; RTS off while it is
// written.
void WriteRecordHeader(Program& program, const CurrentService& current, int level, int room);

}  // namespace rumo
