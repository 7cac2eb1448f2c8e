// One row for the board, a second for a club's library; Return or Space
// edits the row.
#include "settings/board_settings_editor.h"

#include <array>
#include <string>

#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "settings/interval_label.h"
#include "settings/reading_settings_box.h"
#include "widgets/menu_loop.h"
#include "widgets/menu_text.h"

namespace rumo {
namespace {

// Shows the reading interval of a service's board, and of its library when the service is a club,
// and lets the user change either. MenuLoop drives the screen through three callbacks: draw writes
// the rows from the record, and choose and otherKey pass the row's cell to EditReadingSettings.
// The cells point into the caller's ServiceRecord, so the box works on that record itself and no
// file is written here.
constexpr int kRowsX = 25;
constexpr int kBarWidth = 48;

std::string_view BoardName(std::uint8_t kind) {
  if (kind == kCircle) return "サークル";
  if (kind == kClub) return "クラブ掲示板";
  return "掲示板";
}

}  // namespace

void BoardSettingsEditor(Machine& machine, ServiceRecord& service) {
  Screen& screen = machine.screen;
  // The cells are in row order: index 0 is the board, index 1 the library's entry at level 0, room
  // 1. The second is built for other services too, but with one menu row the cursor cannot reach
  // it.
  const std::array<ReadingCell, 2> cells = {{
      {&service.boardInterval, &service.boardAction},
      {&At(service.libraryInterval, 0, 1), &At(service.libraryAction, 0, 1)},
  }};
  const bool club = service.kind == kClub;
  const auto draw = [&](const PagedCursor&) {
    WriteText(screen, kRowsX, 2, Sjis(" 1:") + Sjis(BoardName(service.kind)), kWhite);
    WriteText(screen, 65, 2, Sjis(IntervalLabel(service.boardInterval)), kWhite);
    if (club) {
      WriteText(screen, kRowsX, 3, Sjis(" 2:クラブライブラリィ"), kWhite);
      WriteText(screen, 65, 3, Sjis(IntervalLabel(*cells[1].interval)), kWhite);
    }
  };
  const auto choose = [&](const PagedCursor& cursor) {
    // The box takes a span of cells, so the row is cut out as a span of one; cursor.row counts
    // from 0, and row 1 gives cells[1], the library.
    EditReadingSettings(machine, std::span(cells).subspan(static_cast<std::size_t>(cursor.row), 1), true);
    return MenuAnswer::kStay;
  };
  // Space as Return, the row marked as Return marks it.
  const auto otherKey = [&](Key key, const PagedCursor& cursor) {
    if (key.IsProgramKey() || key.byte != ' ') return;
    ReverseBar(screen, kRowsX, 2 + cursor.row, kBarWidth, kMarkColour);
    static_cast<void>(choose(cursor));
  };
  PagedCursor cursor;
  MenuLoop(machine, {.x = kRowsX, .y = 2, .barWidth = kBarWidth, .rows = club ? 2 : 1, .markChoice = true},
           cursor, {.draw = draw, .choose = choose, .otherKey = otherKey});
}

}  // namespace rumo
