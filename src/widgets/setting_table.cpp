// The row table's drawing and editors; every stored value stays within its
// field: texts cut after whole characters, numbers refused outside limits.
#include "widgets/setting_table.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/choose_row.h"
#include "widgets/line_edit.h"
#include "widgets/menu_loop.h"
#include "widgets/menu_text.h"

namespace rumo {
namespace {

std::string Cut(std::string_view text, std::size_t bytes) {
  return std::string(text.substr(0, CharStart(text, bytes)));
}

std::uint32_t RawNumber(const SettingField& field) {
  if (const auto* const* byte = std::get_if<std::uint8_t*>(&field)) return **byte;
  if (const auto* const* word = std::get_if<std::uint16_t*>(&field)) return **word;
  return 0;
}

// With flag set a stored 5 counts as 1, so that it finds its label in a list of two; without flag
// it stays 5.
std::uint32_t NumberOf(const SettingRow& row, const SettingField& field) {
  const std::uint32_t value = RawNumber(field);
  return row.flag && value != 0 ? 1 : value;
}

// The cast drops high bits, so the value must already fit the field: EditNumber limits it by
// FieldMax and EditChoice passes a byte. A text field is left as it is.
void StoreNumber(const SettingField& field, std::uint32_t value) {
  if (auto* const* byte = std::get_if<std::uint8_t*>(&field)) **byte = static_cast<std::uint8_t>(value);
  if (auto* const* word = std::get_if<std::uint16_t*>(&field)) **word = static_cast<std::uint16_t>(value);
}

// The most a row's number field holds, whatever its limits say.
std::uint32_t FieldMax(const SettingField& field) {
  return std::holds_alternative<std::uint8_t*>(field) ? 0xFFU : 0xFFFFU;
}

using TextCheck = FunctionRef<std::optional<std::string>(std::string_view typed)>;

// Opens the editor on the old text, upper-cases the answer if the row says so, cuts it, lets
// accept replace or refuse it, then stores it if it differs. True means the field was written.
bool EditText(Machine& machine, const SettingRow& row, const TextField& text, TextCheck accept,
              std::string_view placeholder) {
  const std::size_t keep = row.maxBytes == 0 ? text.Capacity() : std::min(row.maxBytes, text.Capacity());
  const std::string before(text.View());
  // Typing must never append to the placeholder's text.
  const bool unused = !placeholder.empty() && before == placeholder;
  const String255 typed =
      BoxedLineEdit(machine, row.editX, row.editY, row.editWidth, unused ? "" : Cut(before, keep));
  std::string result = Cut(row.upperCase ? UpperCase(typed.View()).View() : typed.View(), keep);
  // In a used entry an empty answer goes on and, unless accept replaces or refuses it, clears the
  // field.
  if (unused && result.empty()) return false;
  if (accept) {
    std::optional<std::string> accepted = accept(result);
    if (!accepted) return false;
    // accept may give back a longer text than it got, so the limit is applied once more.
    result = Cut(*accepted, keep);
  }
  // Compared with the uncut old text: with keep 4 and ABCDEF in the field, the answer ABCD is
  // stored and counts as a change.
  if (result == before) return false;
  text.Assign(result);
  return true;
}

bool EditNumber(Machine& machine, const SettingRow& row, const SettingField& field) {
  const std::uint32_t before = NumberOf(row, field);
  const String255 typed = BoxedLineEdit(machine, row.editX, row.editY, row.editWidth, std::to_string(before));
  // The field's own maximum counts as well: on a byte with the default max of 0xFFFF, 300 is
  // refused here, where StoreNumber's cast would make it 44.
  const auto value = DecimalInRange(typed.View(), row.min, std::min(row.max, FieldMax(field)));
  if (!value || *value == before) return false;
  StoreNumber(field, *value);
  return true;
}

bool EditChoice(Machine& machine, const SettingRow& row, const SettingField& field) {
  std::vector<std::string> labels;
  int first = 0;
  const std::uint32_t current = NumberOf(row, field);
  for (std::size_t i = 0; i < row.choices.size(); ++i) {
    labels.push_back(Sjis(row.choices[i].label));
    // If no choice has the current value, the chooser opens on the first.
    if (!row.chooserFromFirst && row.choices[i].value == current) first = static_cast<int>(i);
  }
  // The labels run parallel to row.choices, so the chosen row indexes both; a negative one means
  // nothing was chosen.
  const int chosen = ChooseRow(machine, row.editX, row.editY, labels, first);
  if (chosen < 0) return false;
  const std::uint8_t value = row.choices[static_cast<std::size_t>(chosen)].value;
  // Picking 1 for a flag stored as 5 counts as no change and leaves the 5.
  if (value == current) return false;
  StoreNumber(field, value);
  return true;
}

}  // namespace

std::optional<std::uint32_t> DecimalInRange(std::string_view text, std::uint32_t min, std::uint32_t max) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number above 4294967295 makes from_chars report an error, so it is refused like one beyond
  // max; leading zeros pass, 007 giving 7.
  if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max)
    return std::nullopt;
  return value;
}

