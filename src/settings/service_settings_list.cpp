// The codes are read once; the screens opened from the list do not change
// them.
#include "settings/service_settings_list.h"

#include <array>
#include <string>

#include "config/record_file.h"
#include "config/service_record.h"
#include "config/unused_entry.h"
#include "core/program.h"
#include "platform/machine/keyboard.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "settings/paged_cursor.h"
#include "widgets/menu_cursor.h"
#include "widgets/menu_text.h"

namespace rumo {
namespace {

constexpr std::uint8_t kReturn = '\r';
constexpr int kPageRows = 10;
constexpr int kPages = kServiceRecords / kPageRows;
constexpr int kListX = 2;
constexpr int kListY = 10;
constexpr int kCodeWidth = 20;

void ShowFrame(Screen& screen) {
  DrawFrame(screen, 1, 9, 11, 21, 5);
  ShowHelpLine(screen, Sjis("↑↓で選択  ←→でページ切り替え  Return 決定  ESC キャンセル"));
}

}  // namespace

bool RunServiceSettingsList(Program& program, FunctionRef<void(std::size_t record)> open) {
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  std::optional<RecordFile> sev = RecordFile::Open(program.config.files.sev, RecordFile::Access::kRead);
  if (!sev) return false;
  std::array<std::string, kServiceRecords> codes;
  for (std::size_t n = 0; n < codes.size(); ++n) codes[n] = sev->ReadRecord<ServiceRecord>(n).code.Str();
  sev->Close();
  ShowFrame(screen);
  PagedCursor cursor;
  std::uint8_t key = 0;
  do {
    for (int i = 0; i < kPageRows; ++i) {
      const std::size_t n = EntryOnPage(cursor, kPageRows, i);
      WriteText(screen, kListX, kListY + i, PadRight(codes[n], kCodeWidth).View(), kWhite);
    }
    ShowPageNumber(screen, 19, 20, 5, static_cast<std::uint8_t>(cursor.page + 1));
    key = ReadKeyOnBar(machine, kListX, kListY + cursor.row, kCodeWidth - 1);
    const std::size_t n = EntryAt(cursor, kPageRows);
    if (key == kReturn && !StartsWith(codes[n], UnusedEntryName())) {
      ReverseBar(screen, kListX, kListY + cursor.row, kCodeWidth - 1, 6);
      open(n);
      ShowFrame(screen);
    }
    if (key == kProgramKey) StepPagedCursor(machine.keyboard.flags, cursor, kPages, kPageRows);
    ClearKeyFlags(machine);
  } while (key != kEscape);
  ShowHelpLine(screen, "");
  DrawFrame(screen, 1, 9, 11, 21, 0);
  return true;
}

}  // namespace rumo
