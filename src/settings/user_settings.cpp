// The user screen as a table of two rows: the ID, edited in capitals, and
// the password, whose row never shows what is stored.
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

// The new password, or nothing when the typing was left with ESC.
std::optional<std::string> TypeSecret(Machine& machine) {
  const LineEditResult typed = SecretLineEdit(machine, 2, 15, 30);
  if (typed.escaped) return std::nullopt;
  return typed.text.Str();
}

// The stored password must be typed first; it is compared as stored, so
// only its first characters count.
bool ConfirmStored(Machine& machine, const ShortString<30>& stored, const ScrambleKey& key) {
  Screen& screen = machine.screen;
  WriteText(screen, 2, 18, Sjis("現在設定されている PassWord を入力してください"), kWhite);
  const std::optional<std::string> typed = TypeSecret(machine);
  if (!typed) return false;
  const std::string plain = UnscramblePassword(key, stored).Str();
  if (typed->substr(0, kMaxPasswordLength) != plain) {
    WriteText(screen, 2, 17, Sjis("    Password が違います、変更は出来ません     "), kRed);
    (void)ReadKey(machine);
    return false;
  }
  WriteText(screen, 2, 18, Sjis("     新しい Password を入力してください       "), kRed);
  return true;
}

bool EditPassword(Machine& machine, ShortString<30>& stored, const ScrambleKey& key) {
  Screen& screen = machine.screen;
  DrawFrame(screen, 1, 14, 2, 33, kFrameColour);
  bool changed = false;
  if (stored.Empty()) {
    const std::optional<std::string> typed = TypeSecret(machine);
    if (typed) stored = ScramblePassword(key, *typed);
    changed = typed.has_value();
  } else {
    DrawFrame(screen, 1, 17, 2, 48, kFrameColour);
    if (ConfirmStored(machine, stored, key)) {
      const std::optional<std::string> typed = TypeSecret(machine);
      if (typed) stored = ScramblePassword(key, *typed);
      changed = typed.has_value();
    }
    DrawFrame(screen, 1, 17, 2, 48, kEraseColour);
  }
  DrawFrame(screen, 1, 14, 2, 33, kEraseColour);
  return changed;
}

}  // namespace

void UserSettings(Machine& machine, ConfigRecord& config, const ScrambleKey& key) {
  int u = 0;
  const auto slot = [&u] { return static_cast<std::size_t>(u); };
  const auto field = [&](int row) -> SettingField {
    return row == kId ? TextField(config.userId[slot()]) : TextField(config.password[slot()]);
  };
  const auto shownInstead = [](int row) -> std::optional<std::string> {
    if (row == kPassword) return std::string("***********");
    return std::nullopt;
  };
  const auto action = [&](int /*row*/) { return EditPassword(machine, config.password[slot()], key); };
  RunSlotTable(machine, kRows, "ユーザー [", u,
               {.field = field, .shownInstead = shownInstead, .action = action});
}

}  // namespace rumo
