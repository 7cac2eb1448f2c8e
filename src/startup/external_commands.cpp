#include "startup/external_commands.h"

#include <string>

#include "platform/screen/screen_draw.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/string_match.h"
#include "programs/console_handover.h"
#include "programs/run_interpreter.h"
#include "widgets/char_bounds.h"
#include "widgets/menu_loop.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

constexpr int kListX = 37;
constexpr int kListY = 10;
constexpr int kBarX = 39;
constexpr int kBarWidth = 29;
constexpr int kShownLength = 19;

void ShowList(Screen& screen, const ConfigRecord& config) {
  for (int i = 0; i < kSlots; ++i) {
    const std::string_view tool = config.externalTool[i].View();
    // Whole characters only: a lead byte cut from its partner would pair with the padding.
    const std::string_view shown = tool.substr(0, CharStart(tool, kShownLength));
    std::string row = IntToText(static_cast<std::int16_t>(i + 1)).Str() + ":";
    // Padded to the full 19 columns, so that each row overwrites the same width whatever the
    // length of its command.
    row += PadRight(shown, kShownLength).View();
    WriteText(screen, kListX, kListY + i, row, kWhite);
  }
}

// The chosen row, or -1 for ESC.
int ChooseTool(Program& program) {
  Machine& machine = program.machine;
  PagedCursor cursor;
  const auto draw = [&](const PagedCursor&) { ShowList(machine.screen, program.config.config); };
  const bool chosen = MenuLoop(machine, {.x = kBarX, .y = kListY, .barWidth = kBarWidth, .rows = kSlots},
                               cursor, {.draw = draw});
  return chosen ? cursor.row : -1;
}

// The same order as RunHandedOver, but with no hint and no guard of its own. The cursor is read
// first because handing over and taking back both disturb it.
void RunTool(Program& program, int row) {
  Machine& machine = program.machine;
  const int x = CursorX(machine.screen);
  const int y = CursorY(machine.screen);
  FlushKeys(machine);
  HandConsoleOver(machine);
  RunInterpreter(program, " /c " + program.config.config.externalTool[row].Str());
  TakeConsoleBack(machine);
  FlushKeys(machine);
  SetCursor(machine.screen, x, y);
}

}  // namespace

void ExternalCommands(Program& program) {
  Screen& screen = program.machine.screen;
  const SavedScreenGuard saved(screen);
  DrawFrame(screen, 36, 9, 6, 33, kFrameColour);
  const int row = ChooseTool(program);
  if (row >= 0) RunTool(program, row);
}

}  // namespace rumo
