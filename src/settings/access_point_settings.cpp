// The access point list and its field table; the user and modem slots are
// chosen from the names of the ConfigRecord's slots, and the fee cap and the
// resume calls are kept in RUMO.HOX.
#include "settings/access_point_settings.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "config/config_state.h"
#include "config/host_extras.h"
#include "config/record_file.h"
#include "config/unused_entry.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/choose_row.h"
#include "widgets/menu_loop.h"
#include "widgets/menu_text.h"
#include "widgets/message_box.h"
#include "widgets/setting_table.h"

namespace rumo {
namespace {

// Lets the user pick an access point from a list, then edit or delete it. AccessPointSettings
// reloads the records from disk and runs the list; Return leads to EditHost, D to DeleteHost. Both
// change the entry in the shared ConfigState directly and write it back at once, so there is no
// separate save step. An entry's index in the list is also its record number in the host file and
// its place among the extra settings, and the three must stay in step.
enum HostRow { kName, kUser, kModem, kPhone, kRedialCount, kRedialInterval, kFee, kFeeCap, kResumeCalls };

// The editor opens on the frame's bottom row.
constexpr int kEditY = 19;

// An entry's position is the row number that the lambdas of EditHost receive, so the order here
// must match HostRow.
constexpr std::array<SettingRow, 9> kRows = {{
    {.label = "ＡＰ名    :", .editX = 24, .editY = kEditY, .editWidth = 22},
    {.label = "使用 ID   :", .editor = RowEditor::kAction},
    {.label = "使用モデム:", .editor = RowEditor::kAction},
    {.label = "Tel       :", .editX = 24, .editY = kEditY, .editWidth = 22},
    {.label = "ﾘﾀﾞｲﾔﾙ回数:", .editor = RowEditor::kNumber, .editX = 24, .editY = kEditY, .editWidth = 22},
    {.label = "ﾘﾀﾞｲﾔﾙ間隔:", .editor = RowEditor::kNumber, .editX = 24, .editY = kEditY, .editWidth = 22},
    {.label = " 3分電話代:", .editor = RowEditor::kNumber, .editX = 24, .editY = kEditY, .editWidth = 22},
    {.label = "料金上限  :",
     .editor = RowEditor::kNumber,
     .editX = 24,
     .editY = kEditY,
     .editWidth = 22,
     .help = "巡回の電話代の上限 (円)、0 で上限なし"},
    {.label = "再接続回数:",
     .editor = RowEditor::kNumber,
     .editX = 24,
     .editY = kEditY,
     .editWidth = 22,
     .help = "回線が切れた巡回を呼び直して続ける回数、0 で続けない",
     .max = 9},
}};

constexpr SettingLayout kLayout{.x = 25, .y = 10, .barWidth = 31, .valueWidth = 20};
constexpr int kListTop = 10;

// A slot number from the file may lie outside the five slots.
template <std::size_t N>
std::string SlotText(const std::array<ShortString<N>, kSlots>& names, std::uint8_t slot) {
  return slot < kSlots ? names[slot].Str() : std::string();
}

// The slot chooser is left only with Return: an access point always names
// a slot.
std::uint8_t ChooseSlot(Machine& machine, int x, std::string_view prefix, std::span<const std::string> names,
                        std::uint8_t current) {
  std::vector<std::string> rows;
  for (std::size_t n = 0; n < names.size(); ++n) {
    // Slots are shown from 1 but stored from 0: the row "1]" stands for slot 0.
    rows.push_back(Sjis(prefix) + std::to_string(n + 1) + "]:" + names[n]);
  }
  int chosen = -1;
  while (chosen < 0) chosen = ChooseRow(machine, x, 15, rows, current);
  return static_cast<std::uint8_t>(chosen);
}

// Copies the slot names into strings, the form ChooseSlot takes.
template <std::size_t N>
std::vector<std::string> Names(const std::array<ShortString<N>, kSlots>& names) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const auto& name : names) out.push_back(name.Str());
  return out;
}

