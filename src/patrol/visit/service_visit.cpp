// The visit's steps in order; the kind table says how the service is entered
// and which readers follow.
#include "patrol/visit/service_visit.h"

#include "config/dos_date_time.h"
#include "config/unused_entry.h"
#include "dialogue/host_wait.h"
#include "line/fee_cap.h"
#include "patrol/service/board_entry.h"
#include "patrol/service/service_entry.h"
#include "patrol/service/structure_capture.h"
#include "patrol/service/structure_set_aside.h"
#include "patrol/visit/service_kinds.h"
#include "patrol/visit/zero_pointer_guard.h"
#include "platform/utilities/file_tests.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "platform/utilities/way_out.h"
#include "widgets/message_box.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

// Entered as the kind says; whether its readers are to run.
bool Enter(Program& program, CurrentService& current, const ServiceKindEntry& kind) {
  switch (kind.entry) {
    case ServiceEntry::kCircle: return EnterCircle(program, current);
    case ServiceEntry::kClub: return EnterClub(program, current);
    case ServiceEntry::kByCode: break;
  }
  EntryLines mainMenu;
  if (!EnterService(program, current, mainMenu)) return false;
  if (kind.capturesMainMenu && !FileExists(ServiceStructurePath(program, current))) {
    CaptureSigStructure(program, current.service.code.View(), mainMenu);
  }
  return true;
}

// A record emptied by the registration (or never filled) names no service:
// a pattern step on it is passed over.
bool Registered(const ServiceRecord& service) {
  const std::string_view code = service.code.View();
  return code.find_first_not_of(' ') != std::string_view::npos && !StartsWith(code, UnusedEntryName());
}

void TakeToday(Program& program, CurrentService& current) {
  current.today = ReadDosClock(*program.machine.clock).date;
  const DosDate& d = current.today;
  current.service.lastVisit.date = PackDosDateTime(d.year, d.month, d.day, 0, 0, 0).date;
}

// What the visit's way out stores.
struct VisitProgress {
  Program& program;
  const CurrentService& current;
};

void StoreProgressOnWayOut(void* visit) {
  const auto& v = *static_cast<VisitProgress*>(visit);
  StoreProgress(v.program, v.current);
}

void RunReaders(Program& program, CurrentService& current, const ServiceKindEntry& kind) {
  for (const ServiceReader reader : kind.readers) {
    if (reader == nullptr || NoMoreRooms(program)) return;
    reader(program, current);
  }
}

}  // namespace

void ShowPatrolStop(Machine& machine) {
  static const std::string text = Sjis("巡回を中断します");
  MessageBox(machine, text, kRed);
}

void ServiceVisit(Program& program, CurrentService& current, int recordNumber) {
  ClearStop(program);
  LoadCurrentService(program, current, recordNumber);
  if (!Registered(current.service)) return;
  StatusRight(program.machine, current.service.code.View());
  if (PointerSum(current.forum) == 0 && program.run.latestCount == 0 && AnythingSetToRead(current.service) &&
      !ZeroPointerGuard(program)) {
    return;
  }
  const ServiceKindEntry* kind = ServiceKindOf(current.service.kind);
  if (kind == nullptr) return;  // a record of no known kind is not visited

  // A broken file is moved away first, so that the entry captures anew.
  static_cast<void>(SetAsideBrokenStructure(program, current));
  const bool byCode = kind->entry == ServiceEntry::kByCode;
  const bool read = Enter(program, current, *kind);
  if (byCode && !read) {
    ClearStop(program);
    ShowPatrolStop(program.machine);
    return;
  }
  LoadServiceStructure(program, current);
  TakeToday(program, current);
  {
    VisitProgress progress{program, current};
    const WayOutGuard wayOut(WayOut::kProgress, &StoreProgressOnWayOut, &progress);
    if (read) RunReaders(program, current, *kind);
    StoreCurrentService(program, current);
  }
  ClearStop(program);
}

}  // namespace rumo
