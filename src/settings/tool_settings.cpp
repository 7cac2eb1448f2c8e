// The tool rows as a table, the five external commands as a second one. The
// Quick VAN row only ever sets QV.EXE: the internal transfer runs when the
// file already asks for it.
#include "settings/tool_settings.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "config/config_record.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/choose_row.h"
#include "widgets/setting_table.h"

namespace rumo {
namespace {

enum ToolRow { kLog, kOsl, kGlog, kExternal, kPad, kQuickVan, kQvSend, kQvReceive };

constexpr SettingRow Command(std::string_view label) {
  return {.label = label, .editX = 1, .editY = 18, .editWidth = 78, .maxBytes = 50};
}

constexpr std::array<SettingRow, 8> kRows = {{
    Command("LOG ツール :"),
    Command("OSL ツール :"),
    Command("GLOGツール :"),
    {.label = "外部ツール :", .editor = RowEditor::kAction},
    Command("PAD 編集   :"),
    {.label = "Quick VAN  :", .editor = RowEditor::kAction},
    Command("QV送信ｺﾏﾝﾄﾞ:"),
    Command("QV受信ｺﾏﾝﾄﾞ:"),
}};

constexpr std::array<SettingRow, kSlots> kExternalRows = {
    {Command("1:"), Command("2:"), Command("3:"), Command("4:"), Command("5:")}};

constexpr SettingLayout kLayout{.x = 2, .y = 10, .barWidth = 31, .valueWidth = 19};
constexpr SettingLayout kExternalLayout{.x = 37, .y = 10, .barWidth = 31, .valueWidth = 19};

// The row shows the choice by the name the chooser gives it.
constexpr std::string_view kInternalQuickVan = "内部 Quick VAN";
constexpr std::string_view kExternalQuickVan = "外部 QV.EXE";

bool EditExternalTools(Machine& machine, ConfigRecord& config) {
  DrawFrame(machine.screen, 36, 9, 6, 33, kFrameColour);
  bool any = false;
  const auto field = [&](int row) -> SettingField {
    return TextField(config.externalTool[static_cast<std::size_t>(row)]);
  };
  const auto changed = [&](int /*row*/) { any = true; };
  RunSettingTable(machine, kExternalLayout, kExternalRows, {.field = field, .changed = changed});
  DrawFrame(machine.screen, 36, 9, 6, 33, kEraseColour);
  return any;
}

// The row chosen is the one stored: on this machine there is no QV.EXE
// unless the user installs one, so the program's own Quick VAN must be
// choosable here. ESC keeps the setting.
bool ChooseQuickVan(Machine& machine, ConfigRecord& config) {
  const std::vector<std::string> rows = {Sjis(kInternalQuickVan), Sjis(kExternalQuickVan)};
  const int chosen = ChooseRow(machine, 2, 20, rows, config.internalQuickVan != 0 ? 0 : 1);
  if (chosen < 0) return false;
  const std::uint8_t internal = chosen == 0 ? 1 : 0;
  const bool changed = config.internalQuickVan != internal;
  config.internalQuickVan = internal;
  return changed;
}

}  // namespace

void ToolSettings(Machine& machine, ConfigRecord& config) {
  DrawFrame(machine.screen, 1, 9, 9, 33, kFrameColour);
  const auto field = [&](int row) -> SettingField {
    switch (row) {
      case kLog: return TextField(config.logTool);
      case kOsl: return TextField(config.oslTool);
      case kGlog: return TextField(config.glogTool);
      case kPad: return TextField(config.padEditor);
      case kQvSend: return TextField(config.qvSendOptions);
      case kQvReceive: return TextField(config.qvReceiveOptions);
      default: return &config.internalQuickVan;
    }
  };
  const auto shownInstead = [&](int row) -> std::optional<std::string> {
    const bool internal = config.internalQuickVan != 0;
    // The row opens the list of the five commands; its value names that list.
    if (row == kExternal) return Sjis("別メニュー");
    if (row == kQuickVan) return Sjis(internal ? kInternalQuickVan : kExternalQuickVan);
    if ((row == kQvSend || row == kQvReceive) && internal) return Sjis("必要有りません");
    return std::nullopt;
  };
  const auto enabled = [&](int row) {
    return (row != kQvSend && row != kQvReceive) || config.internalQuickVan == 0;
  };
  const auto action = [&](int row) {
    return row == kExternal ? EditExternalTools(machine, config) : ChooseQuickVan(machine, config);
  };
  RunSettingTable(machine, kLayout, kRows,
                  {.field = field, .shownInstead = shownInstead, .enabled = enabled, .action = action});
  DrawFrame(machine.screen, 1, 9, 9, 33, kEraseColour);
}

}  // namespace rumo
