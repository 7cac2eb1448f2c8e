// Five pages (← →, no wrap), each a top list whose level rows open their
// own list; Return or Space edits one room, "A" every room of the list shown.
#include "settings/forum_settings_editor.h"

#include <array>
#include <string>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "settings/interval_label.h"
#include "settings/reading_settings_box.h"
#include "settings/room_settings_page.h"
#include "widgets/menu_cursor.h"
#include "widgets/menu_text.h"

namespace rumo {
namespace {

// Shows the rooms of a service page by page and edits their reading interval and action, one at a
// time or a whole list at once. Each pass of the loop draws the page, reads a key and offers it
// first to StepRoomPage, which moves the page and row; only a key it leaves over can start an
// edit. TablesOf finds the arrays of the page's sub-service, and CellsOf turns the chosen rows
// into pointers into the record for EditReadingSettings. The OLT page has no array and uses the
// board's two bytes instead.
constexpr int kRowsX = 25;
constexpr int kLabelX = 65;
constexpr int kBarWidth = 48;

// Pointers and not copies, since the cells taken from these arrays must refer to the caller's
// record.
struct Tables {
  RoomArray<std::uint8_t>* interval;
  RoomArray<std::uint8_t>* action;
};

// The default also catches kOlt, so ShowPage and CellsOf deal with the OLT page and return before
// they call this.
Tables TablesOf(ServiceRecord& service, SubService sub) {
  switch (sub) {
    case SubService::kConference: return {&service.conferenceInterval, &service.conferenceAction};
    case SubService::kOsl: return {&service.oslInterval, &service.oslAction};
    case SubService::kLibrary: return {&service.libraryInterval, &service.libraryAction};
    default: return {&service.forumInterval, &service.forumAction};
  }
}

bool ActionOffered(SubService sub) { return sub != SubService::kOsl && sub != SubService::kLibrary; }

void ShowPage(Screen& screen, ServiceRecord& service, const RoomSettingsPage& page) {
  if (!ShowRoomPageHead(screen, page, kRowsX, kBarWidth + 1)) return;
  if (page.sub == SubService::kOlt) {
    WriteText(screen, kRowsX, 2, Sjis(" 1:ＯＬＴ広場"), kWhite);
    WriteText(screen, kLabelX, 2, Sjis(IntervalLabel(service.boardInterval)), kWhite);
    return;
  }
  const Tables tables = TablesOf(service, page.sub);
  for (int r = 1; r <= kStructureEntries; ++r) {
    // A blank before the numbers 1 to 9 keeps the colons in line: 7 gives " 7:", 12 gives "12:".
    // Room r stands on screen line r + 1.
    std::string head = r < 10 ? " " : "";
    head += std::to_string(r) + ":";
    // Three columns of number and 37 of name make 40, exactly the distance from kRowsX to kLabelX.
    WriteText(screen, kRowsX, r + 1, head + PadRight(page.Name(r), 37).Str(), kWhite);
    // A level row has no interval of its own, only a list below it, so it shows a fixed word in
    // place of a label.
    const std::string label =
        page.IsLevel(r) ? Sjis("   階層  ") : Sjis(IntervalLabel(At(*tables.interval, page.level, r)));
    WriteText(screen, kLabelX, r + 1, label, kWhite);
  }
}

// The cells of the rooms Return (one row) or "A" (every room) applies to,
// each row marked.
std::vector<ReadingCell> CellsOf(Screen& screen, ServiceRecord& service, const RoomSettingsPage& page,
                                 int first, int last) {
  std::vector<ReadingCell> cells;
  // The OLT page has a single row, so first and last are ignored and "A" has the same effect as
  // Return.
  if (page.sub == SubService::kOlt) {
    ReverseBar(screen, kRowsX, 2, kBarWidth, kMarkColour);
    cells.push_back({&service.boardInterval, &service.boardAction});
    return cells;
  }
  const Tables tables = TablesOf(service, page.sub);
  for (int r = first; r <= last; ++r) {
    // Level rows are passed over, so "A" changes the rooms of the list shown and leaves those in
    // the lists below it alone.
    if (!page.IsRoom(r)) continue;
    ReverseBar(screen, kRowsX, r + 1, kBarWidth, kMarkColour);
    cells.push_back({&At(*tables.interval, page.level, r), &At(*tables.action, page.level, r)});
  }
  return cells;
}

}  // namespace

void ForumSettingsEditor(Machine& machine, ServiceRecord& service, const ServiceStructure* structure) {
  Screen& screen = machine.screen;
  RoomSettingsPage page{.structure = structure};
  int row = 1;
  PageStep step = PageStep::kMoved;
  do {
    ShowPage(screen, service, page);
    const bool olt = page.sub == SubService::kOlt;
    const Key key = ReadKeyOnBar(machine, kRowsX, row + 1, kBarWidth);
    step = StepRoomPage(key, page, row);
    const bool actions = olt || ActionOffered(page.sub);
    const bool change = key.byte == kCr || key.byte == ' ';
    // IsRoom keeps Space or Return on a level row from opening the box; the OLT row is let through
    // by its own test.
    if (step == PageStep::kOther && change && page.Offered() && (olt || page.IsRoom(row))) {
      EditReadingSettings(machine, CellsOf(screen, service, page, row, row), actions);
    } else if (step == PageStep::kOther && (key.byte == 'A' || key.byte == 'a') && page.Offered()) {
      EditReadingSettings(machine, CellsOf(screen, service, page, 1, page.LastRow()), actions);
    }
  } while (step != PageStep::kLeave);
}

}  // namespace rumo
