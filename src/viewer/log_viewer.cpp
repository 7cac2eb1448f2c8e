// The viewer's main list: twenty entries a page, the highlight kept on
// filled rows, and what Return opens.
#include "viewer/log_viewer.h"

#include <string>
#include <vector>

#include "core/held_log_lines.h"
#include "platform/machine/key_wait.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/file_tests.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "viewer/choose_global_log.h"
#include "viewer/log_viewer_list.h"
#include "viewer/log_viewer_service.h"
#include "widgets/menu_cursor.h"
#include "widgets/menu_text.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

constexpr int kRowsPerPage = 20;
constexpr int kLastPage = 5;
constexpr int kFrameX = 3;
constexpr int kFrameY = 1;
constexpr int kFrameRows = 21;
constexpr int kFrameColumns = 73;
constexpr int kBarX = kFrameX + 1;
constexpr int kBarWidth = kFrameColumns - 2;
constexpr int kNameX = 5;
constexpr int kNameWidth = 50;
constexpr int kCodeX = 56;
constexpr int kCodeWidth = 20;
constexpr int kFirstRowY = 2;
constexpr int kPageNumberX = 73;
constexpr int kPageNumberY = kFrameY + kFrameRows;
constexpr int kTitleX = 17;
constexpr int kTitleWidth = 14;  // the widest view title with "閲覧"

struct ListPlace {
  int page = 0;  // 0..5
  int row = 0;   // 0..19
};

std::size_t EntryIndex(int page, int row) {
  return static_cast<std::size_t>(page) * kRowsPerPage + static_cast<std::size_t>(row);
}

int FilledRows(const std::vector<ViewerEntry>& entries, int page) {
  const int left = static_cast<int>(entries.size()) - page * kRowsPerPage;
  return std::clamp(left, 0, kRowsPerPage);
}

void DrawList(Screen& screen, const std::vector<ViewerEntry>& entries, int page) {
  DrawFrame(screen, kFrameX, kFrameY, kFrameRows, kFrameColumns, kFrameColour);
  for (int a = 0; a < kRowsPerPage; ++a) {
    const std::size_t i = EntryIndex(page, a);
    const bool used = i < entries.size();
    const std::string_view name = used ? entries[i].name.View() : std::string_view();
    const std::string_view code = used ? entries[i].code.View() : std::string_view();
    WriteText(screen, kNameX, kFirstRowY + a, PadRight(name, kNameWidth).View(), kWhite);
    WriteText(screen, kCodeX, kFirstRowY + a, PadRight(code, kCodeWidth).View(), kWhite);
  }
  ShowPageNumber(screen, kPageNumberX, kPageNumberY, kWhite, static_cast<std::uint8_t>(page + 1));
}

// The highlight and the page after a program key.
ListPlace Step(Key key, ListPlace place, const std::vector<ViewerEntry>& entries) {
  const int filled = FilledRows(entries, place.page);
  if (key == ProgramKey::kUp || key == ProgramKey::kDown) {
    const int row = StepRow(key, place.row, 0, kRowsPerPage - 1);
    // A row without an entry sends the highlight back: up to the first row, down one row.
    place.row = row < filled ? row : (key == ProgramKey::kUp ? 0 : place.row);
  } else if (key == ProgramKey::kLeft && place.page > 0) {
    place = {.page = place.page - 1, .row = 0};
  } else if (key == ProgramKey::kRight && place.page < kLastPage && FilledRows(entries, place.page + 1) > 0) {
    place = {.page = place.page + 1, .row = 0};
  } else if (key == ProgramKey::kRollUp) {
    place.row = 0;
  } else if (key == ProgramKey::kRollDown) {
    place.row = std::max(filled - 1, 0);
  }
  return place;
}

void Open(Program& program, const ViewerEntry& entry, int barY, LogToolRunner runTool) {
  Machine& machine = program.machine;
  const ConfigRecord& config = program.config.config;
  switch (entry.kind) {
    case ViewerEntryKind::kLogFile: {
      const std::string path = config.logDir.Str() + entry.code.Str();
      if (FileExists(path)) runTool(config.logTool.View(), path);
      break;
    }
    case ViewerEntryKind::kGlobalLog: {
      ReverseBar(machine.screen, kBarX, barY, kBarWidth, kMarkColour);
      const std::string path = ChooseGlobalLog(machine, config);
      PlainBar(machine.screen, kBarX, barY, kBarWidth);
      if (!path.empty()) runTool(config.glogTool.View(), path);
      break;
    }
    case ViewerEntryKind::kService:
      ViewServiceLogs(program, entry.recordNumber, runTool);
      WriteText(machine.screen, kTitleX, 0, std::string(kTitleWidth, ' '), kWhite);
      break;
  }
}

}  // namespace

void LogViewer(Program& program, LogToolRunner runTool) {
  static const std::string kHelp = Sjis("↑↓で選択  ←→でページ切り替え  Return 決定  ESC キャンセル");
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  const int cursorX = CursorX(screen);
  const int cursorY = CursorY(screen);
  const bool cursorShown = screen.cursorVisible;
  // The logs as they stand, the lines they still hold among them.
  WriteDeferredLines(program);
  HideCursor(screen);
  {
    const SavedScreenGuard saved(screen);
    ClearScreen(machine.console);
    const std::vector<ViewerEntry> entries = BuildViewerList(program);
    ListPlace place;
    for (;;) {
      DrawList(screen, entries, place.page);
      ShowHelpLine(screen, kHelp);
      const int barY = kFirstRowY + place.row;
      const Key key = ReadKeyOnBar(machine, kBarX, barY, kBarWidth);
      if (key.byte == kEsc) break;
      if (key.IsProgramKey()) place = Step(key, place, entries);
      if (key.byte == kCr) {
        Open(program, entries[EntryIndex(place.page, place.row)], barY, runTool);
      }
    }
  }
  SetCursor(screen, cursorX, cursorY);
  if (cursorShown) ShowCursor(screen);
}

}  // namespace rumo
