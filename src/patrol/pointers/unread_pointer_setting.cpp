// The counts live only while the screen is open; the run cannot be stopped
// inside a service (each level starts afresh), only between services.
#include "patrol/pointers/unread_pointer_setting.h"

#include <array>
#include <string>

#include "config/apt_record.h"
#include "dialogue/host_wait.h"
#include "patrol/pointers/pointer_setting_visit.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/line_edit.h"
#include "widgets/menu_loop.h"
#include "widgets/message_box.h"
#include "widgets/saved_screen_guard.h"
#include "widgets/setting_field.h"

namespace rumo {
namespace {

constexpr int kRowsX = 18;
constexpr int kFirstRow = 3;
constexpr int kBarWidth = 15;
constexpr int kCountWidth = 5;
// Index of the run line and, at the same time, the number of count rows: DrawRows loops below it
// and the menu has one row more. A further count row needs this raised together with the labels
// and CountOfRow.
constexpr int kRunRow = 3;
constexpr int kEditX = 17;
constexpr int kEditY = 8;
constexpr int kEditWidth = 7;

struct ScreenTexts {
  std::array<std::string, 3> help = {Sjis("各サービスの未読ポインタを設定します"),
                                     Sjis("実行中は停止出来ません、入力する数値"), Sjis("は未読の数です")};
  std::array<std::string, 3> labels = {Sjis("フォーラム:"), Sjis("電子会議室:"), Sjis("ＯＬＴ広場:")};
  std::string run = Sjis("未読設定実行");
};

const ScreenTexts& Texts() {
  static const ScreenTexts texts;
  return texts;
}

// Returns a reference, so the same lookup serves drawing and storing. Every row other than 0 and 1
// falls to the olt count, so the run row must be caught before calling this.
std::uint16_t& CountOfRow(PointerCounts& counts, int row) {
  switch (row) {
    case 0: return counts.forum;
    case 1: return counts.conference;
    default: return counts.olt;
  }
}

void DrawRows(Screen& screen, PointerCounts& counts) {
  for (int row = 0; row < kRunRow; ++row) {
    std::string text = Texts().labels[static_cast<std::size_t>(row)];
    text += RightAlign(CountOfRow(counts, row), kCountWidth).View();
    WriteText(screen, kRowsX, kFirstRow + row, text, kWhite);
  }
  WriteText(screen, kRowsX, kFirstRow + kRunRow, Texts().run, kWhite);
}

}  // namespace

// The range check makes the narrowing cast lossless: "65535" passes, "65536" gives none, and "0"
// is a valid count.
std::optional<std::uint16_t> PointerCountOf(std::string_view text) {
  const std::optional<std::uint32_t> n = DecimalInRange(text, 0, 0xFFFF);
  if (!n) return std::nullopt;
  return static_cast<std::uint16_t>(*n);
}

std::optional<PointerCounts> AskPointerCounts(Machine& machine) {
  Screen& screen = machine.screen;
  const SavedScreenGuard saved(screen);
  DrawFrame(screen, 17, 2, 5, 17, kFrameColour);
  DrawFrame(screen, 36, 2, 4, 37, kFrameColour);
  for (std::size_t i = 0; i < Texts().help.size(); ++i) {
    WriteText(screen, 37, kFirstRow + static_cast<int>(i), Texts().help[i], kWhite);
  }
  PointerCounts counts;
  // The counts are captured by reference, so a redraw shows what choose has just stored.
  const auto draw = [&](const PagedCursor&) { DrawRows(screen, counts); };
  const auto choose = [&](const PagedCursor& cursor) {
    // Must come before the edit: CountOfRow would take the run row for the olt count.
    if (cursor.row == kRunRow) return MenuAnswer::kClose;
    const String255 text = LineEdit(machine, kEditX, kEditY, kEditWidth, "20");
    // Text that is no valid count leaves the row's former value standing.
    if (const std::optional<std::uint16_t> n = PointerCountOf(text.View()))
      CountOfRow(counts, cursor.row) = *n;
    WriteText(screen, kEditX, kEditY, std::string(kEditWidth + 1, ' '), kWhite);
    return MenuAnswer::kStay;
  };
  PagedCursor cursor;
  if (!MenuLoop(machine, {.x = kRowsX, .y = kFirstRow, .barWidth = kBarWidth, .rows = kRunRow + 1}, cursor,
                {.draw = draw, .choose = choose}))
    return std::nullopt;
  return counts;
}

// Walks the steps in rising order and searches the slots for each one. Steps start at 1, so a slot
// with position 0 is never visited.
void SetPointersOfPattern(Program& program, const AptRecord& pattern, const PointerCounts& counts) {
  static const std::string stopped = Sjis(" 未読設定を中断しました ");
  static const std::string ended = Sjis(" 未読設定が終了しました ");
  CurrentService current;
  const int last = LastStep(pattern);
  for (int step = 1; step <= last; ++step) {
    for (int slot = kFirstServiceSlot; slot <= kPatternSlots; ++slot) {
      // Slots count from 1, the array from 0.
      if (pattern.position[static_cast<std::size_t>(slot - 1)] != step) continue;
      program.machine.console.Put(kBel);
      // Record numbers start at 0 with the first service slot: slot 4 is record 0, slot 100 record
      // 96.
      PointerSettingVisit(program, current, slot - kFirstServiceSlot, counts);
      // If two slots share a position, only the lower one is visited; a step that no slot holds
      // passes without a visit.
      break;
    }
    if (gAbortRequested) {
      // The stop is taken down here, so it does not outlast the run it ended.
      ClearStop(program);
      MessageBox(program.machine, stopped, kRed);
      return;
    }
  }
  MessageBox(program.machine, ended, kRed);
}

void UnreadPointerSetting(Program& program, const AptRecord& pattern) {
  const std::optional<PointerCounts> counts = AskPointerCounts(program.machine);
  if (counts) SetPointersOfPattern(program, pattern, *counts);
}

}  // namespace rumo