std::string ShownValue(const SettingRow& row, const SettingField& field, int width) {
  const auto bytes = static_cast<std::size_t>(width);
  std::string value;
  if (const auto* text = std::get_if<TextField>(&field)) {
    value = Cut(text->View(), bytes);
  } else if (row.editor == RowEditor::kChoice || !row.shown.empty()) {
    const std::uint32_t v = NumberOf(row, field);
    if (v < row.shown.size()) value = Cut(Sjis(row.shown[v]), bytes);
  } else {
    value = std::to_string(NumberOf(row, field));
  }
  // Padding to the full width wipes out the rest of a longer value drawn before.
  return PadRight(value, width).Str();
}

namespace {

bool EditField(Machine& machine, const SettingRow& row, const SettingField& field, TextCheck accept,
               std::string_view placeholder) {
  switch (row.editor) {
    case RowEditor::kText:
      if (const auto* text = std::get_if<TextField>(&field))
        return EditText(machine, row, *text, accept, placeholder);
      return false;
    case RowEditor::kNumber: return EditNumber(machine, row, field);
    case RowEditor::kChoice: return EditChoice(machine, row, field);
    // RunSettingTable calls the screen's action itself, so a kAction row that gets here changes
    // nothing.
    case RowEditor::kAction: return false;
  }
  return false;
}

}  // namespace

bool EditSettingRow(Machine& machine, const SettingRow& row, const SettingField& field, TextCheck accept,
                    std::string_view placeholder) {
  if (row.help.empty()) return EditField(machine, row, field, accept, placeholder);
  ShowHelpLine(machine.screen, Sjis(row.help));
  const bool changed = EditField(machine, row, field, accept, placeholder);
  // The empty text becomes 40 + 40 blanks, which wipe the whole row.
  ShowHelpLine(machine.screen, "");
  return changed;
}

// Hands three callbacks to MenuLoop, which runs the key loop. choose answers kStay on both its
// paths, so ESC alone ends the table and MenuLoop's result can be ignored.
void RunSettingTable(Machine& machine, const SettingLayout& layout, std::span<const SettingRow> rows,
                     const SettingBinding& binding) {
  Screen& screen = machine.screen;
  const int last = static_cast<int>(rows.size()) - 1;
  // Runs before each key, so what an editor or the changed callback has altered shows without a
  // redraw of its own.
  const auto draw = [&](const PagedCursor&) {
    if (binding.header) binding.header();
    for (int i = 0; i <= last; ++i) {
      const SettingRow& r = rows[static_cast<std::size_t>(i)];
      std::optional<std::string> instead = binding.shownInstead ? binding.shownInstead(i) : std::nullopt;
      const std::string value =
          instead
              ? PadRight(Cut(*instead, static_cast<std::size_t>(layout.valueWidth)), layout.valueWidth).Str()
              : ShownValue(r, binding.field(i), layout.valueWidth);
      WriteText(screen, layout.x, layout.y + i, Sjis(r.label) + value, kWhite);
    }
  };
  const auto choose = [&](const PagedCursor& cursor) {
    const int row = cursor.row;
    if (binding.enabled && !binding.enabled(row)) return MenuAnswer::kStay;
    // Marked here and not through layout.markChoice, because MenuLoop would mark the row before
    // enabled could refuse it.
    ReverseBar(screen, layout.x, layout.y + row, layout.barWidth, kMarkColour);
    const SettingRow& r = rows[static_cast<std::size_t>(row)];
    const auto accept = [&](std::string_view typed) -> std::optional<std::string> {
      return binding.acceptText ? binding.acceptText(row, typed) : std::optional<std::string>(typed);
    };
    const std::string_view placeholder = binding.placeholder ? binding.placeholder(row) : std::string_view();
    // An action row without an action counts as unchanged, and its field is not asked for here.
    const bool changed = r.editor == RowEditor::kAction
                             ? (binding.action && binding.action(row))
                             : EditSettingRow(machine, r, binding.field(row), accept, placeholder);
    if (changed && binding.changed) binding.changed(row);
    return MenuAnswer::kStay;
  };
  const auto otherKey = [&](Key key, const PagedCursor&) {
    if (binding.otherKey) binding.otherKey(key);
  };
  PagedCursor cursor;
  MenuLoop(machine, {.x = layout.x, .y = layout.y, .barWidth = layout.barWidth, .rows = last + 1}, cursor,
           {.draw = draw, .choose = choose, .otherKey = otherKey});
}

}  // namespace rumo
