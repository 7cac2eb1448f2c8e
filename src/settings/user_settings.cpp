// The user screen as a table of two rows: the ID, edited in capitals, and
// the password, whose row never shows what is stored: "***********", or
// "未設定" when none is. Each password box has its label above it.
#include "settings/user_settings.h"

#include <array>
#include <string>

#include "config/config_record.h"
#include "line/password_scramble.h"
#include "platform/machine/key_wait.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "settings/slot_table.h"
#include "widgets/line_edit.h"
#include "widgets/setting_table.h"

namespace rumo {
namespace {

enum UserRow { kId, kPassword };

constexpr std::array<SettingRow, 2> kRows = {{
    {.label = "ID         :", .editX = 1, .editY = 14, .editWidth = 33, .upperCase = true},
    {.label = "PASSWORD   :", .editor = RowEditor::kAction},
}};

constexpr int kLabelRow = 18;
constexpr int kErrorRow = 17;

struct PasswordTexts {
  std::string current = Sjis("現在設定されている PassWord を入力してください");
  std::string wrong = Sjis("    Password が違います、変更は出来ません     ");
  std::string fresh = Sjis("     新しい Password を入力してください       ");
  std::string again = Sjis("   確認のため、もう一度入力してください       ");
  std::string differ = Sjis("   Password が一致しません、変更は出来ません  ");
  std::string none = Sjis("未設定");
};

const PasswordTexts& Texts() {
  static const PasswordTexts texts;
  return texts;
}

// Typed blind under its label; nothing when the typing was left with ESC.
std::optional<std::string> TypeSecret(Machine& machine, const std::string& label, int colour) {
  WriteText(machine.screen, 2, kLabelRow, label, colour);
  const LineEditResult typed = SecretLineEdit(machine, 2, 15, 30);
  if (typed.escaped) return std::nullopt;
  return typed.text.Str();
}

// The refusal in red over the labels, until a key.
void Refuse(Machine& machine, const std::string& why) {
  WriteText(machine.screen, 2, kErrorRow, why, kRed);
  (void)ReadKey(machine);
}

// The stored password must be typed first; it is compared as stored, so
// only its first characters count.
bool ConfirmStored(Machine& machine, const ShortString<30>& stored, const ScrambleKey& key) {
  const std::optional<std::string> typed = TypeSecret(machine, Texts().current, kWhite);
  if (!typed) return false;
  if (typed->substr(0, kMaxPasswordLength) == UnscramblePassword(key, stored).Str()) return true;
  Refuse(machine, Texts().wrong);
  return false;
}

// A new password, typed twice so that a slip (or the ID typed in the wrong
// box) is not stored; nothing after ESC or two that differ.
std::optional<std::string> TypeNewTwice(Machine& machine) {
  std::optional<std::string> first = TypeSecret(machine, Texts().fresh, kRed);
  if (!first) return std::nullopt;
  const std::optional<std::string> second = TypeSecret(machine, Texts().again, kRed);
  if (!second) return std::nullopt;
  if (*first == *second) return first;
  Refuse(machine, Texts().differ);
  return std::nullopt;
}

bool EditPassword(Machine& machine, ShortString<30>& stored, const ScrambleKey& key) {
  Screen& screen = machine.screen;
  DrawFrame(screen, 1, 14, 2, 33, kFrameColour);
  DrawFrame(screen, 1, 17, 2, 48, kFrameColour);
  std::optional<std::string> typed;
  if (stored.Empty() || ConfirmStored(machine, stored, key)) typed = TypeNewTwice(machine);
  if (typed) stored = ScramblePassword(key, *typed);
  DrawFrame(screen, 1, 17, 2, 48, kEraseColour);
  DrawFrame(screen, 1, 14, 2, 33, kEraseColour);
  return typed.has_value();
}

}  // namespace

void UserSettings(Machine& machine, ConfigRecord& config, const ScrambleKey& key) {
  int u = 0;
  const auto slot = [&u] { return static_cast<std::size_t>(u); };
  const auto field = [&](int row) -> SettingField {
    return row == kId ? TextField(config.userId[slot()]) : TextField(config.password[slot()]);
  };
  // The row tells whether a password is stored, never what it is.
  const auto shownInstead = [&](int row) -> std::optional<std::string> {
    if (row != kPassword) return std::nullopt;
    return config.password[slot()].Empty() ? Texts().none : std::string("***********");
  };
  const auto action = [&](int /*row*/) { return EditPassword(machine, config.password[slot()], key); };
  RunSlotTable(machine, kRows, "ユーザー [", u,
               {.field = field, .shownInstead = shownInstead, .action = action});
}

}  // namespace rumo
