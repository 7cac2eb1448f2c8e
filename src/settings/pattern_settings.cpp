// The pattern list, and the slot pages of the pattern being edited; a
// pattern reaches RUMO.APT whole, on Return or on deletion.
#include "settings/pattern_settings.h"

#include <array>
#include <string>

#include "config/apt_record.h"
#include "config/record_file.h"
#include "config/service_record.h"
#include "config/unused_entry.h"
#include "core/program.h"
#include "platform/machine/keyboard.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "settings/pattern_steps.h"
#include "widgets/char_bounds.h"
#include "widgets/line_edit.h"
#include "widgets/menu_loop.h"
#include "widgets/menu_text.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

// Shows the pattern names as a list and, for the one chosen, pages of slots on which Space gives
// or takes a step. PatternSettings loads the pattern names and the slot names once, and the lists
// are drawn from these arrays. EditPattern asks for a name, reads the record afresh and hands that
// copy to EditSteps; the record is written when that returns true. A row of the pattern list is
// also the record number of its pattern.
constexpr std::uint8_t kStepColour = kGreen;
constexpr int kPageRows = 20;
// The division drops a remainder, so the slots must fill their pages: 100 slots make 5 pages of
// 20.
constexpr int kPages = kPatternSlots / kPageRows;
constexpr int kNamesX = 17;
constexpr int kSlotsX = 40;
constexpr int kTop = 2;
constexpr std::size_t kNameBytes = 20;

using SlotNames = std::array<std::string, kPatternSlots>;
using PatternNames = std::array<std::string, kRunPatterns>;

// Compares just the beginning, so a name that goes on after the unused entry's text counts as
// unused too.
bool IsUnused(std::string_view name) { return StartsWith(name, UnusedEntryName()); }

// What a pattern's name field holds of a name: its first 20 bytes of whole
// characters.
std::string_view NameField(std::string_view name) { return name.substr(0, CharStart(name, kNameBytes)); }

// Padding to the field's width wipes what a longer name left on the row.
void ShowName(Screen& screen, int row, std::string_view name) {
  WriteText(screen, kNamesX, kTop + row, PadRight(NameField(name), kNameBytes).View(), kWhite);
}

SlotNames ReadSlotNames(RecordFile& sev) {
  SlotNames names = {"PAD", "MAIL", "BILL"};
  for (int s = kFirstServiceSlot; s <= kPatternSlots; ++s) {
    const auto n = static_cast<std::size_t>(s - kFirstServiceSlot);
    // s counts from 1 and the records from 0: slot 4, right after the three fixed names, takes
    // record 0 and lands at index 3.
    names[static_cast<std::size_t>(s - 1)] = sev.ReadRecord<ServiceRecord>(n).code.Str();
  }
  return names;
}

void ShowSlots(Screen& screen, const SlotNames& names, const AptRecord& pattern, const PagedCursor& cursor) {
  for (int i = 0; i < kPageRows; ++i) {
    const std::size_t slot = EntryOnPage(cursor, kPageRows, i);
    const std::uint8_t step = pattern.position[slot];
    const std::string shown =
        PadRight(names[slot], 21).Str() + PadRight(step == 0 ? "" : std::to_string(step), 2).Str();
    const int y = kTop + i;
    WriteText(screen, kSlotsX, y, shown, step == 0 ? kWhite : kStepColour);
    // The row may still be underlined from a step just taken away or from the page shown before,
    // so a slot without a step gets a plain bar.
    if (step == 0) {
      PlainBar(screen, kSlotsX, y, 22);
    } else {
      UnderlineBar(screen, kSlotsX, y, 22, kStepColour);
    }
  }
  ShowPageNumber(screen, 61, 22, kFrameColour, static_cast<std::uint8_t>(cursor.page + 1));
}

