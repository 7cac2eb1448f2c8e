// The settings screens' one editing loop: a table of rows, each a label, the
// record field it shows and the editor Return opens on it, so that a screen
// is a table and not one more copy of the loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/keys/key.h"
#include "platform/utilities/function_ref.h"
#include "widgets/setting_field.h"

namespace rumo {

struct Machine;

enum class RowEditor : std::uint8_t {
  kText,    // the boxed line editor
  kNumber,  // the same, for decimal digits within the row's limits
  kChoice,  // a chooser of labelled values
  kAction,  // the screen's own action for the row
};

// One chooser row: its label (UTF-8) and the value Return stores.
struct ChoiceItem {
  std::string_view label;
  std::uint8_t value = 0;
};

struct SettingRow {
  std::string_view label;  // UTF-8, drawn before the value
  RowEditor editor = RowEditor::kText;
  // Where the editor opens: the boxed editor's frame, or the chooser's first
  // row. width is the boxed editor's frame width.
  int editX = 1;
  int editY = 17;
  int editWidth = 77;
  // A help line (UTF-8) shown while the editor is open.
  std::string_view help = {};
  // Text: at most this many bytes kept after upper-casing (0: the field's
  // capacity); the screen's acceptText has the last word.
  std::size_t maxBytes = 0;
  bool upperCase = false;
  // Number: a value outside min .. max is refused and the old one stays.
  std::uint32_t min = 0;
  std::uint32_t max = 0xFFFF;
  // Choice (and an action that gives them): value v is shown as shown[v]
  // (UTF-8; blank beyond the list). Choice:
  // the chooser offers choices in order, from the first or from the current
  // value.
  std::span<const std::string_view> shown = {};
  std::span<const ChoiceItem> choices = {};
  bool chooserFromFirst = false;
  // A boolean byte: any value but 0 is shown and chosen as 1.
  bool flag = false;
};

// Where the rows stand: labels from column x, the first on row y; the mark
// bar is barWidth cells; values are cut and padded to valueWidth columns.
struct SettingLayout {
  int x = 2;
  int y = 10;
  int barWidth = 31;
  int valueWidth = 19;
};

// What the screen supplies while the loop runs. field is required; the rest
// may stay empty.
struct SettingBinding {
  FunctionRef<SettingField(int row)> field = {};
  // Shift-JIS text shown instead of the value (e.g. "設定不可").
  FunctionRef<std::optional<std::string>(int row)> shownInstead = {};
  // Return does nothing on a row that is not enabled.
  FunctionRef<bool(int row)> enabled = {};
  // A kAction row's editor; true when it changed the record.
  FunctionRef<bool(int row)> action = {};
  // A text row's last word on what was typed (upper-cased and cut as the row
  // says): the text to store, or nothing to keep the field as it was.
  FunctionRef<std::optional<std::string>(int row, std::string_view typed)> acceptText = {};
  // Called after each stored change.
  FunctionRef<void(int row)> changed = {};
  // The Shift-JIS text a text row holds while its entry is unused (the
  // unused entry's name), or empty: the editor opens empty on it, and an
  // empty answer keeps it.
  FunctionRef<std::string_view(int row)> placeholder = {};
  // Drawn before the rows each time (a slot's number); and a key the rows do
  // not use (← and → stepping a slot).
  FunctionRef<void()> header = {};
  FunctionRef<void(Key)> otherKey = {};
};

// The value of a row as shown: cut after whole characters and padded.
[[nodiscard]] std::string ShownValue(const SettingRow& row, const SettingField& field, int width);

// Runs Return's editor on a row; true when the field changed. A text row
// stores what accept gives (when given) for the text typed; a text field
// holding placeholder opens empty.
bool EditSettingRow(Machine& machine, const SettingRow& row, const SettingField& field,
                    FunctionRef<std::optional<std::string>(std::string_view typed)> accept = {},
                    std::string_view placeholder = {});

// The loop: draw the rows, choose one (↑ ↓ wrap), Return marks it in
// reverse yellow and opens its editor, until ESC.
void RunSettingTable(Machine& machine, const SettingLayout& layout, std::span<const SettingRow> rows,
                     const SettingBinding& binding);

}  // namespace rumo
