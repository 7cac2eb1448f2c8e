// The log rows as a table; the global log's rows open only while the
// recording above them allows one.
#include "settings/log_settings.h"

#include <array>
#include <string>

#include "config/config_record.h"
#include "dialogue/call_logs.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/file_tests.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/setting_table.h"

namespace rumo {
namespace {

// Runs the table of log options: how service logs are split, whether a global log is kept and
// under what name, and the TELFEE footer. RunSettingTable does the drawing and editing and asks
// back through four callbacks, which name the field of a row, replace its shown value, close it,
// or check typed text. The rows depend on each other through the ConfigRecord: the recording mode
// opens the global log row, and that row's value opens the name row. A typed name passes through
// UsableLogPattern before it is stored.
enum LogRow { kSig, kGlobal, kGlobalName, kTelfee };

constexpr std::array<std::string_view, 5> kSigShown = {"分割記録(個別)", "分割記録(同一)", "並行記録(個別)",
                                                       "並行記録(同一)", "記録しない    "};
// The number beside each text is the value stored, and the same number indexes kSigShown, so both
// tables must keep the same meaning for each code.
constexpr std::array<ChoiceItem, 5> kSigChoices = {{{"分割記録(個別ﾃﾞｨﾚｸﾄﾘ)", 0},
                                                    {"分割記録(同一   〃  )", 1},
                                                    {"平行記録(個別   〃  )", 2},
                                                    {"平行記録(同一   〃  )", 3},
                                                    {"記録しない", 4}}};
constexpr std::array<std::string_view, 2> kGlobalShown = {"記録しない", "記録する  "};
// Recording is offered first although its code is 1; the code comes from the item and not from its
// place, so the order here may differ from kGlobalShown.
constexpr std::array<ChoiceItem, 2> kGlobalChoices = {
    {{"グローバル記録する   ", 1}, {"グローバル記録しない ", 0}}};
constexpr std::array<std::string_view, 2> kTelfeeShown = {"速度を付加しない", "速度を付加する"};
constexpr std::array<ChoiceItem, 2> kTelfeeChoices = {
    {{"通信速度を付加する   ", 1}, {"通信速度を付加しない ", 0}}};

constexpr std::array<SettingRow, 4> kRows = {{
    {.label = "ＳＩＧ記録方式:",
     .editor = RowEditor::kChoice,
     .editX = 2,
     .editY = 16,
     .shown = kSigShown,
     .choices = kSigChoices},
    {.label = "グローバル記録:",
     .editor = RowEditor::kChoice,
     .editX = 2,
     .editY = 16,
     .shown = kGlobalShown,
     .choices = kGlobalChoices,
     .flag = true},
    {.label = "グローバル名  :",
     .editX = 1,
     .editY = 14,
     .editWidth = 78,
     .help = " $M アクセス時の月  $D アクセス時の日  $H アクセス時の時間 が設定可能",
     .maxBytes = 50},  // upper-cased by UsableLogPattern
    {.label = "TELFEE フッタ :",
     .editor = RowEditor::kChoice,
     .editX = 2,
     .editY = 16,
     .shown = kTelfeeShown,
     .choices = kTelfeeChoices,
     .flag = true},
}};

constexpr SettingLayout kLayout{.x = 2, .y = 10, .barWidth = 31, .valueWidth = 17};

}  // namespace

std::optional<std::string> UsableLogPattern(std::string_view typed, std::string_view logDir) {
  const GlobalLogSplit split = SplitGlobalLogName(typed, logDir);
  // Refused before any file is tried, since a folder alone gives no file to make.
  if (split.name.empty()) return std::nullopt;
  const std::string name = UpperCase(split.name).Str();
  // The test uses the upper-cased name, the spelling that is stored; on case-sensitive paths the
  // typed spelling would be another file.
  if (!FileUsable(split.dir + name)) return std::nullopt;
  // The folder is taken from the typed text and not from split.dir, which may be logDir:
  // "/log/g$m.txt" has 12 bytes, its name 7, so the first 5 stay and "/log/G$M.TXT" results. A
  // bare "g$m.txt" is stored as "G$M.TXT" and goes on following logDir.
  return std::string(typed.substr(0, typed.size() - split.name.size())) + name;
}

void LogSettings(Machine& machine, ConfigRecord& config) {
  DrawFrame(machine.screen, 1, 9, 5, 33, kFrameColour);
  const auto field = [&](int row) -> SettingField {
    switch (row) {
      case kSig: return &config.sigRecording;
      case kGlobal: return &config.globalRecording;
      case kGlobalName: return TextField(config.globalLogName);
      default: return &config.telfeeSpeed;
    }
  };
  const auto shownInstead = [&](int row) -> std::optional<std::string> {
    // Only the display is replaced; the stored name stays and shows again once global recording is
    // turned on.
    if (row == kGlobalName && config.globalRecording == 0) return Sjis("設定不可");
    return std::nullopt;
  };
  // Global recording goes with the split modes alone.
  const auto enabled = [&](int row) {
    // Codes 0 and 1 are the split modes; the parallel modes 2 and 3 and no recording, 4, close the
    // row.
    if (row == kGlobal) return config.sigRecording <= 1;
    if (row == kGlobalName) return config.globalRecording != 0;
    return true;
  };
  const auto acceptText = [&](int, std::string_view typed) {
    return UsableLogPattern(typed, config.logDir.View());
  };
  RunSettingTable(
      machine, kLayout, kRows,
      {.field = field, .shownInstead = shownInstead, .enabled = enabled, .acceptText = acceptText});
  DrawFrame(machine.screen, 1, 9, 5, 33, kEraseColour);
}

}  // namespace rumo
