#include "startup/scroll_back_view.h"

#include "platform/machine/key_wait.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_chars.h"

namespace rumo {
namespace {

constexpr int kUnderlinedRow = kBrowseRows;
// While browsing, live output scrolls from the row below it (1-based, as the
// scroll region is set).
constexpr int kLiveTopWhileBrowsing = kUnderlinedRow + 2;
// Stored lines never go back further than this behind the newest one.
constexpr int kBrowseDepth = 246;
constexpr int kLineStep = 1;
constexpr int kRollStep = 8;
constexpr std::uint8_t kLastBlankedByte = 30;

void RedrawRow(Screen& screen, int row, std::string_view line) {
  line = line.substr(0, kScreenColumns);
  const int first = row * kScreenColumns;
  for (int x = 0; x < kScreenColumns; ++x) {
    std::uint16_t word = 0;
    if (x < static_cast<int>(line.size())) {
      const auto c = static_cast<std::uint8_t>(line[x]);
      if (IsSjisLead(c) && x + 1 < static_cast<int>(line.size())) {
        word = JisCellWord(c, static_cast<std::uint8_t>(line[x + 1]));
      } else {
        word = c <= kLastBlankedByte ? kBlankCode : c;
      }
    }
    screen.text[first + x] = word;
  }
}

std::uint8_t Slot(std::int32_t n) { return static_cast<std::uint8_t>(n); }

}  // namespace

void Redraw(Program& program, std::uint8_t top) {
  Screen& screen = program.machine.screen;
  for (int i = 0; i < kBrowseRows; ++i) {
    RedrawRow(screen, 1 + i, program.scrollBack.line[Slot(top + i)].View());
  }
  MarkChanged(screen);
}

void LeaveScrollBack(Program& program) {
  Screen& screen = program.machine.screen;
  PlainBar(screen, 0, kUnderlinedRow, kScreenColumns - 1);
  SetScrollRegion(screen, 2, ScrollBottom(screen) + 1);
  ScrollBack& store = program.scrollBack;
  store.viewTop = Slot(store.lineCount - (ScrollBottom(screen) - 1));
  Redraw(program, store.viewTop);
  program.run.scrollBackMode = false;
}

void ScrollBackKeys(Program& program, Key key) {
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  ScrollBack& store = program.scrollBack;
  bool& browsing = program.run.scrollBackMode;
  if (browsing && EscHeld(machine)) LeaveScrollBack(program);

  if (key == ProgramKey::kUp || key == ProgramKey::kRollUp) {
    if (!browsing) {
      UnderlineBar(screen, 0, kUnderlinedRow, kScreenColumns - 1, kWhite);
      browsing = true;
      SetScrollRegion(screen, kLiveTopWhileBrowsing, ScrollBottom(screen) + 1);
      store.viewTop = Slot(store.lineCount - (ScrollBottom(screen) - 2));
    } else {
      const int step = key == ProgramKey::kRollUp ? kRollStep : kLineStep;
      const std::uint8_t target = Slot(store.viewTop - step);
      if (store.number[store.viewTop] > store.lineCount - kBrowseDepth && store.number[target] != 0)
        store.viewTop = target;
    }
    Redraw(program, store.viewTop);
  }

  if (key == ProgramKey::kDown || key == ProgramKey::kRollDown) {
    const int step = key == ProgramKey::kRollDown ? kRollStep : kLineStep;
    // Outside browsing rows 1..17 show live text, which no stored view may replace.
    if (browsing) {
      if (store.number[store.viewTop] < store.lineCount - (kBrowseRows - 1) - step)
        store.viewTop = Slot(store.viewTop + step);
      Redraw(program, store.viewTop);
    }
  }
}

}  // namespace rumo
