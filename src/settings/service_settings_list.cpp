// The codes are read once; the screens opened from the list do not change
// them.
#include "settings/service_settings_list.h"

#include <array>
#include <string>

#include "config/record_file.h"
#include "config/service_record.h"
#include "config/unused_entry.h"
#include "core/program.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/menu_loop.h"
#include "widgets/menu_text.h"

namespace rumo {
namespace {

constexpr int kPageRows = 10;
// The division must come out even: a remainder would be services that no page shows.
constexpr int kPages = kServiceRecords / kPageRows;
constexpr int kListX = 2;
constexpr int kListY = 10;
constexpr int kCodeWidth = 20;

void ShowFrame(Screen& screen) {
  DrawFrame(screen, 1, 9, 11, 21, kFrameColour);
  ShowHelpLine(screen, Sjis("↑↓で選択  ←→でページ切り替え  Return 決定  ESC キャンセル"));
}

}  // namespace

// The cursor's page and row are turned into a record number in two places, once to draw and once
// to choose; both must count with kPageRows, or Return would open another service than the one
// under the bar.
bool RunServiceSettingsList(Program& program, FunctionRef<void(std::size_t record)> open) {
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  std::optional<RecordFile> sev = RecordFile::Open(program.config.files.sev, RecordFile::Access::kRead);
  if (!sev) return false;
  std::array<std::string, kServiceRecords> codes;
  for (std::size_t n = 0; n < codes.size(); ++n) codes[n] = sev->ReadRecord<ServiceRecord>(n).code.Str();
  // Closed before the menu starts, since the open callback may need the same file, as the service
  // settings do to write a record back.
  sev->Close();
  ShowFrame(screen);
  const auto draw = [&](const PagedCursor& cursor) {
    for (int i = 0; i < kPageRows; ++i) {
      const std::size_t n = EntryOnPage(cursor, kPageRows, i);
      // Padded to the full width so that a short code wipes out a longer one left from the page
      // before.
      WriteText(screen, kListX, kListY + i, PadRight(codes[n], kCodeWidth).View(), kWhite);
    }
    ShowPageNumber(screen, 19, 20, kFrameColour, static_cast<std::uint8_t>(cursor.page + 1));
  };
  const auto choose = [&](const PagedCursor& cursor) {
    const std::size_t n = EntryAt(cursor, kPageRows);
    // Return on a place that holds no service does nothing; the test is on the start of the code,
    // so what follows the placeholder does not matter.
    if (StartsWith(codes[n], UnusedEntryName())) return MenuAnswer::kStay;
    // The mark stays on the chosen row while the opened screen is up, showing which service is
    // being edited.
    ReverseBar(screen, kListX, kListY + cursor.row, kCodeWidth - 1, kMarkColour);
    open(n);
    // The opened screen may have put its own help line up, as the service settings do, so frame
    // and help are drawn again.
    ShowFrame(screen);
    return MenuAnswer::kStay;
  };
  PagedCursor cursor;
  MenuLoop(machine,
           {.x = kListX, .y = kListY, .barWidth = kCodeWidth - 1, .rows = kPageRows, .pages = kPages}, cursor,
           {.draw = draw, .choose = choose});
  ShowHelpLine(screen, "");
  DrawFrame(screen, 1, 9, 11, 21, kEraseColour);
  return true;
}

}  // namespace rumo
