// One row for the board, a second for a club's library.
#include "settings/board_settings_editor.h"

#include <array>
#include <string>

#include "platform/machine/keyboard.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "settings/interval_label.h"
#include "settings/reading_settings_box.h"
#include "widgets/menu_cursor.h"
#include "widgets/menu_text.h"

namespace rumo {
namespace {

constexpr std::uint8_t kReturn = '\r';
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
  const std::array<ReadingCell, 2> cells = {{
      {&service.boardInterval, &service.boardAction},
      {&At(service.libraryInterval, 0, 1), &At(service.libraryAction, 0, 1)},
  }};
  const int last = service.kind == kClub ? 1 : 0;
  int row = 0;
  std::uint8_t key = 0;
  do {
    WriteText(screen, kRowsX, 2, Sjis(" 1:") + Sjis(BoardName(service.kind)), kWhite);
    WriteText(screen, 65, 2, Sjis(IntervalLabel(service.boardInterval)), kWhite);
    if (last == 1) {
      WriteText(screen, kRowsX, 3, Sjis(" 2:クラブライブラリィ"), kWhite);
      WriteText(screen, 65, 3, Sjis(IntervalLabel(*cells[1].interval)), kWhite);
    }
    key = ReadKeyOnBar(machine, kRowsX, row + 2, kBarWidth);
    if (key == kReturn) {
      ReverseBar(screen, kRowsX, row + 2, kBarWidth, 6);
      EditReadingSettings(machine, std::span(cells).subspan(static_cast<std::size_t>(row), 1), true);
    }
    if (key == kProgramKey) row = StepRow(machine.keyboard.flags, row, 0, last);
    ClearKeyFlags(machine);
  } while (key != kEscape);
}

}  // namespace rumo
