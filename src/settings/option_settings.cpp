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
#include "widgets/menu_cursor.h"

namespace rumo {
namespace {

constexpr std::array<std::string_view, 6> kItems = {"  ユーザー  設定", " モデム関連 設定",
                                                    "ディレクトリ設定", "  ログ記録  設定",
                                                    "   ツール   設定", "   その他   設定"};
constexpr std::uint8_t kReturn = '\r';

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
  std::optional<RecordFile> cfg = RecordFile::Open(program.config.files.cfg, RecordFile::Access::kRead);
  if (!cfg) return;
  program.config.config = cfg->ReadRecord<ConfigRecord>(0);
  cfg->Close();

  DrawFrame(screen, 16, 1, 7, 18, 5);
  for (std::size_t i = 0; i < kItems.size(); ++i)
    WriteText(screen, 17, 2 + static_cast<int>(i), Sjis(kItems[i]), kWhite);
  int row = 0;
  std::uint8_t key = 0;
  do {
    key = ReadKeyOnBar(machine, 17, 2 + row, 16);
    if (key == kReturn) {
      ReverseBar(screen, 17, 2 + row, 16, 6);
      RunItem(program, row);
      WriteConfigRecord(program.config);
    }
    if (key == kProgramKey)
      row = StepRow(machine.keyboard.flags, row, 0, static_cast<int>(kItems.size()) - 1);
    ClearKeyFlags(machine);
  } while (key != kEscape);
  DrawFrame(screen, 16, 1, 7, 18, 0);
}

}  // namespace rumo
