// The rooms list titles as the boards do (title_listing.h); what is theirs
// is the log, its header and the capture around the listing.
#include "patrol/readers/room_titles.h"

#include "core/scoped_route.h"
#include "dialogue/send_command.h"
#include "patrol/readers/reader_steps.h"
#include "patrol/readers/title_listing.h"
#include "patrol/service/record_header.h"

namespace rumo {

void ReadTitles(const RoomReading& r) {
  Program& program = r.program;
  std::uint16_t& pointer = r.Pointer();
  OpenServiceLog(program, r.Code(), r.family.logKind, r.level, r.room, false);
  WriteRecordHeader(program, r.current, r.level, r.room);
  const auto newest = static_cast<std::uint16_t>(program.dialogue.lastNumber);
  static_cast<void>(SendCommand(program, NumberedCommand("TL", pointer + 1U)));
  {
    // The global log goes on as before once the list is in.
    const ScopedRoute listing(program.reception.route, RoomReadingRoute(program, true));
    ContinueTitleListing(program, pointer, TitleContinuation::kFromPointer, newest);
  }
  CloseServiceLog(program);
}

}  // namespace rumo
