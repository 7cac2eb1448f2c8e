// The modem screen as a table of rows; the outside line, the speed and the
// local mode are the rows with an editor of their own.
#include "settings/modem_settings.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_record.h"
#include "platform/line/line.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/machine_type.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "settings/slot_table.h"
#include "widgets/choose_row.h"
#include "widgets/line_edit.h"
#include "widgets/setting_table.h"

namespace rumo {
namespace {

// Edits one modem slot at a time in a table whose slot number m is shared between this screen and
// RunSlotTable. The callbacks look m up on each call, so they follow the slot as it is stepped.
// Name, initial command and line type use the table's own editors, while the outside line, speed
// and signal rows go through action to an Edit function. Values land in the ConfigRecord, and the
// speed and signal rows also set the machine's line at once.
enum ModemRow { kName, kInit, kLineType, kOutsideLine, kSpeed, kLocal };

constexpr std::array<std::string_view, 2> kLineTypes = {"パルス", "トーン"};
constexpr std::array<ChoiceItem, 2> kLineTypeChoices = {{{"トーン", 1}, {"パルス", 0}}};
// outsideLine stores the index into this table: 0 is no prefix, 1 to 4 a fixed one, and 5 the
// user's own text.
constexpr std::array<std::string_view, 6> kOutsideLines = {"しない", "0W,", "0,", "#W,", "#,", "ﾕｰｻﾞｰ "};
// The index of the last entry of kOutsideLines; an entry put in before it must move this number as
// well.
constexpr int kUserPrefix = 5;
// speedIndex stores the index into this table, so 4 stands for 2400 and 8 for 38400. Records
// already saved hold these indexes, so the order must stay.
constexpr std::array<int, 9> kBitsPerSecond = {150, 300, 600, 1200, 2400, 4800, 9600, 19200, 38400};
constexpr int kFirstOffered = 4;  // the speed choices stand for indexes 4..8
// Whether the slot's CS and CD signals are used, or ignored (local mode).
constexpr std::array<std::string_view, 2> kSignalUses = {"使う", "無視 (ﾛｰｶﾙ)"};

// The editors open below the frame, whose last row is 17.
constexpr std::array<SettingRow, 6> kRows = {{
    {.label = "モデム名   :", .editX = 1, .editY = 18, .editWidth = 26},
    {.label = "初期化ｺﾏﾝﾄﾞ:", .editX = 1, .editY = 18, .editWidth = 78},
    {.label = "回線種類   :",
     .editor = RowEditor::kChoice,
     .editX = 2,
     .editY = 19,
     .shown = kLineTypes,
     .choices = kLineTypeChoices},
    {.label = "内線発信   :", .editor = RowEditor::kAction, .shown = kOutsideLines},
    {.label = "端末速度   :", .editor = RowEditor::kAction},
    {.label = "CS/CD 信号 :", .editor = RowEditor::kAction},
}};

bool EditOutsideLine(Machine& machine, ConfigRecord& config, int m) {
  std::vector<std::string> labels;
  labels.reserve(kOutsideLines.size());
  for (std::string_view label : kOutsideLines) labels.push_back(Sjis(label));
  const auto slot = static_cast<std::size_t>(m);
  const int chosen = ChooseRow(machine, 37, 16, labels, config.outsideLine[slot]);
  // A negative answer is no choice; the record stays as it was, and false tells the table so.
  if (chosen < 0) return false;
  if (chosen == kUserPrefix) {
    // The text is asked for only when the user's own prefix is chosen; choosing another entry
    // leaves the old text in the slot for later.
    TextField(config.outsideLineText[slot])
        .Assign(BoxedLineEdit(machine, 10, 18, 24, config.outsideLineText[slot].View()).View());
  }
  config.outsideLine[slot] = static_cast<std::uint8_t>(chosen);
  return true;
}

std::vector<std::string> SpeedChoices(const Machine& machine) {
  // The machine type changes only the labels of the two highest speeds; the rows still stand for
  // indexes 7 and 8.
  const bool type5 = ClockType(machine.settings) == 5;
  return {Sjis("　２４００"), Sjis("　４８００"), Sjis("　９６００"),
          Sjis(type5 ? "１９２００" : "２０８００"), Sjis(type5 ? "３８４００" : "４１６００")};
}

bool EditSpeed(Machine& machine, ConfigRecord& config, int m) {
  const auto slot = static_cast<std::size_t>(m);
  // The list starts at kFirstOffered, so index 6 (9600) marks row 2, and choosing row 3 stores
  // index 7.
  const int chosen =
      ChooseRow(machine, 2, 19, SpeedChoices(machine), config.speedIndex[slot] - kFirstOffered);
  if (chosen < 0) return false;
  config.speedIndex[slot] = static_cast<std::uint8_t>(chosen + kFirstOffered);
  // The new index must be stored first, because the line is set from the record. The signal mode
  // follows from the same slot, so that line and slot agree in both.
  SetBaudRate(machine.line, machine.settings, config.speedIndex[slot]);
  machine.line.slotLocal = LocalLine(config, slot);
  return true;
}

// As the speed, the choice switches the line at once.
bool EditLocalLine(Machine& machine, ConfigRecord& config, int m) {
  const auto slot = static_cast<std::size_t>(m);
  const std::vector<std::string> labels = {Sjis(kSignalUses[0]), Sjis(kSignalUses[1])};
  // localLines is one field for the whole set of slots, so a slot's flag is read and set through
  // LocalLine and SetLocalLine and not directly.
  const int chosen = ChooseRow(machine, 2, 19, labels, LocalLine(config, slot) ? 1 : 0);
  if (chosen < 0) return false;
  SetLocalLine(config, slot, chosen == 1);
  machine.line.slotLocal = chosen == 1;
  return true;
}

}  // namespace

void ModemSettings(Machine& machine, ConfigRecord& config) {
  // Each run starts at the first slot. RunSlotTable changes m, so the lambdas must capture it by
  // reference; a copy would keep editing slot 0.
  int m = 0;
  const auto slot = [&m] { return static_cast<std::size_t>(m); };
  const auto field = [&](int row) -> SettingField {
    switch (row) {
      case kName: return TextField(config.modemName[slot()]);
      case kInit: return TextField(config.modemInit[slot()]);
      case kLineType: return &config.toneDialing[slot()];
      case kOutsideLine: return &config.outsideLine[slot()];
      // For this row and the speed the field is not what the user sees: shownInstead supplies the
      // text and action the editor.
      case kLocal: return &config.localLines;
      default: return &config.speedIndex[slot()];
    }
  };
  const auto shownInstead = [&](int row) -> std::optional<std::string> {
    // Any value but 0 counts as tone, which keeps the index inside the two labels even when the
    // byte holds more than 1.
    if (row == kLineType) return Sjis(kLineTypes[config.toneDialing[slot()] != 0 ? 1 : 0]);
    if (row == kLocal) return Sjis(kSignalUses[LocalLine(config, slot()) ? 1 : 0]);
    if (row != kSpeed) return std::nullopt;
    const std::uint8_t index = config.speedIndex[slot()];
    // An index past the table gives an empty text and no read beyond its end; index 6 gives "9600
    // bps ".
    return index < kBitsPerSecond.size() ? std::to_string(kBitsPerSecond[index]) + " bps " : "";
  };
  const auto action = [&](int row) {
    switch (row) {
      case kOutsideLine: return EditOutsideLine(machine, config, m);
      case kLocal: return EditLocalLine(machine, config, m);
      default: return EditSpeed(machine, config, m);
    }
  };
  RunSlotTable(machine, kRows, "モデム [", m,
               {.field = field, .shownInstead = shownInstead, .action = action});
}

}  // namespace rumo
