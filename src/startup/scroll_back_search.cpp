#include "startup/scroll_back_search.h"

#include <algorithm>

#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "startup/scroll_back_view.h"
#include "widgets/char_bounds.h"
#include "widgets/line_edit.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

constexpr int kPromptRow = kBrowseRows;
constexpr int kSearchWidth = 60;
// The lines a search reaches: those browsing reaches.
constexpr std::int32_t kSearchDepth = 246;

// The line on row 1 of the bottom view.
std::int32_t BottomTopLine(const Program& program) {
  return program.scrollBack.lineCount - (CursorY(program.machine.screen) - 1);
}

// The line on row 17 of the view.
std::int32_t ViewBottomLine(const Program& program) {
  return BottomTopLine(program) - LinesBack(program.scrollBack, CursorY(program.machine.screen)) +
         kBrowseRows - 1;
}

// Looks from line `from` back to the oldest line browsing reaches; shows the
// one found and keeps it for "n".
void SearchBack(Program& program, std::int32_t from) {
  ScrollBack& store = program.scrollBack;
  const std::string_view text = store.searchText.View();
  const std::int32_t oldest = std::max(1, store.lineCount - kSearchDepth);
  for (std::int32_t n = std::min(from, store.lineCount - 1); n >= oldest; --n) {
    const auto slot = static_cast<std::uint8_t>(n);
    if (store.number[slot] != n) continue;
    const std::size_t at = FindWhole(store.line[slot].View(), text);
    if (at == std::string_view::npos) continue;
    store.foundLine = n;
    // On row 1, unless that would take the view below the live screen.
    const std::int32_t top = std::min(n, BottomTopLine(program));
    ShowView(program, static_cast<std::uint8_t>(top));
    Highlight(program,
              {.row = 1 + (n - top), .x = static_cast<int>(at), .width = static_cast<int>(text.size())});
    return;
  }
  ShowScrollBackNote(program.machine, Sjis("見つかりません"));
}

// The text typed after "/" on row 17; false when ESC cancelled it.
bool AskSearchText(Program& program) {
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  const int x = CursorX(screen);
  const int y = CursorY(screen);
  const bool cursorShown = screen.cursorVisible;
  WriteText(screen, 0, kPromptRow, "/", kWhite);
  const LineEditResult edit = LineEditEndingOn(machine, 1, kPromptRow, kSearchWidth, "", {});
  SetCursor(screen, x, y);
  if (cursorShown) ShowCursor(screen);
  Redraw(program, program.scrollBack.viewTop);
  if (edit.escaped) return false;
  if (!edit.text.Empty()) program.scrollBack.searchText.Assign(edit.text.View().substr(0, 80));
  return !program.scrollBack.searchText.Empty();
}

}  // namespace

std::size_t FindWhole(std::string_view line, std::string_view text) {
  if (text.empty()) return std::string_view::npos;
  for (std::size_t at = 0; at + text.size() <= line.size();
       at += std::max<std::size_t>(CharLengthAt(line, at), 1)) {
    if (line.substr(at, text.size()) == text) return at;
  }
  return std::string_view::npos;
}

bool ScrollBackSearchKey(Program& program, std::uint8_t key) {
  if (!program.run.scrollBackMode || program.run.scrollBackHeld) return false;
  ScrollBack& store = program.scrollBack;
  if (key == '/') {
    if (AskSearchText(program)) SearchBack(program, ViewBottomLine(program));
    return true;
  }
  if (key == 'n' && !store.searchText.Empty()) {
    SearchBack(program, store.foundLine >= 0 ? store.foundLine - 1 : ViewBottomLine(program));
    return true;
  }
  return false;
}

}  // namespace rumo
