/*
 * Shows stored lines on the upper rows of the screen while live output goes on scrolling beneath
 * them. ScrollBackKeys drives it: the first backward key enters browsing, which narrows the scroll
 * region, and later keys shift viewTop and redraw. The store is a ring of 256 slots addressed by a
 * byte, so viewTop may wrap. Leaving widens the region again, redraws the latest lines and drops
 * the search state. Redraw writes text only, so a highlight must be flipped back before its record
 * is cleared.
 */
#include "startup/scroll_back_view.h"

#include "platform/machine/key_wait.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_chars.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

constexpr int kUnderlinedRow = kBrowseRows;
// While browsing, live output scrolls from the row below it.
constexpr int kFirstLiveRow = kUnderlinedRow + 1;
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
      // A lead byte that ends the line, or is cut off from its follower by the row's width, has no
      // pair and is stored as its own value.
      if (IsSjisLead(c) && x + 1 < static_cast<int>(line.size())) {
        word = JisCellWord(c, static_cast<std::uint8_t>(line[x + 1]));
      } else {
        word = c <= kLastBlankedByte ? kBlankCode : c;
      }
    }
    screen.text[first + x] = word;
  }
}

// The highlight is the reverse bit flipped, so flipping it again gives the
// cells back their own attributes.
void FlipHighlight(Screen& screen, const ScrollBackHighlight& h) {
  // The second bound keeps a text that runs over the right edge from flipping cells of the next
  // row.
  for (int x = h.x; x < h.x + h.width && x < kScreenColumns; ++x) {
    screen.attributes[h.row * kScreenColumns + x] ^= kAttrReverse;
  }
}

// The cast wraps modulo 256 in both directions: 250 + 8 gives slot 2, and 3 - 8 gives slot 251.
std::uint8_t Slot(std::int32_t n) { return static_cast<std::uint8_t>(n); }

void EnterScrollBack(Program& program) {
  Screen& screen = program.machine.screen;
  program.run.scrollBackMode = true;
  UnderlineBar(screen, 0, kUnderlinedRow, kScreenColumns - 1, kWhite);
  // Live text goes on below the view, never into it.
  if (CursorY(screen) < kFirstLiveRow) SetCursor(screen, CursorX(screen), kFirstLiveRow);
  // The region's rows count from 1 while the cursor's and ScrollBottom's count from 0, hence the +
  // 1 on both: row 18 is passed as 19.
  SetScrollRegion(screen, kFirstLiveRow + 1, ScrollBottom(screen) + 1);
  // Taken after the cursor may have moved, since the bottom view depends on the cursor's row.
  program.scrollBack.viewTop = BottomViewTop(program.scrollBack, CursorY(screen));
}

void GoBack(ScrollBack& store, int step) {
  const std::uint8_t target = Slot(store.viewTop - step);
  // The depth is checked on the present top, not on the target, so a roll can overshoot a little.
  // With lineCount 1000, a top numbered 755 still passes (755 > 754) and a roll takes it to 747,
  // 253 lines back and still inside the 256 slots. A target numbered 0 is an empty slot, and the
  // view then stays where it is.
  if (store.number[store.viewTop] > store.lineCount - kBrowseDepth && store.number[target] != 0) {
    store.viewTop = target;
  }
}

}  // namespace

void Redraw(Program& program, std::uint8_t top) {
  Screen& screen = program.machine.screen;
  ScrollBackHighlight& highlight = program.scrollBack.highlight;
  if (highlight.width > 0) FlipHighlight(screen, highlight);
  highlight = {};
  for (int i = 0; i < kBrowseRows; ++i) {
    RedrawRow(screen, 1 + i, program.scrollBack.line[Slot(top + i)].View());
  }
  MarkChanged(screen);
}

void ShowView(Program& program, std::uint8_t top) {
  program.scrollBack.viewTop = top;
  Redraw(program, top);
  ShowScrollBackPosition(program.machine, LinesBack(program.scrollBack, CursorY(program.machine.screen)));
}

// The previous highlight must have been taken off by a Redraw first: its record is overwritten
// here, and its cells would stay reversed.
void Highlight(Program& program, ScrollBackHighlight cells) {
  FlipHighlight(program.machine.screen, cells);
  program.scrollBack.highlight = cells;
  MarkChanged(program.machine.screen);
}

void LeaveScrollBack(Program& program) {
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  PlainBar(screen, 0, kUnderlinedRow, kScreenColumns - 1);
  SetScrollRegion(screen, 2, ScrollBottom(screen) + 1);
  ScrollBack& store = program.scrollBack;
  store.viewTop = BottomViewTop(store, CursorY(screen));
  Redraw(program, store.viewTop);
  store.searchText.Clear();
  store.foundLine = -1;
  ClearScrollBackStatus(machine);
  program.run.scrollBackMode = false;
}

void ScrollBackKeys(Program& program, Key key) {
  if (program.run.scrollBackHeld) return;
  Machine& machine = program.machine;
  ScrollBack& store = program.scrollBack;
  // A reference, so the tests below see the mode change within this call. ESC held with ↓ leaves
  // browsing and skips the forward branch; ESC held with ↑ leaves and enters anew from the bottom.
  const bool& browsing = program.run.scrollBackMode;
  if (browsing && EscHeld(machine)) LeaveScrollBack(program);

  if (key == ProgramKey::kUp || key == ProgramKey::kRollUp) {
    if (!browsing) EnterScrollBack(program);
    GoBack(store, key == ProgramKey::kRollUp ? kRollStep : kLineStep);
    ShowView(program, store.viewTop);
  }

  // Outside browsing rows 1..17 show live text, which no stored view may replace.
  if ((key == ProgramKey::kDown || key == ProgramKey::kRollDown) && browsing) {
    const int step = key == ProgramKey::kRollDown ? kRollStep : kLineStep;
    // Seen 9 lines back, ROLL DOWN moves the view to 1 line back; seen 8 or fewer back, it leaves
    // browsing.
    if (step >= LinesBack(store, CursorY(machine.screen))) {
      LeaveScrollBack(program);
    } else {
      ShowView(program, Slot(store.viewTop + step));
    }
  }
}

}  // namespace rumo
