// The option menu's six rows, each a screen over the in-memory ConfigRecord.
#include "settings/option_settings.h"

#include <array>
#include <string>

#include "config/record_file.h"
#include "core/program.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "settings/directory_settings.h"
#include "settings/log_settings.h"
#include "settings/modem_settings.h"
#include "settings/other_settings.h"
#include "settings/tool_settings.h"
#include "settings/user_settings.h"
#include "widgets/menu_loop.h"

namespace rumo {
namespace {

// Loads the configuration record from its file, then offers six setting screens over that one copy
// in memory. OptionSettings owns the frame and the menu, and RunItem maps the chosen row to its
// screen. The record is written after each screen returns, so the screens need not save for
// themselves.
constexpr std::array<std::string_view, 6> kItems = {"  ユーザー  設定", " モデム関連 設定",
                                                    "ディレクトリ設定", "  ログ記録  設定",
                                                    "   ツール   設定", "   その他   設定"};

// The cases follow the order of kItems. The directory screen gets the whole ConfigState and not
// just the record, because it writes the file itself after a change.
void RunItem(Program& program, int item) {
  Machine& machine = program.machine;
  ConfigRecord& config = program.config.config;
  switch (item) {
    case 0: UserSettings(machine, config, program.passwordKey); break;
    case 1: ModemSettings(machine, config); break;
    case 2: DirectorySettings(machine, program.config); break;
    case 3: LogSettings(machine, config); break;
    case 4: ToolSettings(machine, config); break;
    default: OtherSettings(machine, config); break;
  }
}

}  // namespace

void OptionSettings(Program& program) {
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  // A failed open returns before anything is drawn or the record in memory is touched.
  std::optional<RecordFile> cfg = RecordFile::Open(program.config.files.cfg, RecordFile::Access::kRead);
  if (!cfg) return;
  program.config.config = cfg->ReadRecord<ConfigRecord>(0);
  // Closed before the menu starts, so the file is not held open while WriteConfigRecord rewrites
  // it.
  cfg->Close();

  DrawFrame(screen, 16, 1, 7, 18, kFrameColour);
  for (std::size_t i = 0; i < kItems.size(); ++i)
    WriteText(screen, 17, 2 + static_cast<int>(i), Sjis(kItems[i]), kWhite);
  const auto choose = [&](const PagedCursor& cursor) {
    RunItem(program, cursor.row);
    // Written whether or not anything changed; without it the choices made in the modem and log
    // screens would stay in memory alone.
    WriteConfigRecord(program.config);
    return MenuAnswer::kStay;
  };
  PagedCursor cursor;
  // No draw callback is given, since the labels written above stay the same whatever is set.
  MenuLoop(machine,
           {.x = 17, .y = 2, .barWidth = 16, .rows = static_cast<int>(kItems.size()), .markChoice = true},
           cursor, {.choose = choose});
  DrawFrame(screen, 16, 1, 7, 18, kEraseColour);
}

}  // namespace rumo
