// The edit box as a two-row settings table, each row a chooser.
#include "settings/reading_settings_box.h"

#include <array>

#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "settings/interval_label.h"
#include "widgets/setting_table.h"

namespace rumo {
namespace {

// Offers an interval and an action in a small framed table and copies each choice straight into
// the cells it was given. The table works on a local pair of values, and the changed callback
// carries a row's new value over to the cells.
constexpr std::array<ChoiceItem, 7> kIntervalChoices = {{{kIntervalLabels[0], 0},
                                                         {kIntervalLabels[1], 1},
                                                         {kIntervalLabels[2], 2},
                                                         {kIntervalLabels[3], 3},
                                                         {kIntervalLabels[4], 4},
                                                         {kIntervalLabels[5], 5},
                                                         {kIntervalLabels[6], 6}}};
constexpr std::array<ChoiceItem, 2> kActionChoices = {{{kActionLabels[0], 0}, {kActionLabels[1], 1}}};

// The order is tied to the values array below: row 0 is the interval, row 1 the action.
constexpr std::array<SettingRow, 2> kRows = {{
    {.label = "読み取り間隔:",
     .editor = RowEditor::kChoice,
     .editX = 53,
     .editY = 15,
     .shown = kIntervalLabels,
     .choices = kIntervalChoices},
    {.label = "読み取り動作:",
     .editor = RowEditor::kChoice,
     .editX = 53,
     .editY = 18,
     .shown = kActionLabels,
     .choices = kActionChoices},
}};

constexpr SettingLayout kLayout{.x = 25, .y = 18, .barWidth = 24, .valueWidth = 12};

}  // namespace

void EditReadingSettings(Machine& machine, std::span<const ReadingCell> cells, bool actionOffered) {
  // Must come before the first cell is read for the starting values.
  if (cells.empty()) return;
  std::array<std::uint8_t, 2> values = {*cells[0].interval, *cells[0].action};
  const auto field = [&](int row) -> SettingField { return &values[static_cast<std::size_t>(row)]; };
  const auto enabled = [&](int row) { return row == 0 || actionOffered; };
  const auto changed = [&](int row) {
    // Just the changed row is copied: with intervals 1 and 3, choosing 2 sets both to 2, while
    // actions that differ between the cells stay different.
    for (const ReadingCell& cell : cells)
      *(row == 0 ? cell.interval : cell.action) = values[row == 0 ? 0 : 1];
  };
  DrawFrame(machine.screen, 24, 17, 3, 26, kFrameColour);
  RunSettingTable(machine, kLayout, kRows, {.field = field, .enabled = enabled, .changed = changed});
  DrawFrame(machine.screen, 24, 17, 3, 26, kEraseColour);
}

}  // namespace rumo