// The slot pages of one pattern; true when Return asked for it to be kept.
bool EditSteps(Machine& machine, const SlotNames& names, AptRecord& pattern) {
  Screen& screen = machine.screen;
  ShowHelpLine(screen, Sjis("↑↓で選択  ←→でページ切り替え  Space 変更  Return 決定  ESC キャンセル"));
  DrawFrame(screen, 39, 1, 21, 24, kFrameColour);
  // Counted once here; ToggleStep then keeps it up to date through the reference.
  int next = NextStep(pattern);
  const auto draw = [&](const PagedCursor& cursor) { ShowSlots(screen, names, pattern, cursor); };
  const auto otherKey = [&](Key key, const PagedCursor& cursor) {
    const std::size_t slot = EntryAt(cursor, kPageRows);
    // An unused slot names no service to visit, so Space does nothing there.
    if (key.byte == ' ' && !IsUnused(names[slot])) ToggleStep(pattern, slot, next);
  };
  PagedCursor cursor;
  const bool keep =
      MenuLoop(machine, {.x = kSlotsX, .y = kTop, .barWidth = 22, .rows = kPageRows, .pages = kPages}, cursor,
               {.draw = draw, .otherKey = otherKey});
  DrawFrame(screen, 39, 1, 21, 24, kEraseColour);
  ShowHelpLine(screen, "");
  return keep;
}

void EditPattern(Program& program, RecordFile& apt, const SlotNames& slots, PatternNames& names, int row) {
  Machine& machine = program.machine;
  auto& name = names[static_cast<std::size_t>(row)];
  // An unused pattern starts from an empty line, so its placeholder need not be deleted first.
  const String255 typed = BoxedLineEdit(machine, 38, 0, 22, IsUnused(name) ? "" : name);
  if (typed.Empty()) return;
  name = typed.Str();
  ShowName(machine.screen, row, name);
  // Marks the pattern being edited while the cursor is in the slot list.
  ReverseBar(machine.screen, kNamesX, kTop + row, 18, kMarkColour);
  auto pattern = apt.ReadRecord<AptRecord>(static_cast<std::size_t>(row));
  // The steps changed so far live in this local copy and are dropped here.
  if (!EditSteps(machine, slots, pattern)) return;
  pattern.name = NameField(name);
  WriteRecordAt(program.config.files.apt, static_cast<std::size_t>(row), pattern);
}

}  // namespace

void PatternSettings(Program& program) {
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  std::optional<RecordFile> apt = RecordFile::Open(program.config.files.apt, RecordFile::Access::kRead);
  std::optional<RecordFile> sev = RecordFile::Open(program.config.files.sev, RecordFile::Access::kRead);
  // Both files must open before the first frame is drawn, so a failed open leaves the screen as it
  // was.
  if (!apt || !sev) return;
  DrawFrame(screen, 16, 1, 21, 21, kFrameColour);
  PatternNames names;
  for (std::size_t n = 0; n < names.size(); ++n) names[n] = apt->ReadRecord<AptRecord>(n).name.Str();
  const SlotNames slots = ReadSlotNames(*sev);
  const auto draw = [&](const PagedCursor&) {
    for (int i = 0; i < kRunPatterns; ++i) {
      ShowName(screen, i, names[static_cast<std::size_t>(i)]);
    }
  };
  const auto choose = [&](const PagedCursor& cursor) {
    EditPattern(program, *apt, slots, names, cursor.row);
    return MenuAnswer::kStay;
  };
  const auto otherKey = [&](Key key, const PagedCursor& cursor) {
    const auto row = static_cast<std::size_t>(cursor.row);
    if ((key.byte == 'D' || key.byte == 'd') && AskYesNo(machine, Sjis(" 削除しますか？([Yes]/No) "))) {
      // The default record replaces name and steps together and keeps the place, so the other
      // patterns keep their numbers.
      const AptRecord empty = DefaultAptRecord();
      names[row] = empty.name.Str();
      WriteRecordAt(program.config.files.apt, row, empty);
    }
  };
  PagedCursor cursor;
  MenuLoop(machine, {.x = kNamesX, .y = kTop, .barWidth = 18, .rows = kRunPatterns}, cursor,
           {.draw = draw, .choose = choose, .otherKey = otherKey});
  ShowHelpLine(screen, "");
  DrawFrame(screen, 16, 1, 21, 21, kEraseColour);
  apt->Close();
  sev->Close();
}

}  // namespace rumo
