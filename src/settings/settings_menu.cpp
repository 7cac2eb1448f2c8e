// The menu's rows and the screens they open.
#include "settings/settings_menu.h"

#include <array>
#include <string>

#include "config/record_file.h"
#include "core/program.h"
#include "platform/machine/keyboard.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "settings/access_point_settings.h"
#include "settings/option_settings.h"
#include "settings/pattern_settings.h"
#include "settings/pointer_settings.h"
#include "settings/service_registration.h"
#include "settings/service_settings.h"
#include "widgets/menu_loop.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

// The access point screen answers whether it wrote something; on false the hosts in memory still
// match the file and are left alone.
void AccessPoints(Program& program) {
  if (!AccessPointSettings(program.machine, program.config)) return;
  // What the screen wrote is what the dialer uses from now on.
  RecordFile hos = OpenRecordFile(program.config.files.hos, RecordFile::Access::kRead);
  // Host i is record i, the same order in memory and on disk.
  for (std::size_t i = 0; i < program.config.hosts.size(); ++i) {
    program.config.hosts[i] = hos.ReadRecord<HostRecord>(i);
  }
  hos.Close();
}

// One row of the menu: the text shown and the function that Return calls, which runs its screen to
// the end before coming back.
struct MenuItem {
  std::string_view label;  // UTF-8
  void (*open)(Program&);
};

// The place in this array is both the row on the screen and the index that choose uses, so a label
// and its function move together. Each label fills twelve columns, a full-width character counting
// as two.
constexpr std::array<MenuItem, 6> kItems = {{
    {"  ＡＰ  設定", AccessPoints},
    {"  動作  設定", OptionSettings},
    {"サービス登録", ServiceRegistration},
    {"サービス設定", ServiceSettings},
    {"  巡回  設定", PatternSettings},
    {" ＦＲＭ 設定", PointerSettings},
}};

constexpr int kTitleWidth = 79;

// Clears down to and including scrollBottom; rows below it keep what they show.
void ClearRows(Screen& screen) {
  for (int y = 0; y <= screen.scrollBottom; ++y)
    WriteText(screen, 0, y, std::string(kScreenColumns, ' '), kWhite);
}

}  // namespace

void SettingsMenu(Program& program) {
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  // Keys typed ahead in the terminal must not pick a row in a menu the user has not seen yet.
  FlushKeys(machine);
  const int cursorX = CursorX(screen);
  const int cursorY = CursorY(screen);
  {
    // The guard has to exist before ClearRows wipes the screen. The braces bound its life, so the
    // screen is back before the cursor is placed and shown again.
    const SavedScreenGuard saved(screen);
    ClearRows(screen);
    WriteText(screen, 0, 0, PadRight(Sjis(" <<< RUMO 設定画面 >>>"), kTitleWidth).View(), kWhite);
    HideCursor(screen);
    // The height is the number of rows plus one: six items on rows 2 to 7 need 7. A further item
    // needs a taller frame here, while the loop's row count follows by itself.
    DrawFrame(screen, 1, 1, 7, 13, kFrameColour);
    const auto draw = [&](const PagedCursor&) {
      for (std::size_t i = 0; i < kItems.size(); ++i) {
        WriteText(screen, 2, 2 + static_cast<int>(i), PadRight(Sjis(kItems[i].label), 12).View(), kWhite);
      }
    };
    const auto choose = [&](const PagedCursor& cursor) {
      kItems[static_cast<std::size_t>(cursor.row)].open(program);
      // The menu stays open after a screen closes, with the cursor on the same row.
      return MenuAnswer::kStay;
    };
    PagedCursor cursor;
    MenuLoop(machine,
             {.x = 2, .y = 2, .barWidth = 12, .rows = static_cast<int>(kItems.size()), .markChoice = true},
             cursor, {.draw = draw, .choose = choose});
  }
  SetCursor(screen, cursorX, cursorY);
  ShowCursor(screen);
}

}  // namespace rumo
