// The list's drawing and keys; the numbering is selection_list's.
#include "patrol/run/select_services.h"

#include <string>

#include "config/record_file.h"
#include "config/service_record.h"
#include "config/unused_entry.h"
#include "patrol/run/selection_list.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/menu_loop.h"
#include "widgets/menu_text.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

constexpr int kPageRows = 20;
// Whole pages only: 100 rows by 20 make 5, and a row count that is no multiple of 20 would leave
// its last rows out of reach.
constexpr int kPages = kSelectionRows / kPageRows;
constexpr int kFrameX = 29;
constexpr int kFrameY = 1;
constexpr int kFrameWidth = 21;
constexpr int kNamesX = 30;
constexpr int kNamesY = 2;
constexpr std::size_t kNameWidth = 20;
constexpr int kNumberX = 51;
constexpr std::size_t kNumberWidth = 3;
constexpr int kPageX = 39;  // in the frame's bottom row
constexpr std::uint8_t kNumberedColour = kGreen;

// The row index and the slot are tied together only for the steps. Services are packed from row 3
// upwards while slot keeps the record's place, so with records 0 and 2 filled and 1 empty, record
// 2 stands in row 4 but has slot 6.
SelectionList BuildList(const Program& program, bool allowSteps) {
  static const std::string noStep = "-----";
  SelectionList list;
  const std::array<std::string, 3> steps = {"PAD", "MAIL", "BILL"};
  for (int slot = kPadSlot; slot <= kBillSlot; ++slot) {
    list.rows[static_cast<std::size_t>(slot - 1)] = {
        .text = allowSteps ? steps[static_cast<std::size_t>(slot - 1)] : noStep,
        .slot = slot,
        .choosable = allowSteps};
  }
  std::size_t next = kFirstServiceSlot - 1;
  RecordFile file = OpenRecordFile(program.config.files.sev, RecordFile::Access::kRead);
  for (int slot = kFirstServiceSlot; slot <= kPatternSlots; ++slot) {
    const auto service = file.ReadRecord<ServiceRecord>(static_cast<std::size_t>(slot - kFirstServiceSlot));
    // An empty code leaves next where it is, so the list has no gaps and the rows left over at its
    // end keep slot 0, which ToggleNumber passes over.
    if (service.code.Empty()) continue;
    list.rows[next++] = {.text = service.code.Str(),
                         .slot = slot,
                         .choosable = !StartsWith(service.code.View(), UnusedEntryName())};
  }
  file.Close();
  return list;
}

void DrawRow(Screen& screen, const SelectionRow& row, int y) {
  std::string name = row.text;
  // The blanks wipe what a longer name of another page left behind, and a name over 20 bytes is
  // cut short of the number column.
  name.resize(kNameWidth, ' ');
  const bool numbered = row.number != 0;
  WriteText(screen, kNamesX, y, name, numbered ? kNumberedColour : kWhite);
  std::string number = numbered ? std::to_string(row.number) : std::string();
  number.resize(kNumberWidth, ' ');
  WriteText(screen, kNumberX, y, number, kNumberedColour);
}

void DrawPage(Screen& screen, const SelectionList& list, int page) {
  for (int i = 0; i < kPageRows; ++i) {
    // Page 2 starts at list row 40, as pages count from 0.
    const int r = page * kPageRows + i;
    DrawRow(screen, list.rows[static_cast<std::size_t>(r)], kNamesY + i);
  }
  ShowPageNumber(screen, kPageX, kFrameY + kPageRows + 1, kFrameColour, static_cast<std::uint8_t>(page + 1));
}

}  // namespace

bool SelectServices(Program& program, AptRecord& pattern, bool allowSteps) {
  static const std::string help =
      Sjis("↑↓で選択  ←→でページ切り替え  Space 変更  Return 決定  ESC キャンセル");
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  SelectionList list = BuildList(program, allowSteps);
  const SavedScreenGuard saved(screen);
  DrawFrame(screen, kFrameX, kFrameY, kPageRows + 1, kFrameWidth, kFrameColour);
  ShowHelpLine(screen, help);
  // Holds the list by reference, so each drawing shows the numbers as the last Space left them.
  const auto draw = [&](const PagedCursor& cursor) { DrawPage(screen, list, cursor.page); };
  // Return needs a numbered row.
  const auto choose = [&](const PagedCursor&) {
    return AnyNumbered(list) ? MenuAnswer::kClose : MenuAnswer::kStay;
  };
  const auto otherKey = [&](Key key, const PagedCursor& cursor) {
    if (key.byte != ' ') return;
    // Row 4 of page 1 is entry 24.
    const int entry = cursor.page * kPageRows + cursor.row;
    // An empty row answers kNone and stays silent; only kRefused rings.
    if (ToggleNumber(list, entry) == SpaceResult::kRefused) machine.console.Put(kBel);
  };
  PagedCursor cursor;
  const bool confirmed = MenuLoop(machine,
                                  {.x = kNamesX,
                                   .y = kNamesY,
                                   .barWidth = static_cast<int>(kNameWidth) - 1,
                                   .rows = kPageRows,
                                   .pages = kPages},
                                  cursor, {.draw = draw, .choose = choose, .otherKey = otherKey});
  // Runs after ESC as well, so a caller must go by the returned bool and not by the positions.
  WritePositions(list, pattern);
  return confirmed;
}

}  // namespace rumo