// Edits one access point through a table of rows. The lambdas tell the table which value a row
// edits, what it shows, what its action does and where a change is saved.
void EditHost(Machine& machine, ConfigState& state, std::size_t index) {
  Screen& screen = machine.screen;
  // References, not copies: an edit is in the shared state as soon as it is made, and changed only
  // has to write it out.
  HostRecord& host = state.hosts[index];
  HostExtraRecord& extra = state.hostExtras[index];
  const ConfigRecord& config = state.config;
  ShowHelpLine(screen, "");
  DrawFrame(screen, 24, 9, 10, 32, kFrameColour);
  const auto field = [&](int row) -> SettingField {
    switch (row) {
      case kName: return TextField(host.apName);
      case kPhone: return TextField(host.phone);
      case kRedialCount: return &host.redialCount;
      case kRedialInterval: return &host.redialInterval;
      case kFee: return &host.feePer3Min;
      case kFeeCap: return &extra.feeCap;
      case kResumeCalls: return &extra.resumeCalls;
      case kUser: return &host.userSlot;
      default: return &host.modemSlot;
    }
  };
  const auto shownInstead = [&](int row) -> std::optional<std::string> {
    // The user and modem rows show the slot's name in place of its bare number.
    if (row == kUser) return SlotText(config.userId, host.userSlot);
    if (row == kModem) return SlotText(config.modemName, host.modemSlot);
    return std::nullopt;
  };
  const auto action = [&](int row) {
    if (row == kUser) {
      // The vector from Names is a temporary that lives until ChooseSlot returns, so the span over
      // it stays valid during the choice.
      host.userSlot = ChooseSlot(machine, 42, "ID[", Names(config.userId), host.userSlot);
    } else {
      // Only the user and modem rows are marked kAction, so any other row reaching this point is
      // the modem's.
      host.modemSlot = ChooseSlot(machine, 42, "モデム[", Names(config.modemName), host.modemSlot);
    }
    return true;
  };
  const auto changed = [&](int row) {
    if (row == kFeeCap || row == kResumeCalls) {
      // These two values are not part of the HostRecord, so writing the host record would not save
      // them.
      WriteHostExtras(state);
    } else {
      WriteRecordAt(state.files.hos, index, host);
    }
  };
  const auto placeholder = [](int row) -> std::string_view {
    return row == kName ? std::string_view(UnusedEntryName()) : std::string_view();
  };
  RunSettingTable(machine, kLayout, kRows,
                  {.field = field,
                   .shownInstead = shownInstead,
                   .action = action,
                   .changed = changed,
                   .placeholder = placeholder});
  // The same rectangle as the frame drawn above; the two must change together.
  DrawFrame(screen, 24, 9, 10, 32, kEraseColour);
}

// The empty access point; its call counter survives. Its extra settings go
// too (RUMO.HOX is written only when it held some).
void DeleteHost(ConfigState& state, std::size_t index) {
  HostRecord& host = state.hosts[index];
  // Taken before the record is overwritten with the defaults, then put back.
  const std::uint32_t calls = host.callCount;
  host = DefaultHostRecord();
  host.callCount = calls;
  WriteRecordAt(state.files.hos, index, host);
  HostExtraRecord& extra = state.hostExtras[index];
  // Comparing the serialized forms tells whether anything differs from the defaults as it would be
  // stored.
  if (Serialize(extra) != Serialize(HostExtraRecord{})) {
    extra = HostExtraRecord{};
    WriteHostExtras(state);
  }
}

}  // namespace

// Returns false when either file cannot be opened, before the state is changed or anything is
// drawn; otherwise true once the list is left.
bool AccessPointSettings(Machine& machine, ConfigState& state) {
  std::optional<RecordFile> hos = RecordFile::Open(state.files.hos, RecordFile::Access::kRead);
  std::optional<RecordFile> cfg = RecordFile::Open(state.files.cfg, RecordFile::Access::kRead);
  if (!hos || !cfg) return false;
  // The configuration is read again too, because the slot names shown and offered in EditHost come
  // from it.
  state.config = cfg->ReadRecord<ConfigRecord>(0);
  for (std::size_t i = 0; i < state.hosts.size(); ++i) state.hosts[i] = hos->ReadRecord<HostRecord>(i);
  // Both files are closed before the menu runs, so neither is still held open here when an edit or
  // deletion writes to disk.
  cfg->Close();
  hos->Close();
  LoadHostExtras(state);

  // Converted to Shift-JIS once and kept for later calls.
  static const std::string help = Sjis(kSelectHelp);
  static const std::string askDelete = Sjis(" 削除しますか？([Yes]/No) ");
  Screen& screen = machine.screen;
  DrawFrame(screen, 1, 9, 11, 21, kFrameColour);
  const auto draw = [&](const PagedCursor&) {
    ShowHelpLine(screen, help);
    for (std::size_t i = 0; i < state.hosts.size(); ++i) {
      // Padding to 20 wipes the rest of a longer name after an edit or a deletion.
      WriteText(screen, 2, kListTop + static_cast<int>(i), PadRight(state.hosts[i].apName.View(), 20).View(),
                kWhite);
    }
  };
  const auto choose = [&](const PagedCursor& cursor) {
    // The cursor's row is used directly as the record index, so the list must show the hosts
    // unsorted and without gaps.
    EditHost(machine, state, static_cast<std::size_t>(cursor.row));
    return MenuAnswer::kStay;
  };
  const auto otherKey = [&](Key key, const PagedCursor& cursor) {
    // The question appears only after D or d; without a yes the entry stays as it is.
    if ((key.byte == 'D' || key.byte == 'd') && AskYesNo(machine, askDelete))
      DeleteHost(state, static_cast<std::size_t>(cursor.row));
  };
  PagedCursor cursor;
  MenuLoop(machine, {.x = 2, .y = kListTop, .barWidth = 19, .rows = kAccessPoints, .markChoice = true},
           cursor, {.draw = draw, .choose = choose, .otherKey = otherKey});
  ShowHelpLine(screen, "");
  // Erases the same area that the list's frame took up.
  DrawFrame(screen, 1, 9, 11, 21, kEraseColour);
  return true;
}

}  // namespace rumo
